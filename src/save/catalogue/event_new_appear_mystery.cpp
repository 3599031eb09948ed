/*
 * Plays the news of the case list one after the other: a solved case, a risen rank, a new case,
 * then music. Records in the save data say what is news about clears and ranks, and the entries in
 * `ScrollList` say which case is new. Each step marks its record as shown, and the entries read
 * those same records every late frame, so the order of writes and animations decides what is on
 * screen.
 */
#include "save/catalogue/event_new_appear_mystery.h"

#include "frame/events/event_player.h"
#include "frame/settings/language.h"
#include "frame/sound/common_snd_player.h"
#include "save/catalogue/mystery_setting.h"
#include "save/save_data_mediator.h"
#include "save/save_icon.h"
#include "save/slots/save_mystery_env_data.h"
#include "ui/lists/sl_mystery_select.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

using eAnime = MysterySetting::eAnime;

// Takes the first in the slot's order, or null when no case is newly solved.
std::shared_ptr<SaveMysteryEnvData> firstNewlySolved() {
    const auto& cases = SaveDataMediator::Instance()->getCurrentSlotData().allEnvData();
    const auto found = std::ranges::find_if(cases, &SaveMysteryEnvData::IsNewClear);
    return found == cases.end() ? nullptr : *found;
}

/// A case without prerequisites is simply there.
bool isNews(const MysterySetting& entry) {
    return entry.isNewAppear() && !entry.TermsClearMysters.empty();
}

// An empty entry gives false, so callers can pass the result of a failed search straight in.
bool showsRank(const Handle<MysterySetting>& entry) {
    return PackageParam::getCurrentPackage() == ePackage::Worldwide && entry && entry->IsShowRank;
}

} // namespace

void EventNewAppearMystery::describe(Fields& fields) {
    EventItemBase::describe(fields);
    fields("MessageID", MessageID)("ScrollList", ScrollList);
    fields("ClearSE", ClearSE)("AppearSE", AppearSE)("RankAppearSE", RankAppearSE);
    fields("RankUpdateOutSE", RankUpdateOutSE)("RankUpdateInSE", RankUpdateInSE);
    fields("RankUpdateOutAnimeWaitTime", RankUpdateOutAnimeWaitTime);
    fields("RankUpdateInAnimeWaitTime", RankUpdateInAnimeWaitTime);
    fields("ClearAnimeWaitTime", ClearAnimeWaitTime)("AppearAnimeWaitTime", AppearAnimeWaitTime);
    fields("BGMPlayWaitTime", BGMPlayWaitTime)("ScrollTime", ScrollTime);
    fields("StartBGM", StartBGM)("BGM_Loop", BGM_Loop);
}

Routine EventNewAppearMystery::play(Handle<SceneObject>) {
    // Everything below searches the list's items, so it has to wait for their set-up.
    co_await until([this] { return ScrollList->isFinishSetup(); });
    const auto solved = firstNewlySolved();
    if (solved) {
        co_await stampAsSolved(solved);
    }
    // Does nothing for a case just stamped with its rank, since `PrevRank` equals `Rank` by then.
    co_await raiseSelectedRank();

    const auto newCase = findEntry(isNews);
    if (newCase) {
        co_await announce(newCase);
    } else if (solved) {
        co_await waitSeconds(BGMPlayWaitTime);
    }
    startMusic();
    if (newCase) {
        // `announce` starts the scroll without awaiting it. The music begins meanwhile, and this
        // wait keeps the command open for as long as the scroll was told to take.
        co_await waitSeconds(ScrollTime);
    }
}

Routine EventNewAppearMystery::stampAsSolved(std::shared_ptr<SaveMysteryEnvData> progress) {
    const auto entry = entryOf(*progress);
    co_await waitSeconds(ClearAnimeWaitTime);
    // Must come before the animation: the entry hides its solved mark in each late frame while
    // `IsNewClear` is set. It also comes before the test for an entry, so that a case missing from
    // the list is not found again next time.
    progress->setNewClearFlg(false);
    if (!entry) {
        co_return;
    }
    ClearSE.play();
    // Not awaited, so that the rank can come in at the same time. The wait further down catches up
    // with it.
    run(entry->playClearAnimation());
    if (showsRank(entry)) {
        // Set first, so that the entry's late frame shows the same icon as the animation and not
        // an earlier rank's.
        progress->setPrevRank(progress->Rank, true);
        RankAppearSE.play();
        co_await run(entry->playRankAnimation(eAnime::RankIn, progress->Rank));
    }
    co_await until([&] { return !entry->isPlayingClearAnime(); });
    SaveIcon::Instance()->showForce();
}

Routine EventNewAppearMystery::raiseSelectedRank() {
    const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    // Only a strict rise counts. From C to AA, the C icon goes out and then the AA icon comes in;
    // an equal or lower rank plays nothing.
    const bool hasRisen = progress && progress->IsClear && progress->PrevRank < progress->Rank;
    const auto entry = hasRisen ? entryOf(*progress) : nullptr;
    if (!showsRank(entry)) {
        co_return;
    }
    co_await waitSeconds(RankUpdateOutAnimeWaitTime);
    RankUpdateOutSE.play();
    co_await run(entry->playRankAnimation(eAnime::RankOut, progress->PrevRank));
    co_await waitSeconds(RankUpdateInAnimeWaitTime);
    RankUpdateInSE.play();
    co_await run(entry->playRankAnimation(eAnime::RankIn, progress->Rank));
    // Written only after both animations. Until then the entry keeps the old icon hidden through
    // its `retiredRank_`.
    progress->setPrevRank(progress->Rank, true);
    SaveIcon::Instance()->showForce();
}

Routine EventNewAppearMystery::announce(Handle<MysterySetting> entry) {
    co_await waitSeconds(AppearAnimeWaitTime);
    AppearSE.play();
    co_await run(SystemWindow::Instance()->draw(MessageID));
    ScrollList->scrollToItem(ScrollList->searchItem(entry->object()), ScrollTime);
}

// Leaves music that is already playing alone, and `Invalid` means that none is to be started.
void EventNewAppearMystery::startMusic() const {
    const auto sound = CommonSndPlayer::Instance();
    if (StartBGM != eBGM::Invalid && !sound->isPlaying(eAudio::BGM)) {
        sound->playBGM(StartBGM, int(eBGMAudio::One), BGM_Loop, false, 0, 1, 0);
    }
}

Handle<MysterySetting>
EventNewAppearMystery::findEntry(const std::function<bool(const MysterySetting&)>& isWanted) const {
    // Goes in list order and passes over items without a `MysterySetting`. The handle is empty
    // when nothing matches.
    for (int index = 0; index < ScrollList->getCount(); ++index) {
        if (const auto entry = ScrollList->getItem(index)->object().get<MysterySetting>(); entry && isWanted(*entry)) {
            return entry;
        }
    }
    return {};
}

Handle<MysterySetting> EventNewAppearMystery::entryOf(const SaveMysteryEnvData& progress) const {
    return findEntry([&](const MysterySetting& entry) { return entry.getMysteryID() == progress.getID(); });
}

} // namespace casebook
