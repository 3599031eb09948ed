#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Shows a movie on the whole screen. The game stands still meanwhile.
class EventPlayMovie final : public EventItemBase {
public:
    std::string iPadFile = "iPad_size.mp4";
    std::string iPhoneFile = "iPhone_size.mp4";
    std::string iPhone5File = "iPhone_size.mp4";

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    const std::string& fileForDevice() const;
};

} // namespace casebook
