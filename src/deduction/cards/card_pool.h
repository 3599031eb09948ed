#pragma once

#include "frame/vocabulary.h"

namespace casebook {

struct CardResourceData;

/// Equal sets of objects, each of which one card at a time can hold as its children.
class CardPool {
public:
    CardPool() = default;
    /// The templates themselves become the first set. Free sets wait, inactive, below `shelf`.
    CardPool(const CardResourceData& data, Handle<SceneObject> shelf);

    /// Does nothing for a card that has such objects already, as the copy of a card may.
    void lendTo(SceneObject& card);
    void takeBackFrom(const SceneObject& card);

private:
    /// An object, and its pose on a card.
    struct Member {
        Handle<SceneObject> obj;
        Vec3 localPosition;
        Vec3 localScale;
        platform::Quat localRotation;

        void putOn(SceneObject& card) const;
    };

    struct Set {
        std::vector<Member> members;
        /// Empty while the set is free.
        Handle<SceneObject> holder;
    };

    bool isAlreadyObject(const SceneObject& card) const;
    void shelve(Set& set) const;

    std::vector<Set> sets_;
    Handle<SceneObject> shelf_;
};

} // namespace casebook
