/*
 * Loads small scenes, draws them offscreen and checks the picture at chosen points, covering order
 * and depth, light, smoothing, render textures, text and the timing of picture decoding. The show
 * method puts an orthographic overlay camera in front of the given scene and draws once; a change
 * made afterwards reaches `image` through another draw or capture. Colours mark what is seen
 * where, and the flag, red in its upper left quarter and blue elsewhere, also tells which way up
 * it is.
 */
#include "platform/controls/button.h"
#include "platform/desktop/drawing/offscreen.h"
#include "platform/desktop/drawing/painter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/scenes/content.h"
#include "platform/scenes/scene_loader.h"
#include "platform/world/search.h"
#include "support/engine_test.h"
#include "support/pixel_matchers.h"

#include <thread>

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

class Drawing : public EngineTest {
protected:
    Drawing() {
        // The red square covers the upper left quarter and hides the blue there, so a turned,
        // mirrored or cut flag can be told from a whole one.
        writeContent("flag.svg", R"(<svg width="20" height="20"><rect width="20" height="20" fill="#0000ff"/>
            <rect width="10" height="10" fill="#ff0000"/></svg>)");
    }

    void show(std::string_view yaml) {
        // The overlay looks on from depth -300 and clears nothing, so what other cameras have
        // drawn stays visible beneath it. Tests that need a different main camera call loadScene
        // themselves.
        loadScene(format("- {{name: overlay, position: [0, 0, -300], "
                         "Camera: {{Orthographic: true, Layers: [Default], Clear: Nothing}}}}\n{}",
                         yaml));
        draw();
    }

    void draw() { image = screen.capture(); }

    /// The pixel at a point of the design frame.
    Pixel at(float x, float y) const {
        // Design points count from the middle with y upwards, and so do the image's rows from the
        // bottom. In a window of 480 by 320 the factor is 0.5, so (0, 150) is read at pixel (240,
        // 235).
        const glm::ivec2 pixel = Vec2(image.size) / 2.0f + Vec2(x, y) * (Screen::height() / Screen::designSize.y);
        return image.at(pixel.x, pixel.y);
    }

    /// The pixels of that colour, as the columns of the first and the last of them.
    glm::ivec2 columnsOf(Pixel color) const {
        // Starts with the range turned inside out, so a colour that is not found gives (width,
        // -1). The match is exact, which leaves out smoothed edge pixels.
        glm::ivec2 columns(image.size.x, -1);
        for (int i = 0; i < std::ssize(image.pixels); ++i) {
            if (image.pixels[i] == color) {
                columns = {std::min(columns[0], i % image.size.x), std::max(columns[1], i % image.size.x)};
            }
        }
        return columns;
    }

    Offscreen screen;
    Image image;
};

TEST_F(Drawing, SpritesBlendFarToNearAndInFileOrderAtOneDepth) {
    // The sprites are listed out of depth order on purpose. The last three are large and would
    // cover everything if drawn: one is behind the camera, one too far away and one on a layer
    // that the overlay does not see.
    show(R"(
- {position: [0, 0, -20], Sprite: {Size: 20, Color: "#ff000080"}}
- name: first
  position: [0, 0, -10]
  Sprite: {Size: 100, Color: "#00ff00"}
  children: [{name: child, Sprite: {Size: 50, Color: "#0000ff"}}]
- {position: [0, 0, 0], Sprite: {Size: 200, Color: "#ff0000"}}
- {position: [0, 0, -301], Sprite: {Size: 900}}
- {position: [0, 0, 701], Sprite: {Size: 900}}
- {layer: Other, position: [0, 0, -50], Sprite: {Size: 900}})");
    const auto first = findComponent<Sprite>("first");
    // Switching the parent off and on must not move it behind its child in the drawing order, as
    // both lie at the same depth and the child has to stay on top.
    first->setEnabled(false);
    first->setEnabled(true);
    draw();
    // Red at 0x80 of 255 is about half, which over blue gives 128 red and 127 blue.
    EXPECT_THAT(at(0, 0), IsAbout(Pixel(128, 0, 127, 255)));
    EXPECT_THAT(at(20, 0), IsAbout(blue));
    EXPECT_THAT(at(40, 0), IsAbout(green));
    EXPECT_THAT(at(90, 0), IsAbout(red));
    EXPECT_THAT(at(150, 0), IsAbout(dark));
}

