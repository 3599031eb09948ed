/*
 * Turns a case's save record into the texts and markers of its list entry. `created` takes the id
 * from the object's name and finds the markers, then `onStart` fills the texts and decides once
 * what is new, listed and locked. From then on each late frame sets the markers again, partly from
 * those decisions and partly from the live record, so a change to the record shows without a call
 * to the entry. The clear and rank animations work on the same markers and must agree with that
 * refresh.
 */
#include "save/catalogue/mystery_setting.h"

#include "dialogue/messages/message_resource.h"
#include "frame/authoring_text.h"
#include "frame/clips.h"
#include "frame/object_names.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/children.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

#include <algorithm>

namespace casebook {
namespace {

using platform::SpriteText;

struct NamedText {
    std::string_view object;
    int message;
};

/// By `eText`. Each case has its own message, counted on from these.
constexpr NamedText caseTexts[] = {{"title", 2000}, {"file", 1000}, {"number03", 6000}, {"client_name", 3220}};
// These numbers are used as they stand, the same for every case.
constexpr NamedText captions[] = {{"client", 3021}, {"standard", 3001}, {"situation3", 3003}};

// With three digits, "case_012" gives 12. A name shorter than `digits` gives nothing.
std::optional<int> numberAtEnd(std::string_view name, size_t digits) {
    return name.size() < digits ? std::nullopt : authoring::toInt(name.substr(name.size() - digits));
}

// Runs every frame for most markers, so it acts only on a change. A missing marker is passed over.
void showMarker(const Handle<SceneObject>& marker, bool isShown) {
    if (marker && marker->isActiveSelf() != isShown) {
        marker->setActiveWithChildren(isShown);
    }
}

} // namespace

void MysterySetting::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("TermsClearMysters", TermsClearMysters)("Resource", Resource)("IsShowRank", IsShowRank);
}

// Refuses a bad name while content is read, since the id has no other source.
void MysterySetting::afterReading() {
    if (!numberAtEnd(name(), 3)) {
        throw ContentError(format("the name of the case entry \"{}\" must end in three digits", name()));
    }
}

void MysterySetting::created() {
    // Holds the set-up open until `letgo` in `onStart`. Late frames leave the markers alone until
    // it is finished.
    pleaseWait();
    // A name ending in "001" gives id 0, and "012" gives 11.
    mysteryID_ = numberAtEnd(name(), 3).value_or(0) - 1;
    solutionObj_ = object().child("situation2");
    playingObj_ = object().child("situation3");
    newIcon_ = object().child("new_case");
    lockObj_ = object().child("lock");
    for (const auto& child : object().children()) {
        const std::optional<int> place = numberAtEnd(child->name(), 1);
        // The last digit is the slot, with 0 for rank C. Digits from 4 up have no slot and are
        // ignored.
        if (isNamedWith(*child, "clear_rank") && place && *place < std::ssize(rankIcons_)) {
            rankIcons_[*place] = child;
        }
    }
}

// The refresh touches only the icon of `PrevRank`, so the others have to start hidden.
void MysterySetting::enabled() {
    for (const auto& icon : rankIcons_) {
        showMarker(icon, false);
    }
}

Routine MysterySetting::onStart() {
    fillTexts();
    envData_ = SaveDataMediator::Instance()->getCurrentSlotData().getMysteryEnvData(mysteryID_);
    // Without a record the flags keep their initial values, and lock, solved mark and rank are
    // left as they are.
    if (envData_) {
        decideFromProgress();
    }
    showMarkers();
    showMarker(object().child("title"), true);
    letgo();
    co_return;
}

void MysterySetting::lateFrame() {
    if (isFinishSetup()) {
        showMarkers();
    }
}

void MysterySetting::fillTexts() const {
    if (Resource) {
        Resource->setResource();
    }
    for (const auto& [childName, base] : caseTexts) {
        if (const auto text = platform::getOnChild<SpriteText>(object(), childName)) {
            setMessage(*text, base);
        }
    }
    // Inactive objects are included because captions also sit on markers that may be hidden, such
    // as "situation3".
    for (const auto& text : object().getAllInTree<SpriteText>(Include::Inactive)) {
        if (const auto caption = std::ranges::find(captions, text->name(), &NamedText::object);
            caption != std::end(captions)) {
            showMessage(*text, caption->message);
        }
    }
}

