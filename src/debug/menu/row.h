#pragma once

#include "debug/debug_text.h"
#include "debug/menu/debug_menu_base.h"

#include <functional>

namespace casebook {

/// How far a row's side buttons take a number. An enumeration counts as its number.
template <class T>
struct Range {
    using Number = std::conditional_t<std::floating_point<T>, float, int>;

    Number min;
    Number max;
    Number step = 1;
};

/// A row of a `TablePage`: what it reads, and what its buttons do. It lasts for one GUI pass, so its actions may hold
/// references. A row with a value reads its label and then that value. It hands the new value to `set` after a press,
/// or, without a `set`, changes the variable that it was given.
class Row {
public:
    using Action = std::function<void()>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    /// [ text ] Without an action it only informs.
    static Row button(std::string text, Action action = {}) { return Row(std::move(text)).onPress(std::move(action)); }

    /// [ label value ] A press flips the value.
    static Row toggle(std::string_view label, bool value, Setter<bool> set);
    static Row toggle(std::string_view label, bool& variable) { return toggle(label, variable, assignTo(variable)); }

    /// [<] [ text ] [>] Either side button runs the action.
    static Row sides(std::string text, Action action = {});

    /// [<] [ label value ] [>] The left button gives false, the right one true.
    static Row offOn(std::string_view label, bool value, Setter<bool> set);
    static Row offOn(std::string_view label, bool& variable) { return offOn(label, variable, assignTo(variable)); }

    /// [<] [ label value ] [>] The side buttons step an int, a float or an enumeration, and stop at the range's ends.
    template <class T>
    static Row number(std::string_view label, T value, std::type_identity_t<Range<T>> range, Setter<T> set) {
        using Number = Range<T>::Number;
        return stepper(labelled(label, value), static_cast<Number>(value), {range.min, range.max, range.step},
                       [set](Number next) { set(static_cast<T>(next)); });
    }
    template <class T>
    static Row number(std::string_view label, T& variable, std::type_identity_t<Range<T>> range) {
        variable = std::clamp<T>(variable, range.min, range.max);
        return number(label, variable, range, assignTo(variable));
    }

    /// [<] [ text ] [>] The side buttons step through a list of `count` things. With none they do nothing.
    static Row picker(std::string text, int& index, std::size_t count, Action afterwards = {});

    /// Replaces all that the row reads.
    Row reading(std::string text) &&;
    /// Gives the centre button an action.
    Row onPress(Action action) &&;
    /// Adds an action to the side buttons, which runs after the value has changed.
    Row then(Action action) &&;

    void draw(DebugMenuBase& page, int itemID) const;
    void execute(const DebugMenuBase& page, int itemID) const;

private:
    using SideButtons = std::function<void(const DebugMenuBase& page, int itemID)>;

    explicit Row(std::string text, SideButtons sideButtons = {})
        : text_(std::move(text)), sideButtons_(std::move(sideButtons)) {}

    static Row stepper(std::string text, int value, Range<int> range, Setter<int> set);
    static Row stepper(std::string text, float value, Range<float> range, Setter<float> set);

    static std::string labelled(std::string_view label, const auto& value) {
        return std::string(label) + debugText(value);
    }
    template <class T>
    static Setter<T> assignTo(T& variable) {
        return [&variable](T value) { variable = value; };
    }

    std::string text_;
    SideButtons sideButtons_;
    Action press_;
};

} // namespace casebook
