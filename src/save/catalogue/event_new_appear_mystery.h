#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class MysterySetting;
class SaveMysteryEnvData;
class SLMysterySelect;

/// Opens the case list by showing what has changed since the last visit: a case solved, a better rank, a new case. Of
/// each kind it shows only the first. Then it starts the screen's music.
class EventNewAppearMystery final : public EventItemBase {
public:
    /// Announces a case that has appeared or been unlocked.
    int MessageID = -1;
    Handle<SLMysterySelect> ScrollList;

    SESetting ClearSE{true, eSE::SE_022_UnLock};
    SESetting AppearSE{true, eSE::SE_038_};
    SESetting RankAppearSE{true, eSE::SE_022_UnLock};
    SESetting RankUpdateOutSE{true, eSE::SE_022_UnLock};
    SESetting RankUpdateInSE{true, eSE::SE_022_UnLock};

    // Each wait comes before the thing that it is named for.
    float RankUpdateOutAnimeWaitTime = 1;
    float RankUpdateInAnimeWaitTime = 1;
    float ClearAnimeWaitTime = 1;
    float AppearAnimeWaitTime = 1;
    /// Only after a clear that brings no new case.
    float BGMPlayWaitTime = 0.5f;
    float ScrollTime = 0.5f;

    eBGM StartBGM = eBGM::Invalid;
    bool BGM_Loop = true;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    Routine stampAsSolved(std::shared_ptr<SaveMysteryEnvData> progress);
    Routine raiseSelectedRank();
    Routine announce(Handle<MysterySetting> entry);
    void startMusic() const;

    Handle<MysterySetting> findEntry(const std::function<bool(const MysterySetting&)>& isWanted) const;
    Handle<MysterySetting> entryOf(const SaveMysteryEnvData& progress) const;
};

} // namespace casebook
