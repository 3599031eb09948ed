#pragma once

#include "dialogue/messages/message.h"
#include "dialogue/talk/battle/arrow_params.h"
#include "dialogue/talk/battle/talk_one_arrow.h"
#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {

/// The words that the two sides throw at each other: up to three arrows a side are readied, and then fly together.
class TalkArrows final : public Component {
public:
    /// The player's side stands on the left.
    enum class eTeam { Player, Criminal, Num };
    enum class eArrowNumber { First, Second, Third, Num };

    /// A talker that is hit, and how it takes that.
    struct Victim {
        TalkParam::eTalkPosition pos;
        PosingTable reaction;
    };

    struct Attack {
        eTeam team = eTeam::Player;
        TalkParam::eArrowDamageType dmgType = TalkParam::eArrowDamageType::Invalid;
        std::vector<Victim> victims;
        TalkParam::eHeartType heartType = TalkParam::eHeartType::Invalid;
        int addFigureState = 0;
    };

    /// One arrow's share in an attack.
    struct HittingParameter : Attack {
        /// The number of arrows that fly.
        int hitCnt = 0;
        TalkOneArrow arrow;
    };

    using PlayHittingDelegate = Routine (TalkArrows::*)(HittingParameter);

    Handle<SceneObject> FirstArrowPlayer;
    Handle<SceneObject> SecondArrowPlayer;
    Handle<SceneObject> ThirdArrowPlayer;
    Handle<SceneObject> FirstArrowCriminal;
    Handle<SceneObject> SecondArrowCriminal;
    Handle<SceneObject> ThirdArrowCriminal;
    ArrowReadySetParam ReadySetParam;
    ArrowAttackParam AttackParam;
    ArrowHitParam HitParam;
    /// Seconds from the last hit to the damage that it does to the heart face.
    float WaitHeartBreakTiming = 0.5f;

    void describe(Fields& fields) override;

    /// Readies an arrow for that message and for each of the two after it, if they exist.
    void playReadySetEvent(eTeam team, int msg_id);
    /// Lets the team's readied arrows fly, and ends when all of them have gone.
    Routine playAttackEvent(Attack attack);
    void resetAll();

    Routine playAnimAttack(TalkOneArrow arrow, float wait_time, std::string suffix, PlayHittingDelegate dele,
                           HittingParameter param);
    /// The first arrow makes the victims react, and the last one damages the heart face.
    Routine hitFirstArrow(HittingParameter param);
    Routine hitChainArrow(HittingParameter param);
    Routine hitLastArrow(HittingParameter param);
    void commonArrow(const HittingParameter& param) const;
    Routine finishArrow(HittingParameter param);

    void playEvent(std::string_view suffix, eTeam team, eArrowNumber type) { arrow(team, type).play(suffix); }
    void setMessage(eTeam team, eArrowNumber type, const Message& message);
    void setShow(bool show, eTeam team, eArrowNumber type) { arrow(team, type).setShow(show); }
    void setShowTeam(bool show, eTeam team);
    void setShowAll(bool show);

    /// Whether an attack runs.
    bool isPlaying() const { return bPlaying; }
    bool isPlaying(eTeam team, eArrowNumber type) const { return arrow(team, type).isPlaying(); }
    bool isPlayingTeam(eTeam team) const;
    /// Also true while arrows are being readied.
    bool isPlayingAll() const { return bPlaying || isPlayingTeam(eTeam::Player) || isPlayingTeam(eTeam::Criminal); }
    bool isStackArrowType(eTeam team, eArrowNumber type) const { return static_cast<int>(type) < side(team).stackCnt; }

private:
    struct Side {
        std::array<TalkOneArrow, static_cast<size_t>(eArrowNumber::Num)> arrows;
        /// How many are readied.
        int stackCnt = 0;
    };

    void created() override;
    void disabled() override;

    TalkOneArrow findArrow(const Handle<SceneObject>& res) const;
    bool readyOne(eTeam team, const Message& message);
    Routine landLastBlow(HittingParameter param);

    Side& side(eTeam team) { return sides_.at(static_cast<size_t>(team)); }
    const Side& side(eTeam team) const { return sides_.at(static_cast<size_t>(team)); }
    const TalkOneArrow& arrow(eTeam team, eArrowNumber type) const {
        return side(team).arrows.at(static_cast<size_t>(type));
    }

    std::array<Side, static_cast<size_t>(eTeam::Num)> sides_;
    bool bPlaying = false;
    platform::FontRef commonFont_;
    platform::MaterialRef commonMat_;
};

} // namespace casebook
