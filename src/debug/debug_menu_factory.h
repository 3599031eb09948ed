#pragma once

#include "frame/service.h"

namespace casebook {

/// The gate of the debug tools: a run is a debug build exactly while a factory exists.
class DebugMenuFactory final : public Service<DebugMenuFactory> {
public:
    /// Outside a development build, such a factory destroys its object.
    bool IsDebugOnly = true;

    void describe(Fields& fields) override;

private:
    void created() override;
};

} // namespace casebook
