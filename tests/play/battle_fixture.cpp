/*
 * Writes a save that stands at a case's question board, then launches the game again and reaches
 * the battle through taps alone. The saved id picks the case to come back to, so saving comes
 * first.
 */
#include "play/battle_fixture.h"

#include "save/slots/save_mystery_env_data.h"
#include "support/game_fixture.h"

namespace casebook::test {

void BattleTest::saveAtBoard(int id, int lastFlag) {
    case_ = id;
    reportFrameState(player);
    player.startCase(id);

    const auto record = currentMystery();
    for (SaveCardData& card : record->Cards) {
        card.setOwning(true);
    }
    // Flags count from 1, so a last flag of 0 sets none.
    for (int flag = 1; flag <= lastFlag; ++flag) {
        record->setFlag(flag, true);
    }
    record->setStartState(eMainState::Question);
    record->updateAllData();
    const auto progress = SaveDataMediator::Instance()->getCurrentMysteryEnvData();
    progress->setPlayingFlg(true);
    progress->setArriveQuestionFlg(true);

    player.restart();
}

void BattleTest::enterBattle(int id) {
    constexpr int accusedFlag = 14;
    saveAtBoard(id, accusedFlag);
    comeBackToBattle();
}

void BattleTest::comeBackToBattle() {
    player.continueCase(case_);
    // Icon names count cases from 1 in three digits: id 0 gives inf001_ques_000/touch_icon.
    player.tap(format("inf{:03}_ques_000/touch_icon", case_ + 1));
    player.tap("select_window/yes");
    player.waitUntil("the battle begins", [] { return bool(findObject("main_battle")); });
}

} // namespace casebook::test
