#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// Switches objects on and off. Their children keep their own switches.
class EventSetActive final : public EventItemBase {
public:
    struct Info {
        Handle<SceneObject> Target;
        bool IsActive = false;

        void describe(Fields& fields);
        void run() const;
    };

    std::vector<Info> Targets;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
