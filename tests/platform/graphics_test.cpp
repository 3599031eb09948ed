/*
 * Checks how the graphics code projects points, shares materials, refuses bad content, finds
 * readable text, culls walls, emits particles, lays out text and decodes UTF-8. The Graphics cases
 * first write the pictures and materials that their scene refers to, then load the scene from
 * YAML, and only then question components found by object name. Refused content is judged by the
 * text of its error, which must lead back to the place in the scene. The TextLayout and Utf8 cases
 * load no scene and call the layout and the decoder directly.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/particle_emitter.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/graphics/text/utf8.h"
#include "platform/graphics/text/visible_texts.h"
#include "platform/scenes/clone.h"
#include "platform/scenes/content.h"
#include "platform/world/search.h"
#include "support/engine_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Graphics = EngineTest;

// Compares by distance, since a point that goes through a projection and back returns with
// rounding errors; the listener text makes a failure show the actual point.
MATCHER_P(IsAt, wanted, "") {
    *result_listener << format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return distance(arg, wanted) < 0.01f;
}

TEST_F(Graphics, CamerasTurnWorldPointsIntoPixelsAndBack) {
    loadScene(R"(
- {name: flat, position: [10, 0, -300], Camera: {Orthographic: true}}
- {name: deep, position: [0, 1, 0], rotation: [0, 90, 0], Camera: {FieldOfView: 90}})");
    Screen::setWindowSize({1600, 960});
    // At 960 pixels high the flat camera shows 1.5 pixels per unit: x is 800 + (110 - 10) * 1.5 =
    // 950 and y is 480 - 320 * 1.5 = 0. The deep camera looks along +x, so its point lies 4 ahead,
    // 2 up and 4 to the right. With a 90 degree field of view half the height spans 4 units at
    // that depth, giving 800 + 480 = 1280 and 480 + 240 = 720.
    const struct {
        const char* camera;
        Vec3 world;
        // Pixels with y upwards, and in z the depth along the view direction, not the straight
        // distance: 4 for the deep camera, though its point is 6 away.
        Vec3 screen;
    } cases[] = {{"flat", {110, -320, 0}, {950, 0, 300}}, {"deep", {4, 3, -4}, {1280, 720, 4}}};
    for (const auto& [name, world, screen] : cases) {
        const auto camera = findComponent<Camera>(name);
        EXPECT_THAT(camera->worldToScreen(world), IsAt(screen)) << name;
        EXPECT_THAT(camera->screenToWorld(screen), IsAt(world)) << name;
        const Ray ray = camera->screenToRay(screen);
        EXPECT_THAT(ray.pointAt(distance(ray.origin, world)), IsAt(world)) << name;
        // The ray starts on the near plane rather than at the camera, which is why the check above
        // measures its length from the ray's own origin.
        EXPECT_NEAR(camera->worldToScreen(ray.origin).z, camera->NearPlane, 1e-3) << name;
    }
}

TEST_F(Graphics, RecolouringLeavesTheSharedMaterialAloneAndARememberedLookComesBack) {
    // With no width or height the size comes from the viewBox, whose numbers may be parted by
    // spaces or commas.
    writeContent("card.svg", R"(<svg viewBox="0 0 40,20"></svg>)");
    // The stroke-width ahead of the real width must not be taken for it; a px unit and single
    // quotes are accepted as well.
    writeContent("gold.svg", R"(<svg stroke-width="3" width="8px" height='6'></svg>)");
    writeContent("gold.yaml", "{Picture: gold.svg, Color: '#ffff00'}");
    loadScene(R"(
- {name: card, Sprite: {Picture: card.svg, Color: "#ff0000"}}
- {name: a, Sprite: {Material: gold.yaml}}
- {name: b, Sprite: {Material: gold.yaml}})");
    const auto card = findComponent<Sprite>("card");
    const MaterialRef normal = card->material();
    // Sprites a and b name the same material file, so this change must stay with a. The clone has
    // to carry it along, and b must still hand out full alpha below.
    findComponent<Sprite>("a")->setAlpha(0.5f);
    EXPECT_EQ(clone(*findObject("a"))->get<Sprite>()->color(), (Color{1, 1, 0, 0.5f}));

    card->setMaterial(findComponent<Sprite>("b")->material());
    EXPECT_EQ(card->color(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(card->size(), Vec2(8, 6));
    // The reference taken before the switch brings back both colour and picture size, so a caller
    // can restore a look without remembering either.
    card->setMaterial(normal);
    EXPECT_EQ(card->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(card->size(), Vec2(40, 20));
}

TEST_F(Graphics, UnusablePicturesFontsAndCamerasAreRefusedWithTheirPlace) {
    writeContent("text.png", "not a picture");
    // The length is passed explicitly because the bytes contain zeros, at which a string built
    // from the bare literal would end.
    writeContent("cut.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\1\0\0\0\1\x08\6\0\0\0crc.", 33));
    writeContent("cut.svg", R"(<svg width="4" height="4"><rect)");
    writeContent("sizeless.svg", R"(<svg width="100%" height="100%"></svg>)");
    writeContent("huge.svg", R"(<svg width="1e9" height="4"></svg>)");
    for (const char* file : {"text.png", "cut.png", "cut.svg", "sizeless.svg", "huge.svg"}) {
        // Doubled braces are literal ones for format, so the scene reads "- Sprite: {Picture:
        // text.png}". The error must name both the scene's line and the file.
        EXPECT_THAT(errorOfScene(format("- Sprite: {{Picture: {}}}", file)), AllOf(HasSubstr(":1:"), HasSubstr(file)));
    }
    EXPECT_THAT(errorOfScene("- SpriteText: {Font: gothic}"), HasSubstr(":1: there is no font \"gothic\""));
    EXPECT_THAT(errorOfScene("- Camera: {NearPlane: 0}"), HasSubstr(":1: the camera's"));
    EXPECT_THAT([] { Font(contentFolder() / "text.png"); }, ThrowsMessage<ContentError>(HasSubstr("text.png")));
}

TEST_F(Graphics, VisibleTextsAreThoseThatAPlayerCanSee) {
    loadScene(R"(
- {position: [0, 0, -300], Camera: {Orthographic: true, Layers: [Default]}}
- {position: [0, 0, -2], SpriteText: {Text: "[#ff0000]near"}}
- {SpriteText: {Text: far}}
- {position: [0, 0, -1], Sprite: {Size: 300, Color: "#000000c0"}}
- {position: [600, 0], SpriteText: {Text: beside}}
- {position: [0, 0, 800], SpriteText: {Text: beyond}}
- {layer: Other, SpriteText: {Text: elsewhere}}
- {SpriteText: {Text: faded, Color: "#ffffff00"}}
- {SpriteText: {Text: hidden, Enabled: false}}
- {position: [0, 250], SpriteText: {Text: covered}}
- {position: [0, 250], Sprite: {Size: 200}}
- {name: clipped, SpriteText: {Text: clipped}}
- {ScreenLabel: {Text: label}})");
    // The clip rectangle leaves nothing of this text to see, although the object itself stands in
    // full view.
    findComponent<SpriteText>("clipped")->setClip(Rect{100, 0, 50, 50});
    // The order is from back to front, not that of the scene. The translucent sprite at z -1 lies
    // over "far" without hiding it, while the opaque one hides "covered". Colour tags are stripped
    // from the result.
    EXPECT_THAT(visibleTexts(), ElementsAre("far", "near", "label"));
}

TEST_F(Graphics, ACutawayWallAndWhatHangsOnItAreDrawnOnlyFromInside) {
    loadScene(R"(
- {name: eye, Camera: {}}
- {position: [5, 0, 20], rotation: [0, 90, 0], Cutaway: {}, Shape: {}, children: [{Shape: {}}]}
- {name: table, position: [0, 0, 20], Shape: {}}
)");
    const auto shapesSeenFrom = [](float x) {
        findObject("eye")->setPosition({x, 0, 0});
        return Camera::recordScreen().passes.front().items.size();
    };
    // Turned by 90 degrees, the wall at x 5 faces +x. From x 4, behind it, the wall, its child and
    // the table are drawn; from x 6 only the table is left, as the child goes with the wall.
    EXPECT_EQ(shapesSeenFrom(4), 3u);
    EXPECT_EQ(shapesSeenFrom(6), 1u);
}

TEST_F(Graphics, EmitterStartsOnEachActivationAndItsParticlesOutliveItsStop) {
    loadScene("- {name: sparks, ParticleEmitter: {Burst: 5, Rate: 20, Duration: 0.52, Lifetime: 1}}");
    const auto sparks = findComponent<ParticleEmitter>("sparks");
    runSeconds(0.9);
    EXPECT_FALSE(sparks->isEmitting());
    // The burst gives 5 and 0.52 seconds at 20 a second give 10 more. None has reached its
    // lifetime of 1 second after 0.9.
    EXPECT_EQ(sparks->particleCount(), 15u);
    runSeconds(0.7);
    // After 1.6 seconds even the last particle, emitted at about 0.5, is past its lifetime.
    EXPECT_EQ(sparks->particleCount(), 0u);

    sparks->object().setActive(false);
    sparks->object().setActive(true);
    // One frame lets the new activation release its burst before the stop; those five must then
    // live on.
    runFrames();
    sparks->stopEmitting();
    runSeconds(0.5);
    EXPECT_EQ(sparks->particleCount(), 5u);
}

TEST(TextLayout, WidthLessTheWidthOfItsTagsIsTheDrawnWidth) {
    const TextStyle style{.characterSpacing = 3};
    // widthOf counts a tag's characters like any others, so the tag's own width is taken off.
    const float measured = style.widthOf("A [#ff8800]clüe") - style.widthOf("[#ff8800]");
    // The measured width includes spacing after the last character, which the drawn bounds leave
    // out.
    EXPECT_NEAR(measured - style.characterSpacing, TextLayout("A [#ff8800]clüe", style).bounds.width, 1e-3);
    // A digit that is not hexadecimal, a short code and a missing bracket each make a tag plain
    // text.
    EXPECT_EQ(TextLayout("[#ff88zz]a[#123]b[#ff8800", style).plainText, "[#ff88zz]a[#123]b[#ff8800");
}

TEST(TextLayout, LinesBreakAtFeedsAndAtTheWrapWidth) {
    TextStyle style{.font = Font::named("mono"), .characterSize = 10, .lineSpacing = 1.5f};
    const float cell = style.widthOf("x");
    // Room for five whole columns, with half a cell to spare so that rounding cannot decide a
    // break.
    style.wrapWidth = cell * 5.5f;
    // A carriage return with its feed is one break, and a final feed opens an empty line that
    // counts. The word in "a bcdefgh" is too long for any line, so it is split into "bcdef" and
    // "gh" below the "a".
    const struct {
        const char* text;
        int columns;
        int lines;
    } cases[] = {{"", 0, 1}, {"ab\r\nc\n", 2, 3}, {"ab cd efg", 5, 2}, {"a bcdefgh", 5, 3}, {"[#ff0000]abcde", 5, 1}};
    for (const auto& [text, columns, lines] : cases) {
        const Rect bounds = TextLayout(text, style).bounds;
        EXPECT_NEAR(bounds.width, cell * columns, 1e-3) << text;
        // The first line takes the character size of 10; each further one adds 10 * 1.5 = 15.
        EXPECT_NEAR(bounds.height, 10 + 15 * (lines - 1), 1e-3) << text;
    }
}

TEST(TextLayout, AnchorPlacesTheBlockAndAlignmentItsLines) {
    const TextStyle style{.font = Font::named("mono"), .anchor = Anchor::UpperRight, .alignment = Alignment::Center};
    const TextLayout layout("abc\nd", style);
    EXPECT_EQ(layout.bounds.max(), Vec2(0));
    // The feed has no entry in characters, so index 3 is "d", centred under "b" at index 1.
    EXPECT_NEAR(layout.characters[3].pen.x, layout.characters[1].pen.x, 1e-3);
    EXPECT_LT(layout.characters[3].pen.y, layout.characters[1].pen.y);
}

TEST(Utf8, MalformedSequencesBecomeAReplacementMarkThatIsDrawn) {
    // One mark replaces a whole bad sequence, not each of its bytes: a stray continuation, a cut
    // sequence, an overlong form, a surrogate, a value above U+10FFFF. The letter after an escape
    // is z because a hexadecimal digit would be read as part of the escape.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé€😀", U"aé€😀"},       {"a\x80z", U"a\uFFFDz"},     {"\xE2\x82z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD"},   {"\xED\xA0\x80", U"\uFFFD"}, {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"z\xF0\x9F", U"z\uFFFD"}, {"\xFF", U"\uFFFD"},
    };
    for (const auto& [bytes, codePoints] : cases) {
        EXPECT_EQ(decodeUtf8(bytes), codePoints);
    }
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");

    const auto mark = Font::named("sans")->rasterise(replacementMark, 20, 0, 0).coverage;
    EXPECT_FALSE(mark.empty());
    EXPECT_EQ(Font::standard()->rasterise(U'\U0010FFFD', 20, 0, 0).coverage, mark) << "a character that no font has";
}

} // namespace
} // namespace casebook::test