TEST_F(Drawing, ShapesHideEachOtherByDepthAndLieUnderTheOverlay) {
    // The ball's centre is at 1 and its radius is 2, so its front at -1 comes before the quad at
    // 0. The blue sprite is at 600, farther than anything in the room, but the overlay is drawn
    // over the room whatever the depths are.
    show(R"(
- {position: [0, 0, -10], Camera: {Layers: [Room], Background: "#ffffff"}}
- {name: ball, layer: Room, position: [0, 0, 1], Shape: {Kind: Sphere, Size: 4, Color: "#ff0000", Glow: 1}}
- {layer: Room, position: [0, 0, 0], Shape: {Kind: Quad, Size: 6, Color: "#00ff00", Glow: 1}}
- {layer: Room, position: [0, 0, 5], Sprite: {Size: [20, 1], Color: "#000000"}}
- {position: [0, 40, 600], Sprite: {Size: 10, Color: "#0000ff"}})");
    EXPECT_THAT(at(0, 0), IsAbout(red)) << "the sphere's middle is behind the quad, but its front pokes through";
    EXPECT_THAT(at(140, 0), IsAbout(green));
    EXPECT_THAT(at(250, 0), IsAbout(dark));
    EXPECT_THAT(at(0, 40), IsAbout(blue));
    EXPECT_THAT(at(0, 300), IsAbout(Pixel(255)));

    // Now the ball's front is at 1, behind the quad.
    findObject("ball")->setDepth(3);
    draw();
    EXPECT_THAT(at(0, 0), IsAbout(green));
}

TEST_F(Drawing, EveryShapeShowsItsOutsideToTheLightAlsoWhenMirrored) {
    for (const char* kind : {"Box", "Cylinder", "Sphere", "Cone", "Quad"}) {
        // Mirroring reverses the winding of the triangles. If nothing made up for it, the shape
        // would show its inside, which is turned away from the light.
        for (const int mirror : {1, -1}) {
            show(format("- Light: {{Color: '#00ff00'}}\n"
                        "- {{scale: [{}, 1, 1], Shape: {{Kind: {}, Size: [100, 400, 100]}}}}",
                        mirror, kind));
            EXPECT_THAT(at(0, 0), IsAbout(green)) << kind << mirror;
        }
    }
}

TEST_F(Drawing, ALampLightsAShapeAsFarAsItsRangeReachesEvenWhereTheShapesMiddleLiesBeyondIt) {
    // The bar runs from -450 to 450, so its middle is 440 from the lamp and outside the range of
    // 300, while its left end is close by. Choosing lamps by the distance to a shape's middle
    // would leave that end dark.
    show(R"(
- {position: [-440, 100, -20], Light: {Kind: Point, Color: "#ffffff", Range: 300}}
- {position: [0, 100], Shape: {Kind: Quad, Size: [900, 40, 1]}}
- {position: [400, -100], Shape: {Size: 40}})");
    EXPECT_GT(at(-420, 100).r, 150) << "the end near the lamp";
    EXPECT_THAT(at(0, 100), IsAbout(dark));
    EXPECT_THAT(at(400, -100), IsAbout(dark));
}

