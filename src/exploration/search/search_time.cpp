/*
 * Joins the search mode with the case's timer; with the mode off, a finished timer does not count.
 */
#include "exploration/search/search_time.h"

#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_mng.h"
#include "frame/scenes/case/timer.h"

namespace casebook {

bool isSearchTimeUp() {
    if (!MainStateMng::isSearchCriminalMode()) {
        return false;
    }
    const auto timer = MainSetting::getTimer();
    return timer && timer->isFinish();
}

} // namespace casebook
