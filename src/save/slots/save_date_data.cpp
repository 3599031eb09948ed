/*
 * Splits a local time into five texts and keeps each under its own key of the slot. `saveDate`
 * passes every part through `update`, which sets the member and spares the store a write when it
 * already holds that text. `load` fills the same members from the same keys.
 */
#include "save/slots/save_date_data.h"

#include "platform/base/format.h"
#include "platform/store/current_store.h"
#include "save/words/save_data_strings.h"

namespace casebook {

using platform::store;
using namespace SaveDataStrings;

namespace {

/// Every autosave dates its slot, and most fall within the minute of the one before.
void update(std::string& part, std::string text, const std::string& key) {
    part = std::move(text);
    // `text` has been moved from by now, so the comparison and the write both use `part`.
    if (store().getString(key) != part) {
        store().setString(key, part);
    }
}

std::string twoDigits(auto number) {
    return platform::format("{:02}", number);
}

} // namespace

void SaveDateData::load(int slot) {
    year_ = store().getString(getSaveYearString(slot));
    month_ = store().getString(getSaveMonthString(slot));
    day_ = store().getString(getSaveDayString(slot));
    hour_ = store().getString(getSaveHourString(slot));
    minute_ = store().getString(getSaveMinuteString(slot));
}

void SaveDateData::saveDate(platform::LocalTime date, int slot) {
    // The whole days give the calendar date and the remainder the time of day: 14:05 leaves 14 h 5
    // min, stored as "14" and "05".
    const auto midnight = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day day(midnight);
    const std::chrono::hh_mm_ss time(date - midnight);
    update(year_, std::to_string(int(day.year())), getSaveYearString(slot));
    update(month_, twoDigits(unsigned(day.month())), getSaveMonthString(slot));
    update(day_, twoDigits(unsigned(day.day())), getSaveDayString(slot));
    update(hour_, twoDigits(time.hours().count()), getSaveHourString(slot));
    update(minute_, twoDigits(time.minutes().count()), getSaveMinuteString(slot));
}

} // namespace casebook
