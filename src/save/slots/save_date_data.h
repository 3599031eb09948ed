#pragma once

#include "platform/world/clock.h"

#include <string>

namespace casebook {

/// When a slot was last saved, as the texts that its panel shows. They are empty before the first save.
class SaveDateData {
public:
    void load(int slot);
    void saveDate(platform::LocalTime date, int slot);

    const std::string& getYear() const { return year_; }
    const std::string& getMonth() const { return month_; }
    const std::string& getDay() const { return day_; }
    const std::string& getHour() const { return hour_; }
    const std::string& getMinute() const { return minute_; }

private:
    std::string year_;
    std::string month_;
    std::string day_;
    std::string hour_;
    std::string minute_;
};

} // namespace casebook
