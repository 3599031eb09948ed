#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// A component of which the run keeps the first instance, across all scene loads. Later copies destroy their object.
template <class Self, class Base = Component>
class Service : public Base {
public:
    /// Empty until the first one is created. A class that logs that case hides this with its own.
    static Handle<Self> Instance() { return perRun<First>().instance; }
    static bool isInstance() { return bool(perRun<First>().instance); }

protected:
    void created() override {
        if (isInstance()) {
            this->object().destroy();
            return;
        }
        perRun<First>().instance = static_cast<Self*>(this);
        this->object().keepAcrossLoads();
        becameInstance();
    }

    /// The creation of the first instance.
    virtual void becameInstance() {}

private:
    struct First {
        Handle<Self> instance;
    };
};

} // namespace casebook
