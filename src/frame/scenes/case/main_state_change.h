#pragma once

#include "frame/events/screens/event_change_button_base.h"
#include "frame/scenes/case/main_state.h"

namespace casebook {

class EventSetMarkerParamID;
class MainSetting;

/// Takes the case from one main state to the next: it fades out, hides or destroys the old state, brings in the new
/// one, records the resume point, runs the new state's start and fades in. Input is blocked throughout.
class MainStateChange : public EventChangeButtonBase {
public:
    /// The name of the next state's top object.
    std::string NextState = "main_";
    /// When the old state is destroyed, this command's object goes too, at the end of the change and wherever it lives.
    bool DeleteThis = true;
    /// Fades the music out, and waits for silence before the old state goes.
    bool isStopBGM = false;
    bool SetFadeIn = true;
    /// The spot to show from now on; negative to keep the current one.
    int SubID = -1;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Waits for the case's setting root. A subclass with a first run of its own runs this from it.
    Routine bindMainSetting();
    /// Sets where the case resumes. The next save commits it.
    static void saveState(eMainState nextState, int subID);

private:
    Routine firstRun() override { return bindMainSetting(); }

    Routine coverScreen();
    Routine resetSharedObjects();
    void destroyOldState(SceneObject& top);
    Routine enter(eMainState state);
    void recordResumePoint(eMainState state) const;

    Handle<MainSetting> mainSetting;
};

/// Changes to a spot of the case, once the markers' set of look flags has been chosen for it.
class EventChangeSpotScene final : public MainStateChange {
public:
    Routine play(Handle<SceneObject> target) override;

private:
    Routine firstRun() override;

    Handle<EventSetMarkerParamID> markerParamIDEvent_;
};

/// Goes back to the state from which the option screen was opened.
class EventReturnState final : public MainStateChange {
    void created() override;
};

} // namespace casebook
