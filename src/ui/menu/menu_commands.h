#pragma once

#include "frame/scenes/case/main_state_change.h"

namespace casebook {

/// An icon of the tab menu. Its name tells where it leads: "menu_spot_icon" to "main_spot".
class EventMenuIconButton final : public MainStateChange {
public:
    void afterReading() override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

/// Opens or closes the tab menu.
class EventMenuChangeOpen final : public EventItemBase {
public:
    bool IsOpen = false;
    bool IsPlaySE = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

/// Disables the tab, or enables it; the latter only in the spot and at the questions.
class EventMenuChangeShow final : public EventItemBase {
public:
    bool IsShow = false;
    bool IsWaitAnime = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
