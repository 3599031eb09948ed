#pragma once

#include "play/players/detective.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook::test {

/// The shipped game, with a way straight to a case's battle.
class BattleTest : public GameTest {
protected:
    /// Saves that case at its board, with every card and the flags up to that one, and launches the game again.
    void saveAtBoard(int id, int lastFlag);
    /// Saves that case as it stands after the right accusation, and continues it up to the battle's first page.
    void enterBattle(int id);
    /// From a launch or the title, by way of the board.
    void comeBackToBattle();

    static int heartHits() { return static_cast<int>(currentMystery()->HeartState); }
    /// The right answers, and all that were counted.
    static std::pair<int, int> score() { return {currentMystery()->CollectNum, currentMystery()->AnswerNum}; }

private:
    int case_ = 0;
};

} // namespace casebook::test
