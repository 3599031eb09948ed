#include "exploration/spot_conditions.h"

#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"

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

bool isSearchTimeUp() {
    if (!MainStateMng::isSearchCriminalMode()) {
        return false;
    }
    const auto timer = MainSetting::getTimer();
    return timer && timer->isFinish();
}

} // namespace casebook