// Shapes far from the lamp for their size take its light at their corners; the wall that the lamp stands close to
// would lose its bright patch that way, and takes it at each pixel.
TEST_F(Drawing, LampLightAtCornersLooksAsAtEachPixel) {
    loadScene(R"(
- {position: [0, 0, -300], Camera: {Orthographic: true}}
- {position: [0, 60, -120], Light: {Kind: Point, Color: "#ffffff", Range: 700}}
- {position: [0, 0, 40], Shape: {Kind: Quad, Size: [900, 600, 1], Color: "#8080ff"}}
- {position: [-300, -150], Shape: {Kind: Sphere, Size: 70, Color: "#ff8080"}}
- {position: [300, -150], rotation: [20, 30, 0], Shape: {Size: 60, Color: "#80ff80"}}
- {position: [300, 170], Shape: {Kind: Cylinder, Size: [60, 80, 60], Color: "#ffff80"}})");
    std::vector<Image> images;
    // The two captures differ in nothing but the way lamplight is worked out.
    for (const Lamplight lamplight : {Lamplight::EachPixel, Lamplight::AtCorners}) {
        images.push_back(Offscreen(Smoothing::Multisampled, {}, lamplight).capture());
    }
    image = images[1];
    EXPECT_GT(at(0, 60).b, at(0, -250).b + 40) << "the bright patch on the wall";
    int largest = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Widened to signed integers first, since differences of the bytes themselves would wrap
        // round below zero.
        const glm::ivec4 difference = glm::abs(glm::ivec4(images[0].pixels[i]) - glm::ivec4(images[1].pixels[i]));
        largest = std::max({largest, difference.r, difference.g, difference.b});
    }
    EXPECT_LE(largest, 3);
    // Without this, the comparison would also pass if both settings did exactly the same.
    EXPECT_NE(images[0].pixels, images[1].pixels) << "some shape was lit at its corners";
}

TEST_F(Drawing, ALampLightsWhatGlowsInPartAndNotWhatGlowsFully) {
    // The lamp is so far off, for its range, that the three boxes get nearly the same light. It is
    // red, so green in a box can come from its own glow alone.
    show(R"(
- {position: [0, 0, -10000], Light: {Kind: Point, Color: "#ff0000", Range: 100000}}
- {position: [-200, 0], Shape: {Size: 100}}
- {position: [0, 0], Shape: {Size: 100, Glow: 0.5}}
- {position: [200, 0], Shape: {Size: 100, Glow: 1}})");
    EXPECT_GT(at(-200, 0).r, 150);
    EXPECT_THAT(at(-200, 0).g, 0);
    EXPECT_GT(at(0, 0).r, at(0, 0).g + 50) << "half its own colour, half the lamp's light";
    EXPECT_THAT(at(200, 0), IsAbout(Pixel(255)));
}

TEST_F(Drawing, AShapeWhoseMiddleLiesOutOfViewIsDrawnWhereItReachesIntoIt) {
    // The box spans 420 to 620 while the frame ends at 480. The quad is turned to lie along the
    // view, from depth -31 to 9, so its middle is behind the camera at -10 but its far part is in
    // front. Leaving shapes out by their middle would lose both.
    show(R"(
- {position: [520, 0], Shape: {Size: [200, 40, 40], Color: "#ff0000", Glow: 1}}
- {position: [0, 0, -10], Camera: {Layers: [Room], Clear: Nothing}}
- {layer: Room, position: [0, -1, -11], rotation: [90, 0, 0], Shape: {Kind: Quad, Size: [1, 40, 1], Color: "#00ff00", Glow: 1}})");
    EXPECT_THAT(at(460, 0), IsAbout(red)) << "beyond the right edge";
    EXPECT_THAT(at(0, -250), IsAbout(green)) << "behind the camera";
}

