#pragma once

#include "platform/base/format.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

namespace detail {

/// Which entities are still in the world, one word a place: an entity takes a free place, and while the word there
/// still holds the value that it found, it is in the world. Handles read nothing else, so that many handles, and a
/// whole scene that goes, touch a small table rather than a record of each entity's own.
///
/// It is the one table that outlives a run: a handle that a test keeps from an earlier run must stay empty, and no
/// place is handed out twice with the same value.
class Liveness {
public:
    struct Place {
        std::uint32_t index;
        std::uint32_t value;
    };

    static Place take();
    /// The entity at that place leaves the world, and the place is free for another.
    static void release(Place place);
    static bool holds(Place place) { return values_[place.index] == place.value; }

private:
    static inline constinit std::uint32_t* values_ = nullptr;
};

} // namespace detail

/// What scene objects and components have in common: a handle can refer to them, and their memory can outlast them.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { leaveWorld(); }

    /// True once it has left the world. Only its own routines, and whoever has pinned it, can still see that.
    bool isGone() const { return isGone_; }
    /// Rises in the order of entering the world, which within a scene is file order; 0 before that.
    std::uint64_t serial() const { return serial_; }

protected:
    Entity() : place_(detail::Liveness::take()) {}

private:
    template <class>
    friend class Handle;
    friend class World;

    void leaveWorld() {
        if (!std::exchange(isGone_, true)) {
            detail::Liveness::release(place_);
        }
    }

    detail::Liveness::Place place_;
    bool isGone_ = false;
    std::uint64_t serial_ = 0;
};

/// Thrown by the use of an empty handle. It ends the routine or step that it happens in, and is reported as a fault.
class EmptyHandle : public std::logic_error {
public:
    [[noreturn]] static void raise(std::string_view typeName);

private:
    using logic_error::logic_error;
};

/// Refers to a scene object or a component, and turns empty when that is gone. `T` may be incomplete.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> Target>
    Handle(Target* target) : target_(target), place_(target ? target->place_ : detail::Liveness::Place{}) {}

    template <std::derived_from<T> Target>
    Handle(Target& target) : Handle(&target) {}

    template <class Target>
        requires(!std::same_as<Target, T> && std::convertible_to<Target*, T*>)
    Handle(const Handle<Target>& other) : Handle(other.get()) {}

    /// Null when empty. The pointer is good until the end of the frame: never keep it across a wait.
    T* get() const { return target_ && detail::Liveness::holds(place_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) [[unlikely]] {
            EmptyHandle::raise(typeName<T>());
        }
        return *target_;
    }

    /// Keeps the target's memory, for a routine that must still read its fields after it is gone.
    std::shared_ptr<T> pin() const { return {(**this).shared_from_this(), target_}; }

    /// Empty unless the target is a `Derived`.
    template <class Derived>
    Handle<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    detail::Liveness::Place place_{};
};

} // namespace platform
