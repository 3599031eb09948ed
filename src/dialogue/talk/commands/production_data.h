#pragma once

#include "frame/events/event_item_base.h"

namespace platform {
class ClipPlayer;
}

// The steps of a production. Their routines hold copies of what they need, and so may outlive the records.
namespace casebook {

/// What the two parts of a step have in common. A part whose target lacks its component is skipped.
struct ProductionPart {
    Handle<SceneObject> TargetObj;
    /// Seconds before the step plays.
    float WaitPlayTime = 0;
    bool UseCache = false;
    /// The next step waits for this part to end.
    bool IsWait = false;

    void describe(Fields& fields);
    Routine waitPlay() const;
};

/// A clip.
struct AnimationData : ProductionPart {
    std::string AnimeName;

    void describe(Fields& fields);

    void setup();
    void playAnime() const;
    bool isPlaying() const;
    Routine waitPlaying() const;
    void cleanup() const;

private:
    Handle<platform::ClipPlayer> anime_;
};

/// An event command.
struct EventItemData : ProductionPart {
    void setup();
    void playEvent() const;
    bool isPlaying() const { return eventItem_ && eventItem_->isPlayingEvent(); }
    Routine waitPlaying() const;
    void cleanup() const;

private:
    Handle<EventItemBase> eventItem_;
};

/// One step: a clip, a command, or both. Each is activated to be played, and deactivated by `cleanup`.
struct ProductionData {
    AnimationData AnimeData;
    EventItemData EventData;

    void describe(Fields& fields) { fields("AnimeData", AnimeData)("EventData", EventData); }

    bool isAnimeData() const { return bool(AnimeData.TargetObj); }
    bool isEventData() const { return bool(EventData.TargetObj); }

    void setup();
    bool isWaitPlay() const;
    Routine waitPlay() const;
    void play() const;
    bool isWaitPlaying() const;
    Routine waitPlaying() const;
    bool isPlaying() const { return AnimeData.isPlaying() || EventData.isPlaying(); }
    void cleanup() const;
};

} // namespace casebook
