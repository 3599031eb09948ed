#pragma once

#include "platform/world/scene_object.h"

#include <optional>

namespace casebook::test {

/// Where on the screen something can be pressed, or why it cannot.
struct Aim {
    platform::Handle<platform::SceneObject> object;
    /// Set also for a thing that is drawn but cannot be touched.
    std::optional<platform::Vec2> pixel;
    /// Empty when a press at the pixel reaches the thing.
    std::string obstacle;
};

/// Something on the screen, as a test names it. Where several objects fit, it means one that can be touched.
class Target {
public:
    /// An object's name. "window/yes" is a "yes" anywhere below a "window".
    Target(std::string path);
    Target(const char* path) : Target(std::string(path)) {}
    Target(const platform::Handle<platform::SceneObject>& object);

    /// The thing whose label contains these words.
    static Target labelled(std::string words);
    /// The first widget of the immediate-mode GUI whose text starts with these words, or, with `step` -1 or 1, the one
    /// before or after it: its neighbour in a row.
    static Target widget(std::string words, int step = 0);

    const std::string& description() const { return description_; }
    /// The active objects that fit.
    std::vector<platform::Handle<platform::SceneObject>> objects() const;
    Aim aim() const;

private:
    using Search = std::function<std::vector<platform::Handle<platform::SceneObject>>()>;

    Target(std::string description, Search search) : description_(std::move(description)), search_(std::move(search)) {}

    std::string description_;
    Search search_;
    /// Set for what is no object.
    std::function<Aim()> aim_;
};

/// Where the camera that shows the object draws that point of the world. None when no camera shows it.
std::optional<platform::Vec2> pixelOf(platform::Vec3 point, const platform::SceneObject& object);

} // namespace casebook::test
