/*
 * Parses clips and named tweens from the nodes of a scene file. Both rest on `readTarget`, which
 * turns a key into a property with a mask of axes, and `readValue`, which reads the value and may
 * narrow that mask. The target therefore has to be read first, and stored only with the mask that
 * the value leaves it. Input that breaks a rule is refused at the node where it stands.
 */
#include "platform/motion/notation.h"

namespace platform {
namespace {

struct PropertyName {
    std::string_view name;
    Property property;
    Axes axes;
};

// The lowest bit of a mask is x, or red, and the fourth is alpha. Several names may share a
// property and differ only in the mask: "angle" is the z axis of "rotation".
constexpr PropertyName propertyNames[] = {
    {"position", Property::Position, 0b111}, {"x", Property::Position, 0b001},    {"y", Property::Position, 0b010},
    {"z", Property::Position, 0b100},        {"offset", Property::Offset, 0b111}, {"dx", Property::Offset, 0b001},
    {"dy", Property::Offset, 0b010},         {"dz", Property::Offset, 0b100},     {"rotation", Property::Angles, 0b111},
    {"angle", Property::Angles, 0b100},      {"scale", Property::Scale, 0b111},   {"scaleX", Property::Scale, 0b001},
    {"scaleY", Property::Scale, 0b010},      {"color", Property::Color, 0b1111},  {"alpha", Property::Color, 0b1000},
    {"fade", Property::Opacity, 0b1},        {"visible", Property::Visible, 0b1},
};

/// From a key such as "alpha" or "panel/glow.alpha".
PropertyPath readTarget(const Node& entry) {
    // The last dot splits the key, so the path before it may contain dots itself. Without a dot,
    // `npos + 1` wraps round to 0 and the whole key is the name.
    const size_t dot = entry.key.rfind('.');
    const std::string name = entry.key.substr(dot + 1);
    const auto* known = std::ranges::find(propertyNames, name, &PropertyName::name);
    if (known == std::end(propertyNames)) {
        entry.refuse(format("a motion has no property {}", name));
    }
    return {dot == std::string::npos ? "" : entry.key.substr(0, dot), known->property, known->axes};
}

template <class T>
T readAs(const Node& node) {
    T value{};
    readPlain(value, node);
    return value;
}

/// A vector without z, or a colour without alpha, takes that axis off the target.
Vec4 readValue(const Node& node, PropertyPath& target) {
    // Has to come before the test for a single axis, which "visible" would also pass, and then be
    // read as a number.
    if (target.property == Property::Visible) {
        return Vec4(node.asBool() ? 1 : 0);
    }
    if (target.axes.count() == 1) {
        // The number fills all four components, so it is in place whichever axis the mask selects.
        return Vec4(readAs<float>(node));
    }
    if (target.property == Property::Color) {
        const auto color = readAs<Color>(node);
        // Alpha counts only when it is written, as a fourth element or as the last two of nine
        // characters. "#ff0000" has seven, so it leaves the target's alpha alone.
        target.axes[3] = node.children.size() == 4 || node.text.size() == std::string_view("#rrggbbaa").size();
        return {color.r, color.g, color.b, color.a};
    }
    // Only a list of exactly two elements drops z.
    target.axes[2] = node.children.size() != 2;
    return {readAs<Vec3>(node), 0};
}

float readSeconds(const Node& node) {
    const auto seconds = readAs<float>(node);
    if (seconds < 0) {
        node.refuse("a time cannot be negative");
    }
    return seconds;
}

/// From an entry's key such as "0.3" or "0.3 OutBack".
Clip::Key readTiming(const Node& entry, Ease usualEase, FieldReader& reader) {
    const size_t blank = entry.key.find(' ');
    Node word = keyOf(entry);
    // Without a blank, `substr` takes the whole key and the usual ease stays. "0.3 OutBack" is
    // read as the time 0.3 and the ease OutBack.
    word.text = entry.key.substr(0, blank);
    Clip::Key key{.time = readSeconds(word), .ease = usualEase};
    if (blank != std::string::npos) {
        word.text = entry.key.substr(blank + 1);
        reader.read(key.ease, word);
    }
    return key;
}

Clip::Track readTrack(const Node& node, Ease usualEase, FieldReader& reader) {
    Clip::Track track{readTarget(node), {}};
    // A bare value in place of a map makes a track with a single key.
    if (!node.isMap()) {
        track.keys.push_back({.value = readValue(node, track.target)});
        return track;
    }
    std::optional<Axes> axes;
    for (const Node& entry : node.children) {
        Clip::Key key = readTiming(entry, usualEase, reader);
        // Equal times are refused too, so two neighbouring keys always have some time between
        // them.
        if (!track.keys.empty() && key.time <= track.keys.back().time) {
            entry.refuse("the keys of a track must follow one another in time");
        }
        // A key without a value stays unset, and is left out of the comparison of forms below.
        if (!entry.isNothing()) {
            key.value = readValue(entry, track.target);
            // Stores the axes of this key and compares those of the key before; the first key is
            // compared with itself. [1, 2] followed by [1, 2, 3] is refused, since one track has
            // one mask for all its keys.
            if (std::exchange(axes, track.target.axes).value_or(track.target.axes) != track.target.axes) {
                entry.refuse("the keys of a track must all have the same form");
            }
        }
        // Overrides even an ease that is written in the key, because visibility has nothing
        // between off and on.
        if (track.target.property == Property::Visible) {
            key.ease = Ease::Step;
        }
        track.keys.push_back(key);
    }
    if (track.keys.empty()) {
        node.refuse("a track needs a key");
    }
    return track;
}

// Reads into `setting.target` itself, so that an axis missing from the value is also gone from the
// stored mask.
TweenScript::Setting readSetting(const Node& entry) {
    TweenScript::Setting setting{readTarget(entry)};
    setting.value = readValue(entry, setting.target);
    return setting;
}

TweenScript::Step readStep(const Node& node, FieldReader& reader) {
    TweenScript::Step step;
    for (const Node& entry : node.asMap()) {
        if (entry.key == "Time") {
            step.seconds = readSeconds(entry);
        } else if (entry.key == "Delay") {
            step.delay = readSeconds(entry);
        } else if (entry.key == "Ease") {
            reader.read(step.ease, entry);
        } else if (entry.key == "From") {
            std::ranges::transform(entry.asMap(), std::back_inserter(step.from), readSetting);
        } else {
            // Any other key must name a property, so a misspelt option ends up refused by
            // `readTarget`.
            step.to.push_back(readSetting(entry));
        }
    }
    return step;
}

} // namespace

void FieldCodec<Clip>::read(Clip& clip, const Node& node, FieldReader& reader) {
    Ease usualEase = Ease::Linear;
    // Looked up before the tracks are read, so it holds for all of them wherever it stands in the
    // map.
    if (const Node* ease = node.find("Ease")) {
        reader.read(usualEase, *ease);
    }
    for (const Node& entry : node.asMap()) {
        if (entry.key == "Loop") {
            clip.loops = entry.asBool();
        } else if (entry.key == "Length") {
            // A written length can extend the clip but not cut it: 1 with a last key at 2 gives 2,
            // in whichever order the entries come.
            clip.length = std::max(clip.length, readSeconds(entry));
        } else if (entry.key != "Ease") {
            clip.tracks.push_back(readTrack(entry, usualEase, reader));
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
    }
}

void FieldCodec<TweenScript>::read(TweenScript& script, const Node& node, FieldReader& reader) {
    // A script of one step may be written without a list; the node is then treated as a list of
    // one.
    for (const Node& step : node.isList() ? node.asList() : std::span(&node, 1)) {
        script.steps.push_back(readStep(step, reader));
    }
}

} // namespace platform
