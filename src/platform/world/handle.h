#pragma once

#include "platform/base/format.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace platform {

/// What scene objects and components have in common: a handle can refer to them, and their memory can outlast them.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *isAlive_ = false; }

    /// True once it has left the world. Only its own routines, and whoever has pinned it, can still see that.
    bool isGone() const { return !*isAlive_; }
    /// Rises in the order of entering the world, which within a scene is file order; 0 before that.
    std::uint64_t serial() const { return serial_; }

protected:
    Entity() = default;

private:
    template <class>
    friend class Handle;
    friend class World;

    std::shared_ptr<bool> isAlive_ = std::make_shared<bool>(true);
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
    Handle(Target* target) : target_(target), isAlive_(target ? target->isAlive_ : nullptr) {}

    template <std::derived_from<T> Target>
    Handle(Target& target) : Handle(&target) {}

    template <class Target>
        requires(!std::same_as<Target, T> && std::convertible_to<Target*, T*>)
    Handle(const Handle<Target>& other) : Handle(other.get()) {}

    /// Null when empty. The pointer is good until the end of the frame: never keep it across a wait.
    T* get() const { return isAlive_ && *isAlive_ ? target_ : nullptr; }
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
    std::shared_ptr<const bool> isAlive_;
};

} // namespace platform
