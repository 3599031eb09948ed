#pragma once

#include "dialogue/talk/battle/talk_arrows.h"
#include "dialogue/talk/stage/stage_speech.h"

namespace casebook {

class BigArrow;
class EventSelectAnswerBase;
class SaveMysteryData;
class TalkHeartFace;

/// The battle of words: the answer arrows, and the heart face that they wear down.
class StageBattle : public StageSpeech {
public:
    /// Looked for below the stage when it is not set.
    Handle<TalkArrows> Arrows;
    /// Set by the scene only; it is never looked for.
    Handle<BigArrow> BArrow;
    /// How fast the heart beats. It lasts from one talk to the next.
    TalkParam::eHeartType heartType = TalkParam::eHeartType::Beat01;

    void describe(Fields& fields) override;

    void readySetArrows(TalkArrows::eTeam team, int msg_id) { Arrows->playReadySetEvent(team, msg_id); }
    /// Fires the team's readied arrows at the other side. Only the player's arrows reach the heart.
    void actionArrows(TalkArrows::eTeam team, TalkParam::eArrowState state, TalkParam::eHeartType heart,
                      int add_figure_state);
    bool isPlayingArrows() const { return Arrows && Arrows->isPlayingAll(); }
    void resetAllArrow();

    void readySetBigArrow(const Message& word);
    void shootBigArrowOne(Handle<BigArrow> arrow, Handle<EventSelectAnswerBase> event_base, bool success,
                          TalkParam::eHeartType heart, int add_figure_state, bool isPelkaDamageEvent,
                          bool isCriminalDamageEvent, bool isPlaySE);
    bool isPlayingBigArrow() const;

    // The heart face is that of the talker at `RightFront`. Without one these do nothing, and answer false.
    void showGargoyleAll();
    void hiddenGargoyle();
    bool isShowingGargoyle() const;
    bool isPlayingAnimGargoyle() const;
    /// Waits while the heart face plays its animation.
    Routine untilHeartFaceRests() const;
    void setGargoyleBreak(int add_figure_state);
    bool isBreakingGargoyle() const;
    void finishGargoyleBreak();
    void setHeartbeat(TalkParam::eHeartType type);

    static void addFigureState(int add_figure_state, SaveMysteryData& mystery_save_data);

private:
    Handle<TalkHeartFace> heartFace() const;
    Handle<TalkHeartFace> heartFaceOnItsPose();
};

} // namespace casebook