TEST_F(Drawing, AShapeThatFacesTheCameraShowsItsFrontFromEverySide) {
    // One camera looks from the side and one from behind. Red on the left and blue on the right
    // show that the quad is turned round to the camera, not seen mirrored from its back.
    for (const char* pose :
         {"position: [10, 0, 0], rotation: [0, -90, 0]", "position: [0, 0, 10], rotation: [0, 180, 0]"}) {
        show(format("- {{{}, Camera: {{Layers: [Room]}}}}\n"
                    "- {{layer: Room, Shape: {{Kind: Quad, Size: 6, Picture: flag.svg, Glow: 1, FacesCamera: true}}}}",
                    pose));
        EXPECT_THAT(at(-80, 80), IsAbout(red)) << pose;
        EXPECT_THAT(at(80, 80), IsAbout(blue)) << pose;
    }
}

TEST_F(Drawing, KeepsNoPictureOfASceneThatHasGone) {
    for (const char* renderer : {"Sprite", "Shape"}) {
        show(format("- {}: {{Picture: flag.svg, Size: 100}}", renderer));
        // A weak pointer can watch the picture without keeping it alive itself.
        const std::weak_ptr<const Picture> flag = loadAsset<Picture>("flag.svg");
        // Drawing another scene gives the painter the chance to let go of the old one. The picture
        // can expire only if the renderer, the painter and the asset store have all dropped it.
        show("- name: nothing");
        runFrames();
        releaseUnusedAssets();
        EXPECT_TRUE(flag.expired()) << renderer;
    }
}

TEST_F(Drawing, RenderTextureKeepsWhatItsCamerasSawInTheirOneFrame) {
    // Both cameras draw into `shot`: the first fills it with blue and the box, and the second
    // clears nothing and adds the mark. The last sprite then shows the texture.
    show(R"(
- name: cameras
  children:
    - {position: [0, 0, -10], Camera: {Layers: [Room], Background: "#0000ff", TargetTexture: shot}}
    - {position: [0, 0, -50], Camera: {Orthographic: true, Layers: [Default], Clear: Nothing, TargetTexture: shot}}
- {name: box, layer: Room, Shape: {Color: "#ff0000", Glow: 1}}
- {name: mark, position: [200, 100], Sprite: {Size: 20, Color: "#00ff00"}}
- {position: [0, 0, -20], Sprite: {Material: {RenderTexture: shot}}})");
    // The cameras and what they saw are gone after this, so whatever appears below comes from the
    // texture's kept contents.
    runFrames();
    for (const char* name : {"cameras", "box", "mark"}) {
        findObject(name)->destroy();
    }
    runFrames(3);
    // The second window is wider than the design frame, and the blue corner shows that the texture
    // reaches to its edge as well.
    for (const glm::ivec2 window : {glm::ivec2(960, 640), glm::ivec2(1170, 540)}) {
        Screen::setWindowSize(window);
        draw();
        EXPECT_THAT(at(0, 0), IsAbout(red));
        EXPECT_THAT(at(200, 100), IsAbout(green));
        EXPECT_THAT(at(200, -100), IsAbout(blue));
        EXPECT_THAT(image.at(0, 0), IsAbout(blue));
    }
}

TEST_F(Drawing, ColourTagDyesWhatFollowsAndTakesNoRoom) {
    show("- {name: text, SpriteText: {Text: 'HH[#ff0000]HH', Color: '#00ff00', CharacterSize: 100}}");
    // Green and red fill two letters each, on either side of column 480.
    const glm::ivec2 plain = columnsOf(green);
    const glm::ivec2 dyed = columnsOf(red);
    EXPECT_LT(plain[1], 480);
    EXPECT_GT(dyed[0], 480);

    findComponent<SpriteText>("text")->setText("HHHH");
    draw();
    // The same four letters without the tag must span exactly the same columns, which they would
    // not if the tag took up any width.
    EXPECT_EQ(columnsOf(green), glm::ivec2(plain[0], dyed[1]));
}

