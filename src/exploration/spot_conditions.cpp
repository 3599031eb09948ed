/*
 * Requires both the listed cards and the flags. The console output comes first, so it happens even
 * when a card is lacking.
 */
#include "exploration/spot_conditions.h"

#include "frame/scenes/case/main_setting.h"

namespace casebook {

void SpotCondition::describe(Fields& fields) {
    fields("Flags", Flags)("OwningCardNames", OwningCardNames)("IsOutPutConsole", IsOutPutConsole);
}

bool SpotCondition::isCheckFlags() const {
    if (IsOutPutConsole) {
        FlagParam::DebugDraw("isCheckFlags", Flags);
    }
    return ownsAllCards(OwningCardNames) && FlagChecker::isApply(Flags);
}

} // namespace casebook
