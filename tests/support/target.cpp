/*
 * Finds things in the running game by path, handle, label or widget text, and works out where a
 * finger could touch them. A Target keeps a search and not its result, so each call of objects()
 * or aim() looks at the game as it is then. For scene objects, aim() tries the found objects in
 * walk order and, on each, a spread of points, which are projected to pixels and tested for
 * whatever would take the touch. Widgets go past the scene search through a function of their own.
 */
#include "support/target.h"

#include "platform/controls/button.h"
#include "platform/controls/pointer_router.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/gui/gui.h"
#include "platform/world/box_collider.h"
#include "platform/world/world.h"

#include <algorithm>

namespace casebook::test {

using namespace platform;

namespace {

// The last part must be the object's own name, while the parts before it may skip levels: "a/c"
// fits an object at a/b/c. The loop goes on upwards after a failed ancestor, so a nearer namesake
// in the wrong place does not hide a farther one that fits.
bool fitsPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.name() == path;
    }
    if (object.name() != path.substr(slash + 1)) {
        return false;
    }
    for (auto above = object.parent(); above; above = above->parent()) {
        if (fitsPath(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

/// Where the object comes in a walk through every scene, parents first: its scene's place, then its place among its
/// siblings on each level down from its root.
std::vector<size_t> placeInWalk(const SceneObject& object) {
    std::vector<size_t> place;
    const SceneObject* level = &object;
    // Gives the number of siblings when `level` is not among them, which the search through the
    // scenes below uses to tell that a root belongs elsewhere.
    const auto indexIn = [&](const auto& siblings) {
        return size_t(std::ranges::find_if(siblings, [&](const auto& sibling) { return sibling.get() == level; }) -
                      siblings.begin());
    };
    // `level` must take the parent before `parent` moves up, so that each index is looked up in
    // the right list of children. After the loop `level` is the root.
    for (auto parent = object.parent(); parent; level = parent.get(), parent = parent->parent()) {
        place.push_back(indexIn(parent->children()));
    }
    size_t sceneRank = 0;
    for (const LoadedScene& scene : world().scenes()) {
        if (const size_t index = indexIn(scene.roots); index < scene.roots.size()) {
            place.push_back(index);
            break;
        }
        ++sceneRank;
    }
    // No listed scene has the root, so it is in the kept scene. That ranks after the others, just
    // as walkFor() searches it last.
    if (sceneRank == world().scenes().size()) {
        place.push_back(indexIn(world().keptScene().roots));
    }
    place.push_back(sceneRank);
    // The indexes were gathered from the object upwards. Reversed, the second child of the first
    // root in the first scene is 0, 0, 1, and its parent 0, 0 sorts before it.
    std::ranges::reverse(place);
    return place;
}

/// The active objects for which the test holds, in the order of a walk through every scene.
std::vector<Handle<SceneObject>> walkFor(const std::function<bool(const SceneObject&)>& fits) {
    std::vector<Handle<SceneObject>> found;
    const auto search = [&](const LoadedScene& scene) {
        for (const auto& root : scene.roots) {
            root->findInTree([&](SceneObject& object) {
                if (fits(object)) {
                    found.emplace_back(object);
                }
                // Returning false keeps the walk going, so it collects the matches instead of
                // stopping at the first.
                return false;
            });
        }
    };
    std::ranges::for_each(world().scenes(), search);
    search(world().keptScene());
    return found;
}

/// The same objects as a walk finds, from the index of names.
std::vector<Handle<SceneObject>> objectsAt(std::string_view path) {
    std::vector<std::pair<std::vector<size_t>, Handle<SceneObject>>> places;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    for (SceneObject* object : world().findAllByName(path.substr(path.rfind('/') + 1))) {
        if (fitsPath(*object, path)) {
            places.emplace_back(std::vector<size_t>(), *object);
        }
    }
    // Working out places costs a search through siblings on each level, and a single match needs
    // no order.
    if (places.size() > 1) {
        for (auto& [place, object] : places) {
            place = placeInWalk(*object);
        }
        std::ranges::sort(places, {}, &decltype(places)::value_type::first);
    }
    std::vector<Handle<SceneObject>> found;
    for (auto& [place, object] : places) {
        found.push_back(std::move(object));
    }
    return found;
}

bool isShown(const Handle<Renderer>& renderer) {
    return renderer->isActiveAndEnabled() && renderer->color().a * renderer->tint().a * renderer->opacity() > 0.01f;
}

/// An object without any renderer is a touch area, which is meant to be invisible.
bool isHidden(const SceneObject& object) {
    // Inactive renderers are counted too. Otherwise an object whose pictures are all switched off
    // would pass for a touch area.
    const auto renderers = object.getAllInTree<Renderer>(Include::Inactive);
    return !renderers.empty() && std::ranges::none_of(renderers, isShown);
}

/// Points spread over a flat box of the object, the middle first.
std::vector<Vec3> pointsOver(const SceneObject& object, Vec3 center, Vec3 size) {
    // Gives 25 points. On a box 100 wide they lie at -40, -20, 0, 20 and 40 from the centre, so
    // they keep clear of the edges, and an object whose middle is covered can still be reached at
    // its side.
    std::vector<Vec3> points;
    for (const float y : {0.0f, -0.2f, 0.2f, -0.4f, 0.4f}) {
        for (const float x : {0.0f, -0.2f, 0.2f, -0.4f, 0.4f}) {
            points.push_back(object.pointToWorld(center + size * Vec3(x, y, 0)));
        }
    }
    return points;
}

// Prefers the object's own collider, then its own picture, then the first collider below it, and
// at last its bare position. The recursion goes one step deep, since the part it is given has a
// collider.
std::vector<Vec3> pointsOn(const SceneObject& object) {
    if (const auto collider = object.get<BoxCollider>()) {
        return pointsOver(object, collider->Center, collider->Size);
    }
    if (const auto renderer = object.get<Renderer>()) {
        return pointsOver(object, renderer->localBounds().center(), renderer->localBounds().size());
    }
    const auto part = object.getInTree<BoxCollider>();
    return part ? pointsOn(part->object()) : std::vector{object.position()};
}

/// Why a press at that pixel would not reach the object, or nothing.
std::string obstacleAt(Vec2 pixel, const SceneObject& object) {
    const auto hit = hitAt(pixel);
    const auto collider = object.get<BoxCollider>();
    if (collider && !collider->isEnabled()) {
        return "its collider is switched off";
    }
    if (!hit) {
        return Gui::covers(pixel) ? "it is covered by the GUI" : "nothing there takes a touch";
    }
    // Words without a collider on a button count as reached when the button takes the press. In
    // the other direction, a hit on anything below the object counts as well.
    const bool isItsLabel = !collider && object.isWithin(*hit->object);
    if (!isItsLabel && !hit->object->isWithin(object)) {
        return format("it is covered by {} at depth {}", hit->object->path(), hit->object->depth());
    }
    // Asked last, because it matters just when the press does arrive: the control that was hit may
    // still refuse it.
    const auto control = hit->object->get<Control>();
    return control && !control->acceptsInput() ? "it is disabled" : "";
}

Aim aimAt(SceneObject& object) {
    if (isHidden(object)) {
        return {object, {}, "it is not drawn"};
    }
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    const auto control = object.getAbove<Control>();
    Aim best{object, {}, "it is off screen"};
    for (const Vec3 point : pointsOn(object)) {
        const auto pixel = pixelOf(point, object);
        if (!pixel || !screen.contains(*pixel) || (control && !control->isPresentAt(point))) {
            continue;
        }
        Aim aim{object, pixel, obstacleAt(*pixel, object)};
        if (aim.obstacle.empty()) {
            return aim;
        }
        // Keeps the first point that lies on the screen, with its obstacle, for the case that no
        // point is free. That is why a covered thing has a pixel and counts as seen, though it
        // cannot be tapped.
        if (!best.pixel) {
            best = std::move(aim);
        }
    }
    return best;
}

Aim aimAtWidget(std::string_view words, int step) {
    const auto widgets = Gui::widgets();
    const auto found = std::ranges::find_if(widgets, [&](auto& widget) { return widget.text.starts_with(words); });
    // The step counts from the first widget whose text begins with the words. The test for `end`
    // is needed besides the range: among 5 widgets a missing one with step -1 would give index 4,
    // which looks valid.
    const auto index = found - widgets.begin() + step;
    if (found == widgets.end() || index < 0 || index >= std::ssize(widgets)) {
        return {{}, {}, "there is no such widget"};
    }
    return widgets[index].isVisible() ? Aim{{}, widgets[index].screenRect.center()}
                                      : Aim{{}, {}, "it is scrolled away"};
}

} // namespace

// The path is copied into the search, which runs later and may run often. A target can thus be
// made before its object exists.
Target::Target(std::string path) : Target(format("\"{}\"", path), [path] { return objectsAt(path); }) {}

// The description is fixed now, but whether the object is there and active is tested at each
// search.
Target::Target(const Handle<SceneObject>& object)
    : Target(object ? object->path() : "no object", [object] {
          return object && object->isActive() ? std::vector{object} : std::vector<Handle<SceneObject>>();
      }) {}

Target Target::labelled(std::string words) {
    return {format("the label \"{}\"", words), [words] {
                return walkFor([&](const SceneObject& object) {
                    const auto text = object.get<SpriteText>();
                    return text && text->layout()->plainText.find(words) != std::string::npos;
                });
            }};
}

Target Target::widget(std::string words, int step) {
    Target target(format("the widget {}\"{}\"", step == 0 ? "" : "beside ", words),
                  [] { return std::vector<Handle<SceneObject>>(); });
    // Takes the place of the scene search in aim(). objects() stays empty for a widget, so
    // screenExtentOf() finds nothing for it.
    target.aim_ = [words, step] { return aimAtWidget(words, step); };
    return target;
}

std::vector<Handle<SceneObject>> Target::objects() const {
    return search_();
}

Aim Target::aim() const {
    if (aim_) {
        return aim_();
    }
    // The first object without an obstacle wins. Failing that, the report speaks of the first one
    // with a place on the screen, or else of the last one tried.
    Aim best{{}, {}, "no active object fits"};
    for (const auto& object : objects()) {
        Aim aim = aimAt(*object);
        if (aim.obstacle.empty()) {
            return aim;
        }
        if (!best.pixel) {
            best = std::move(aim);
        }
    }
    return best;
}

std::optional<Vec2> pixelOf(Vec3 point, const SceneObject& object) {
    std::optional<Vec2> pixel;
    for (const auto& camera : Camera::all()) {
        if (camera->sees(object)) {
            // There is no early exit, so among several cameras that see the object the last in the
            // list decides. With none the result is empty.
            pixel = camera->worldToScreen(point);
        }
    }
    return pixel;
}

} // namespace casebook::test