TEST_F(Drawing, PicturesStandUprightAndCanBeFlippedSlicedAndClipped) {
    // The image's rows start at the bottom, so green is the lower pixel and red the upper one.
    Image{{1, 2}, {green, red}}.savePng(contentFolder() / "two.png");
    // A height of 0 is worked out from the picture's proportions, so the first flag is 100 square.
    show(R"(
- {position: [-300, 0], Sprite: {Picture: flag.svg, Size: [100, 0]}}
- {position: [-100, 0], Sprite: {Picture: flag.svg, Size: 100, FlipX: true, FlipY: true}}
- {position: [100, 0], Sprite: {Picture: flag.svg, Size: 100, Border: [12, 12, 2, 2], Anchor: UpperLeft}}
- {position: [300, 0], Sprite: {Picture: two.png, Size: 100}}
- {name: clipped, position: [0, 200], Sprite: {Size: 100, Color: "#00ff00"}})");
    EXPECT_THAT(at(-340, 40), IsAbout(red));
    EXPECT_THAT(at(-340, -40), IsAbout(blue));
    EXPECT_THAT(at(-60, -40), IsAbout(red));
    EXPECT_THAT(at(105, -5), IsAbout(red));
    // With its border the corner keeps its own size, so red ends 10 from the corner and this
    // point, 15 in, is blue. A flag stretched evenly to 100 would still be red here, up to 50.
    EXPECT_THAT(at(115, -15), IsAbout(blue));
    EXPECT_THAT(at(300, 40), IsAbout(red));
    EXPECT_THAT(at(300, -40), IsAbout(green));

    // The clip begins at x 0 and so cuts off the left half of this sprite, while the other sprites
    // stay whole.
    findComponent<Sprite>("clipped")->setClip(Rect{0, 0, 300, 300});
    draw();
    EXPECT_THAT(at(0, 200), IsAbout(green));
    EXPECT_THAT(at(-1, 200), IsAbout(dark));
    EXPECT_THAT(at(-340, 40), IsAbout(red));
}

// Each pixel of a picture shown at its own size takes its texel whole; one that grows, or turns, is still filtered.
TEST_F(Drawing, APictureIsFilteredWhereverItsTexelsDoNotFallOnePerPixel) {
    const auto blends = [this] {
        // Red and blue together arise just where the flag's two colours are mixed. Its outer edges
        // fade to dark and do not count.
        return std::ranges::count_if(image.pixels, [](Pixel p) { return p.r > 30 && p.b > 30; });
    };
    for (const auto& [placing, blended] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"scale: [1.3, 1.3, 1], ", true}, {"rotation: [0, 0, 10], ", true}}) {
        show(format("- {{{}Sprite: {{Picture: flag.svg}}}}", placing));
        EXPECT_EQ(blends() > 0, blended) << placing << blends();
        EXPECT_THAT(at(-5, 5), IsAbout(red)) << placing;
        EXPECT_THAT(at(5, -5), IsAbout(blue)) << placing;
    }
}

TEST_F(Drawing, EnlargedSvgIsSharpAndSlantedEdgesAreSmooth) {
    Screen::setWindowSize({1920, 1280});
    show("- {scale: 8, Sprite: {Picture: flag.svg}}");
    // The window doubles the design size, so the flag is 320 pixels wide. Blown up from its own 20
    // pixels, it would show a blurred band here instead of a clean change between neighbouring
    // columns.
    EXPECT_THAT(image.at(959, 700), IsAbout(red));
    EXPECT_THAT(image.at(960, 700), IsAbout(blue));

    // The filter that smooths a shape reaches two pixels along an edge, which leaves part of each long stair sharp.
    Screen::setWindowSize({480, 320});
    for (const auto& [renderer, blended] :
         std::vector<std::pair<std::string, int>>{{"Sprite: {Size: 200}", 200}, {"Shape: {Size: 200, Glow: 1}", 100}}) {
        show(format("- {{rotation: [0, 0, 10], {}}}", renderer));
        EXPECT_GT(std::ranges::count_if(image.pixels, [](Pixel p) { return p.r > 40 && p.r < 215; }), blended)
            << renderer;
    }
}

