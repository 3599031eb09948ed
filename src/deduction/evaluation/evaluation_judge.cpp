/*
 * Works out the share of correct answers at the start of the evaluation and passes it on to two
 * receivers. `firstRun` makes sure that a case record exists, loading it if necessary, computes
 * the share from its counters, and gives it to the percentage display and to the rank command. The
 * record is released last, since the counters are read from it.
 */
#include "deduction/evaluation/evaluation_judge.h"

#include "deduction/evaluation/event_evaluation_rank.h"
#include "dialogue/messages/message_labels.h"
#include "dialogue/messages/message_resource.h"
#include "frame/log/debug.h"
#include "frame/scenes/load_level_wrap.h"
#include "frame/scenes/main_start_cache.h"
#include "frame/scenes/scene.h"
#include "save/mystery/save_mystery_data.h"
#include "save/mystery/save_mystery_data_setter.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"

#include <cmath>

namespace casebook {
namespace {

// Null if the placeholder is unset, has no cached object, or that object lacks the component, so
// callers need a single check.
template <class T>
Handle<T> behind(const Handle<MainStartCache>& placeholder) {
    const auto object = placeholder ? placeholder->getCacheObj() : nullptr;
    return object ? object->get<T>() : nullptr;
}

// Returning before the setter is done would let `firstRun` read counters that are not filled in
// yet.
Routine loadMysteryRecord() {
    const int id = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    co_await LoadLevelWrap::LoadLevelAdditiveAsync(Scene::getMainSceneName(id, eMainScenes::SaveData));
    const auto setter = findComponent<SaveMysteryDataSetter>();
    co_await until([&] { return setter->isSetup(); });
}

} // namespace

float EvaluationJudgment::getCollectPercent(int collect_num, int answer_num, bool output_debug) {
    // The highest value the counter's bits can hold: 4 bits, for example, would give 15. A counter
    // that has reached it may have missed further answers, so no share can be derived.
    constexpr int fullCounter = (1 << SaveMysteryData::AnswerUseBitNum) - 1;
    if (output_debug) {
        Debug::Log("COLLECT_PERCENT collect_num {} answer_num {}", collect_num, answer_num);
    }
    if (answer_num >= fullCounter) {
        return Unmeasurable;
    }
    // With no answers the divisor becomes 1, so 0 of 0 gives 0 instead of a division by zero.
    return static_cast<float>(collect_num) / static_cast<float>(std::max(answer_num, 1));
}

void EvaluationSetting::describe(Fields& fields) {
    fields("CollectAnswerPercentText", CollectAnswerPercentText)("PointColorCode", PointColorCode);
    fields("UnmeasurableMsgID", UnmeasurableMsgID);
}

void EvaluationSetting::setupTypeParam(float collect_percent) const {
    // `Unmeasurable` is -1 and so takes the message branch, while a share of 0 is still shown as a
    // percentage.
    if (collect_percent >= 0) {
        // Formatting alone would round 6.25 down.
        const double tenths = std::round(static_cast<double>(collect_percent) * 1000);
        CollectAnswerPercentText->drawMessageString(format("{}{:.1f}%", PointColorCode, tenths / 10));
    } else if (const auto message = MessageResource::Instance()->getMessage(UnmeasurableMsgID)) {
        CollectAnswerPercentText->drawMessageString(message->text);
    }
}

void EvaluationJudgeSetting::describe(Fields& fields) {
    fields("MinCardNum", MinCardNum)("MaxCardNum", MaxCardNum);
    fields("EvaluationSettingObj", EvaluationSettingObj)("RankEventObj", RankEventObj);
}

Routine EvaluationJudgeSetting::firstRun() {
    const auto display = behind<EvaluationSetting>(EvaluationSettingObj);
    if (!display) {
        co_return;
    }
    co_await until(&SaveDataMediator::isInstance);
    if (!currentMystery()) {
        co_await loadMysteryRecord();
    }
    const auto mediator = SaveDataMediator::Instance();
    const auto record = currentMystery();
    const float percent = EvaluationJudgment::getCollectPercent(record->CollectNum, record->AnswerNum, true);
    const auto progress = mediator->getCurrentMysteryEnvData();
    Debug::Log("FirstClearEvent = {}", !(progress && progress->IsClear));

    display->setupTypeParam(percent);
    // Has to happen before that command is played: until then its share is 0, which earns the
    // lowest rank.
    if (const auto rankCommand = behind<EventEvaluationRank>(RankEventObj)) {
        rankCommand->setCollectPercent(percent);
    }
    mediator->resetCurrentMsteryData();
}

} // namespace casebook