void MysterySetting::decideFromProgress() {
    const SaveDataMediator& mediator = *SaveDataMediator::Instance();
    const bool meetsTerms = isCompleteTermsClearMysterys(mediator, mediator.getSelectSaveSlot());
    // Has to be read before `setAppear` below stores the flag. A case that meets its terms for the
    // first time is new now, and on the next visit `IsAppear` is already set.
    isNewAppear_ = !envData_->IsAppear && meetsTerms;
    if (envData_->IsAppear && isPackMystery()) {
        bUnLock_ = meetsTerms;
        // The stored flag makes the unlocking of a listed pack case count as news just once.
        if (meetsTerms && !envData_->IsUnLock) {
            envData_->setUnLockFlg(true);
            isNewAppear_ = true;
        }
    }
    // A case that has appeared stays listed, even if its terms are not met now.
    setAppear(envData_->IsAppear || meetsTerms, true);
    isPlaying_ = envData_->IsPlaying;
    isSolution_ = envData_->IsClear;
    isNewIcon_ = !envData_->IsOncePlayed && !isSolution_ && !isPlaying_;
}

void MysterySetting::showMarkers() const {
    showMarker(newIcon_, isNewIcon_);
    showMarker(playingObj_, isPlaying_);
    if (envData_) {
        showLockObj(isLock());
        // Read from the record, unlike the two markers above, so that the mark stays away until
        // the clear has been presented.
        setShowSolutionObj(envData_->IsClear && !envData_->IsNewClear);
        // Uses `PrevRank`, not `Rank`, so a better rank stays unseen until its animation has
        // played.
        showRank(envData_->PrevRank, judgeShowRank() && envData_->PrevRank != retiredRank_);
    }
}

bool MysterySetting::isCompleteTermsClearMysterys(const SaveDataMediator& mediator, int slot) const {
    return mediator.areAllCleared(TermsClearMysters, slot);
}

bool MysterySetting::isPackMystery() const {
    return std::ranges::count(packMysteryIDs(), mysteryID_) > 0;
}

bool MysterySetting::judgeShowRank() const {
    return IsShowRank && envData_ && envData_->IsClear && !envData_->IsNewClear && envData_->PrevRank != eRank::Invalid;
}

// Without `isSave` only this entry's copy changes and the record keeps its value. The next two
// setters work alike.
void MysterySetting::setSolution(bool flag, bool isSave) {
    isSolution_ = flag;
    if (isSave && envData_) {
        envData_->setClearFlg(flag);
    }
}

void MysterySetting::setAppear(bool flag, bool isSave) {
    isAppear_ = flag;
    if (isSave && envData_) {
        envData_->setAppearFlg(flag);
    }
}

void MysterySetting::setPlaying(bool flag, bool isSave) {
    isPlaying_ = flag;
    if (isSave && envData_) {
        envData_->setPlayingFlg(flag);
    }
}

void MysterySetting::setMessage(SpriteText& text, int base) const {
    // Id 0 with base 2000 shows message 2001.
    showMessage(text, base + mysteryID_ + 1);
}

void MysterySetting::showLockObj(bool show) const {
    showMarker(lockObj_, show);
}

void MysterySetting::setShowSolutionObj(bool show) const {
    showMarker(solutionObj_, show);
}

void MysterySetting::showRank(eRank rank, bool show) const {
    showMarker(rankIcon(rank), show);
}

// A rank outside C to AA gives an empty handle, which `showMarker` ignores.
Handle<SceneObject> MysterySetting::rankIcon(eRank rank) const {
    return rank >= eRank::C && rank <= eRank::AA ? rankIcons_[int(rank) - int(eRank::C)] : nullptr;
}

Routine MysterySetting::playClearAnimation() {
    setShowSolutionObj(true);
    co_await playWholeClip(solutionObj_, "clear_in");
}

bool MysterySetting::isPlayingClearAnime() const {
    return isPlayingClip(solutionObj_);
}

Routine MysterySetting::playRankAnimation(eAnime type, eRank rank) {
    showRank(rank, true);
    if (const auto icon = rankIcon(rank)) {
        playClip(icon, type == eAnime::RankIn ? "rank_in" : "rank_out");
        // Keeps the routine going for at least a second, even when the clip is shorter.
        co_await waitSeconds(1);
        co_await untilClipEnds(icon);
    }
    if (type == eAnime::RankOut) {
        // Without this the next late frame would bring the icon back, because `PrevRank` still
        // names this rank.
        retiredRank_ = rank;
        showRank(rank, false);
    }
}

} // namespace casebook
