#pragma once

#include "frame/events/flags/flag_conditions.h"

namespace casebook {

/// How far the case must have come for a rule of the spot to hold.
struct SpotCondition {
    std::vector<FlagParam> Flags;
    std::vector<std::string> OwningCardNames;
    bool IsOutPutConsole = false;

    void describe(Fields& fields);
    bool isCheckFlags() const;
};

} // namespace casebook
