/*
 * Reports the collected percentage and the card counts of the current case as inked lines of text.
 * The card range comes from a scene of its own, so report() starts reloadCard() when the selected
 * case changes and shows "Reload" while `bReload` is set.
 */
#include "debug/overlays/debug_evaluation_param.h"

#include "debug/debug_text.h"
#include "deduction/evaluation/evaluation_judge.h"
#include "frame/scenes/load_level_wrap.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

std::string line(std::string_view label, const auto& value, std::string_view labelInk = ink::notable) {
    return format("{}{}{}{}\n", labelInk, label, ink::plain, debugText(value));
}

} // namespace

void DebugEvaluationParam::setSpriteCharaSize(float size) const {
    if (Sprite) {
        Sprite->setCharacterSize(size);
    }
}

Routine DebugEvaluationParam::reloadCard(int new_mystery_id) {
    bReload = true;
    // Ids count from 0 and scene numbers from 1, padded to three digits: id 4 reads the scene
    // "judge005" and looks for "Judge005" in it.
    const std::string number = format("{:03}", new_mystery_id + 1);
    if (!platform::scenes().exists("judge" + number)) {
        co_return;
    }
    co_await LoadLevelWrap::LoadLevelAdditiveAsync("judge" + number);
    Handle<EvaluationJudgeSetting> judge;
    co_await until([&] { return judge = findComponent<EvaluationJudgeSetting>("Judge" + number); });
    MinCard = judge->MinCardNum;
    MaxCard = judge->MaxCardNum;
    // The two numbers are copied by now, so the loaded object has served its purpose.
    judge->object().destroy();
    bReload = false;
}

std::string DebugEvaluationParam::report() {
    const auto record = currentMystery();
    if (!record) {
        return "Not Found MysteryData";
    }
    // The exchange stores the new id while comparing it with the old one, so a change of case
    // starts one reload, not one per report.
    if (const int id = SaveDataMediator::Instance()->getCurrentSelectMysteryID(); id != std::exchange(mysteryID_, id)) {
        start(reloadCard(id));
    }
    if (bReload) {
        return "Reload";
    }
    const float percent = EvaluationJudgment::getCollectPercent(record->CollectNum, record->AnswerNum, false);
    std::string text = line("Collect Percent: ", percent, ink::headline);
    text += line("  Collect: ", record->CollectNum);
    text += line("  Answer: ", record->AnswerNum) + '\n';
    text += line("  MinCard: ", MinCard);
    text += line("  MaxCard: ", MaxCard);
    text += line("  NowCard: ", record->getOwningCard()) + '\n';
    return text + line("  P2Coll: ", record->Pro2Collect);
}

} // namespace casebook