TEST_F(Drawing, EitherSmoothingSoftensSlantedEdgesOfShapesAndLeavesUprightOnesSharp) {
    Screen::setWindowSize({480, 320});
    const auto isBlended = [](Pixel p) { return p.r > 40 && p.r < 215; };
    for (const Smoothing smoothing : {Smoothing::Multisampled, Smoothing::Filtered}) {
        Offscreen smoothed(smoothing);
        show("- {name: square, Shape: {Size: 200, Color: '#ff0000', Glow: 1}}");
        image = smoothed.capture();
        // Half of all pixels is the start of the middle row, as the height of 320 is even. The row
        // crosses both upright edges of the square.
        const auto middleRow = std::span(image.pixels).subspan(image.pixels.size() / 2, image.size.x);
        EXPECT_EQ(std::ranges::count_if(middleRow, isBlended), 0) << int(smoothing);
        EXPECT_THAT(at(0, 0), IsAbout(red)) << int(smoothing);

        findObject("square")->setAngles({0, 0, 10});
        runFrames();
        image = smoothed.capture();
        // The filter blends fewer pixels along a slanted edge than multisampling does, hence the
        // lower bound.
        EXPECT_GT(std::ranges::count_if(image.pixels, isBlended), smoothing == Smoothing::Multisampled ? 200 : 100)
            << int(smoothing);
        EXPECT_THAT(at(0, 0), IsAbout(red)) << int(smoothing);
        // Turned by 10 degrees, the square reaches up to about 116, so smoothing must not have
        // spread as far as 150.
        EXPECT_THAT(at(0, 150), IsAbout(dark)) << int(smoothing);
    }
}

// A room that moves is smoothed straight onto the screen, and one that stands still once and then copied.
TEST_F(Drawing, ARoomIsSmoothedAlikeWhetherItMovesOrStandsStillAlsoBetweenBars) {
    Screen::setWindowSize({600, 600});
    Offscreen smoothed(Smoothing::Filtered);
    show("- {name: square, rotation: [0, 0, 10], Shape: {Size: 200, Color: '#ff0000', Glow: 1}}");
    std::vector<Image> frames;
    for (int i = 0; i < 3; ++i) {
        // The scene does not change between captures, so the later ones can take the kept copy.
        // All three must match to the pixel.
        frames.push_back(smoothed.capture());
        runFrames();
    }
    image = frames.front();
    EXPECT_GT(std::ranges::count_if(image.pixels, [](Pixel p) { return p.r > 40 && p.r < 215; }), 100);
    EXPECT_THAT(at(0, 0), IsAbout(red));
    // Row 99 is the last of the lower bar, which ends at 100. Smoothing must not put any of the
    // room there.
    EXPECT_THAT(image.at(300, 99), IsAbout(dark));
    EXPECT_EQ(frames[1].pixels, frames[0].pixels);
    EXPECT_EQ(frames[2].pixels, frames[0].pixels);
}

