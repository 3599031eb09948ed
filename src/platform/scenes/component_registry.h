#pragma once

#include "platform/base/text_map.h"
#include "platform/world/component.h"

namespace platform {

/// The component classes that scene files can name.
class ComponentRegistry {
public:
    /// Under their own names.
    template <class... Classes>
    void add() {
        (addAs<Classes>(typeName<Classes>()), ...);
    }

    /// For an instance of a class template, which scene files know by its alias.
    template <class Class>
    void addAs(std::string_view name) {
        factories_.emplace(name, &Component::make<Class>);
    }

    /// Null for an unknown class.
    std::shared_ptr<Component> make(std::string_view name) const {
        const auto factory = factories_.find(name);
        return factory == factories_.end() ? nullptr : factory->second();
    }

private:
    TextMap<Component::Factory> factories_;
};

} // namespace platform
