#pragma once

#include "platform/world/component.h"

#include <any>
#include <functional>

namespace platform {

class Control;

/// What a control calls when its value changes: an operation of a component, or any function.
///
///     button->setHandler({this, &EndWindow::endWindowButtons});
///     button->removeHandler({EventPlayer::Instance(), &EventPlayer::callTouchEvent});
class ControlHandler {
public:
    /// Calls nothing.
    ControlHandler() = default;

    /// Falls silent when the component is gone. The operation takes a `Control&` or a `Handle<Control>`.
    template <class Owner, class Operation>
    ControlHandler(std::type_identity_t<Handle<Owner>> owner, Operation Owner::* operation)
        : owner_(owner), operation_(operation), isOperation_(&holds<Operation Owner::*>),
          call_([owner, operation](Control& control) {
              if (owner) {
                  std::invoke(operation, *owner, control);
              }
          }) {}

    template <std::invocable<Control&> Function>
    ControlHandler(Function function) : call_(std::move(function)) {}

    void operator()(Control& control) const {
        if (call_) {
            call_(control);
        }
    }

    /// The same operation of the same component. A handler made from a function is the same as no other.
    bool isSameAs(const ControlHandler& other) const {
        return isOperation_ && owner_ == other.owner_ && isOperation_(operation_, other.operation_);
    }

private:
    template <class Operation>
    static bool holds(const std::any& own, const std::any& other) {
        return own.type() == other.type() && std::any_cast<Operation>(own) == std::any_cast<Operation>(other);
    }

    Handle<Component> owner_;
    std::any operation_;
    bool (*isOperation_)(const std::any&, const std::any&) = nullptr;
    std::function<void(Control&)> call_;
};

} // namespace platform
