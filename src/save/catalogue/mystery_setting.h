#pragma once

#include "frame/events/event_item_base.h"
#include "save/slots/rank.h"

#include <array>

namespace platform {
class SpriteText;
}

namespace casebook {

class MessageResourceSetter;
class SaveDataMediator;
class SaveMysteryEnvData;

/// One entry of the case list. Its object's name ends in the case's id plus one, in three digits.
///
/// Its set-up decides, once a visit, whether the case is listed and whether it is locked. It finds its texts and
/// markers among its children by name, and does without those that are missing.
class MysterySetting final : public MainObjBase {
public:
    enum class eText { Title, File, PlayTime, Client, Max };
    enum class eAnime { RankIn, RankOut };

    /// The cases that must be solved first. Until then a pack's case is locked, and any other is not listed.
    std::vector<int> TermsClearMysters;
    Handle<MessageResourceSetter> Resource;
    bool IsShowRank = true;

    void describe(Fields& fields) override;
    void afterReading() override;
    Routine onStart() override;

    int getMysteryID() const { return mysteryID_; }
    bool isAppear() const { return isAppear_; }
    bool isLock() const { return !bUnLock_; }
    bool isPlaying() const { return isPlaying_; }
    bool isSolution() const { return isSolution_; }
    /// Whether it has appeared or been unlocked on this very visit.
    bool isNewAppear() const { return isNewAppear_; }

    bool isCompleteTermsClearMysterys(const SaveDataMediator& mediator, int slot) const;
    bool isPackMystery() const;
    bool judgeShowRank() const;

    void setSolution(bool flag, bool isSave);
    void setAppear(bool flag, bool isSave);
    void setPlaying(bool flag, bool isSave);

    /// Shows this case's message of the series that begins after `base`.
    void setMessage(platform::SpriteText& text, int base) const;
    void showLockObj(bool show) const;
    void setShowSolutionObj(bool show) const;
    void showRank(eRank rank, bool show) const;

    Routine playClearAnimation();
    bool isPlayingClearAnime() const;
    Routine playRankAnimation(eAnime type, eRank rank);

private:
    void created() override;
    void enabled() override;
    void lateFrame() override;

    void fillTexts() const;
    void decideFromProgress();
    void showMarkers() const;
    Handle<SceneObject> rankIcon(eRank rank) const;

    int mysteryID_ = -1;
    std::shared_ptr<SaveMysteryEnvData> envData_;

    Handle<SceneObject> solutionObj_;
    Handle<SceneObject> playingObj_;
    Handle<SceneObject> newIcon_;
    Handle<SceneObject> lockObj_;
    /// From rank C up.
    std::array<Handle<SceneObject>, 4> rankIcons_;
    /// The rank that has made way for a better one, which the progress word still names for a moment.
    eRank retiredRank_ = eRank::Invalid;

    bool isAppear_ = false;
    bool isSolution_ = false;
    bool isPlaying_ = false;
    bool isNewAppear_ = false;
    bool isNewIcon_ = true;
    bool bUnLock_ = true;
};

} // namespace casebook