// The player looks at the cover meanwhile, while the decoding goes on elsewhere.
void lookAtTheCover() {
    // No frame runs during the sleep, so what is ready afterwards was started by the drawing
    // before it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

/// A square of one colour.
std::string squareOf(std::string_view color) {
    return format(R"(<svg width="20" height="20"><rect width="20" height="20" fill="{}"/></svg>)", color);
}

// Some show by a camera that is switched off, as a button's look at the picture's own size, or from an emitter that has
// yet to burst.
TEST_F(Drawing, PicturesOfALoadedSceneAreReadyBeforeTheyShow) {
    writeContent("tile.svg", R"(<svg viewBox="0 0 67 41"><rect width="67" height="41" fill="#ff0000"/></svg>)");
    writeContent("aside.svg", squareOf("#00ff00"));
    writeContent("look.svg", squareOf("#0000ff"));
    writeContent("spark.svg", squareOf("#ffffff"));
    // Each picture is out of use at first in its own way: an inactive sprite, a shape whose camera
    // is off, a layer without a camera, a look not yet worn, an emitter that has not started, and
    // a tile in a Cutaway that is turned away. The cover lies nearer than the rest and hides them
    // all.
    show(R"(
- {name: cover, position: [0, 0, -100], Sprite: {Size: 2000, Color: '#000000'}}
- name: later
  children:
    - {name: flag, active: false, Sprite: {Picture: flag.svg, Size: 100}}
    - {name: wall, active: false, layer: Room, Shape: {Picture: flag.svg}}
    - {name: eye, active: false, position: [0, 0, -10], Camera: {Layers: [Room]}}
    - {name: aside, active: false, layer: Aside, position: [200, 0], Sprite: {Picture: aside.svg, Size: 100}}
    - name: asideEye
      active: false
      position: [0, 0, -300]
      Camera: {Orthographic: true, Order: 1, Layers: [Aside], Clear: Nothing}
    - {name: sparks, active: false, position: [-200, 0], ParticleEmitter: {Picture: spark.svg, Burst: 1, Speed: 0}}
- {name: button, position: [0, 200], Sprite: {Size: 20}, Button: {Disabled: {Tint: '#ffffff', Picture: look.svg}}}
- name: cut
  position: [0, 0, 5]
  rotation: [0, 180, 0]
  Cutaway: {}
  children: [{layer: Room, Shape: {Picture: tile.svg, Size: 0.5}}]
)");
    lookAtTheCover();
    // From here all of them come into use within a single frame, so a picture that had been
    // forgotten would have to be decoded in it.
    for (const char* name : {"flag", "wall", "eye", "aside", "asideEye", "sparks"}) {
        findObject("later")->child(name)->setActive(true);
    }
    findComponent<Button>("button")->setAvailable(false);
    findObject("cover")->setActive(false);
    findObject("cut")->setAngles({0, 0, 0});
    runFrames();
    draw();
    // The colours below would also be right if a picture were decoded late; this is what shows
    // that none was.
    EXPECT_THAT(screen.painter().pictures().decodedThisFrame(), ElementsAre());
    EXPECT_THAT(at(-40, 40), IsAbout(red));
    EXPECT_THAT(at(200, 0), IsAbout(green));
    EXPECT_THAT(at(0, 200), IsAbout(blue));
    EXPECT_THAT(at(-200, 0), IsAbout(Pixel(255)));
}

// Until then it is read, and the frames go on showing what was there.
TEST_F(Drawing, ABackgroundLoadEndsOnceThePicturesThatItShowsAreReady) {
    show("");
    writeScene("later", "- {name: flag, Sprite: {Picture: flag.svg, Size: 100}}");
    const SceneLoad load = scenes().loadInBackground("later");
    // Ends when the flag appears, or after 600 frames if it never does, and then the checks below
    // fail. The flag is looked for after the drawing, so the frame in which it first appears is
    // checked for late decoding too.
    for (int frame = 0; frame < 600 && !findObject("flag"); ++frame) {
        runFrames();
        draw();
        ASSERT_THAT(screen.painter().pictures().decodedThisFrame(), ElementsAre()) << "frame " << frame;
    }
    EXPECT_TRUE(load.isDone());
    EXPECT_THAT(at(-40, 40), IsAbout(red));
}

TEST_F(Drawing, APictureThatGrowsShowsAtItsOldSizeUntilItsNewOneIsReady) {
    // With Pace::Live a frame is not held up to decode a picture, so an old one has to stand in.
    Offscreen live({}, Pace::Live);
    loadScene("- {position: [0, 0, -300], Camera: {Orthographic: true}}\n"
              "- {name: flag, Sprite: {Picture: flag.svg, Size: 100}}");
    // Makes the flag ready at its first size, which gives the next capture something to fall back
    // on.
    live.capture();
    findObject("flag")->setLocalScale(Vec3(2));
    runFrames();
    image = live.capture();
    EXPECT_THAT(live.painter().pictures().decodedThisFrame(), ElementsAre());
    // The flag now reaches 100 from the middle, so 90 is inside it at the new size and would be
    // dark at the old.
    EXPECT_THAT(at(-90, 90), IsAbout(red));
    EXPECT_THAT(at(90, -90), IsAbout(blue));
}

TEST_F(Drawing, PicturesThatTouchLeaveNoSeamAtAnyWindowSize) {
    writeContent("tile.svg", R"(<svg viewBox="0 0 67 41"><rect width="67" height="41" fill="#ff0000"/></svg>)");
    // The three tiles meet at (0, 0): two hang below it side by side, and the third stands on
    // them, as wide as both.
    show(R"(
- Sprite: {Picture: tile.svg, Anchor: UpperLeft}
- Sprite: {Picture: tile.svg, Anchor: UpperRight}
- Sprite: {Picture: tile.svg, Anchor: BottomCenter, Size: [134, 50]})");
    // At most of these heights the tiles' edges fall between pixels: at 682 a width of 67 becomes
    // about 71.4. Outer edges are counted as well, so they too must end on whole pixels.
    for (const int height : {320, 682, 750, 1080}) {
        Screen::setWindowSize({height * 2, height});
        draw();
        const auto isPartlyRed = [](Pixel pixel) { return pixel.r > 0 && pixel.r < 250; };
        EXPECT_EQ(std::ranges::count_if(image.pixels, isPartlyRed), 0) << height;
        EXPECT_THAT(at(0, 0), IsAbout(red)) << height;
    }
}

TEST_F(Drawing, NarrowWindowGetsBlackBars) {
    Screen::setWindowSize({600, 600});
    loadScene("- Camera: {Background: '#ff0000'}");
    draw();
    // 600 wide at 960 to 640 leaves 400 rows for the picture and a bar of 100 above and below it.
    EXPECT_THAT(image.at(0, 99), IsAbout(dark));
    EXPECT_THAT(image.at(0, 100), IsAbout(red));
    EXPECT_THAT(image.at(599, 499), IsAbout(red));
    EXPECT_THAT(image.at(599, 500), IsAbout(dark));
    // Window points count from the top: 480 is 20 above the lower bar, which begins at 500. The
    // result is in pixels of the picture area and is not scaled to the design frame.
    EXPECT_EQ(Screen::fromWindow({10, 480}), Vec2(10, 20));
}

TEST_F(Drawing, TextThatGrowsThroughManySizesIsStillDrawnRight) {
    show("- {name: text, SpriteText: {Text: 'MWQ@B&GD', CharacterSize: 150, Outline: 4, OutlineColor: '#ff0000'}}");
    const Image first = image;
    const auto text = findComponent<SpriteText>("text");
    // Each of these twenty sizes needs large outlined letters of its own. When 150 comes back, its
    // letters must match the first drawing to the pixel, whether they were kept or made again.
    for (int size = 280; size < 300; ++size) {
        text->setCharacterSize(static_cast<float>(size));
        draw();
    }
    text->setCharacterSize(150);
    draw();
    EXPECT_TRUE(image.pixels == first.pixels);
}

TEST_F(Drawing, PictureWithDamagedPixelsIsReportedOnceByName) {
    Image{{1, 2}, {green, red}}.savePng(contentFolder() / "bad.png");
    std::string bytes = ContentFile::named("bad.png").readAll();
    // Four bytes just after the chunk's name are replaced by four others, so the file keeps its
    // length and its header stays readable. The damage comes to light when the pixels are decoded.
    bytes.replace(bytes.find("IDAT") + 4, 4, "junk");
    writeContent("bad.png", bytes);
    show("- Sprite: {Picture: bad.png, Size: 100}");
    // Together with the drawing in show this is the second time the picture is wanted, and the
    // error must not be reported again.
    draw();
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("bad.png")));
}

} // namespace
} // namespace casebook::test
