/*
 * Resolves the paths and component choices written in a scene file to objects and components.
 * Everything in the file has to be added first, since lookups search only what the indexes hold. A
 * path is walked step by step from a starting object, and a step that fits no object or several is
 * refused at the place of the reference.
 */
#include "platform/scenes/references.h"

#include <algorithm>

namespace platform {
namespace {

/// Takes the text up to the next slash off the front of `path`.
std::string_view takeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, so the count is capped at what is left. "A/B" gives "A"
    // and leaves "B", which then leaves nothing.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

bool isChosen(std::string_view key, std::string_view choice) {
    const size_t mark = key.find('#');
    // "Light#left" is chosen by "Light" or by "left". Without a '#', `mark` is `npos` and `mark +
    // 1` wraps to 0, so both comparisons use the whole key.
    return choice.empty() || key.substr(0, mark) == choice || key.substr(mark + 1) == choice;
}

} // namespace

void ReferenceResolver::addObject(SceneObject& object) {
    // The key is a view, so the name must stay in place, unchanged, while the resolver is in use.
    byName_[object.name()].push_back(&object);
}

void ReferenceResolver::addComponent(Component& component, std::string_view key) {
    keys_.emplace(&component, key);
}

SceneObject& ReferenceResolver::findObject(std::string_view path, SceneObject& referrer, const Node& place) const {
    // `path` is eaten up step by step; `whole` keeps it complete for the messages.
    const auto theOne = [&, whole = path](const std::vector<SceneObject*>& matches) {
        if (matches.empty()) {
            place.refuse(format("there is no object \"{}\"", whole));
        }
        if (matches.size() > 1) {
            place.refuse(format("\"{}\" could be {} or {}", whole, matches[0]->path(), matches[1]->path()));
        }
        return matches.front();
    };

    // Null stands for the file itself, whose children are the roots.
    SceneObject* object = &referrer;
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        object = nullptr;
    } else if (!path.empty() && !path.starts_with('.')) {
        // Only a leading name is searched for far and wide; later steps look at direct children.
        // An empty path skips this and the loop, and means the referrer itself.
        object = theOne(nearestNamed(takeStep(path), referrer));
    }
    // From a referrer, "../Door/Knob" goes to its parent, then to the child Door, then to Knob. A
    // path that ends above the roots, such as "/", takes one more, empty step, so the result is
    // never null: that step finds a root or is refused.
    while (!path.empty() || !object) {
        const std::string_view step = takeStep(path);
        if (step == ".." && object) {
            object = object->parent().get();
        } else if (step != "." || !object) {
            object = theOne(named(step, object));
        }
    }
    return *object;
}

Component& ReferenceResolver::findComponent(const SceneObject& object, const FieldReader::Reference& reference,
                                            std::string_view choice, const Node& place) const {
    auto matches = object.getAll<Component>();
    std::erase_if(matches, [&](const Handle<Component>& component) {
        const auto key = keys_.find(component.get());
        // Components that were not added with a key are passed over. `accepts` must be set here,
        // so the reference has to be one for a component.
        return key == keys_.end() || !reference.accepts(*component) || !isChosen(key->second, choice);
    });
    if (matches.size() != 1) {
        place.refuse(format("{} has {} {}", object.path(), matches.empty() ? "no" : "more than one",
                            choice.empty() ? reference.typeName : choice));
    }
    return *matches.front();
}

std::vector<SceneObject*> ReferenceResolver::named(std::string_view name, const SceneObject* parent) const {
    std::vector<SceneObject*> matches;
    if (const auto all = byName_.find(name); all != byName_.end()) {
        std::ranges::copy_if(all->second, std::back_inserter(matches),
                             [parent](const SceneObject* object) { return object->parent().get() == parent; });
    }
    return matches;
}

std::vector<SceneObject*> ReferenceResolver::nearestNamed(std::string_view name, const SceneObject& referrer) const {
    const auto all = byName_.find(name);
    if (all == byName_.end()) {
        return {};
    }
    // A name that occurs once in the file needs no search. Otherwise the first scope with a match
    // wins: of two doors with a Knob each, a reference inside one finds its own. Several matches
    // in that scope are all returned, for the caller to refuse as ambiguous.
    for (const SceneObject* scope = &referrer; scope && all->second.size() > 1; scope = scope->parent().get()) {
        std::vector<SceneObject*> matches;
        for (const auto& object : scope->tree(Include::Inactive)) {
            if (object->name() == name) {
                matches.push_back(object.get());
            }
        }
        if (!matches.empty()) {
            return matches;
        }
    }
    return all->second;
}

} // namespace platform
