/*
 * Adds up play time as hours, minutes and seconds, each under its own key. `save` builds on the
 * members, so `load` must have run for the slot first, or the new total would replace the stored
 * one without including it.
 */
#include "save/slots/save_play_time.h"

#include "frame/log/debug.h"
#include "platform/store/current_store.h"
#include "save/words/save_data_strings.h"

#include <algorithm>

namespace casebook {

using platform::store;
using namespace SaveDataStrings;

void SavePlayTime::load(int slot) {
    hour_ = store().getInt(getPlayTimeHourString(slot));
    minute_ = store().getInt(getPlayTimeMinuteString(slot));
    second_ = store().getInt(getPlayTimeSecondString(slot));
}

void SavePlayTime::save(std::chrono::seconds span, int slot) {
    using namespace std::chrono;
    const hh_mm_ss added(std::max(span, 0s));
    Debug::Log("Add PlayTime !! -> Hour [{}] Minute [{}] Second [{}]", added.hours().count(), added.minutes().count(),
               added.seconds().count());

    // Summed as one duration and split again, so that carries come out right: 1:59:50 plus 15 s
    // gives 2:00:05. Minutes beyond 59 set through `dbgForceSave` are carried into the hours here
    // too.
    const hh_mm_ss total(hours(hour_) + minutes(minute_) + seconds(second_) + added.to_duration());
    write(slot, int(total.hours().count()), int(total.minutes().count()), int(total.seconds().count()));
    // `write` has already updated the members, so this logs the new total.
    Debug::Log("Total PlayTime !! -> Hour [{}] Minute [{}] Second [{}]", hour_, minute_, second_);
}

void SavePlayTime::write(int slot, int hour, int minute, int second) {
    hour_ = hour;
    minute_ = minute;
    second_ = second;
    store().setInt(getPlayTimeHourString(slot), hour_);
    store().setInt(getPlayTimeMinuteString(slot), minute_);
    store().setInt(getPlayTimeSecondString(slot), second_);
}

} // namespace casebook
