#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class EventQuitApplication final : public EventItemBase {
public:
    Routine play(Handle<SceneObject> target) override;
};

/// Opens a page in the system's browser.
class EventOpenURL final : public EventItemBase {
public:
    /// The game has none.
    static constexpr auto productPage = "";

    /// An empty one opens nothing.
    std::string URL = productPage;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
