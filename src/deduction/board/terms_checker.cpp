/*
 * Answers whether a board question appears, is cleared or levels up by testing lists of flag
 * conditions found by the question's name and level. The queries and the debug methods share the
 * two `termsOf` lookups, whose null for an unknown name or level becomes false in a query and a
 * no-op in a debug method. `QuestionSaveDataUpdate` waits for the mystery and its checker, passes
 * the saved records through `refresh` in one go, and then destroys its object.
 */
#include "deduction/board/terms_checker.h"

#include "frame/log/debug.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

#include <algorithm>

namespace casebook {
namespace {

bool mayForceTerms() {
    if (!Debug::isDebugBuild()) {
        Debug::LogError("Not Debug Build");
        return false;
    }
    return true;
}

// The order matters: the level-up is tested at the present level, the lock afterwards at the level
// that `setLevel` leaves. A record at level 0 whose `LevelUp` terms hold goes to 1, and is then
// locked or not by the terms of level 1. One call raises a record by one level at most.
void refresh(SaveQuestionData& record, const TermsChecker& checker) {
    record.setAppear(checker.isAppearQuestion(record.Name));
    if (checker.isLvUpQuestion(record.Name, record.Level)) {
        record.setLevel(record.Level + 1);
    }
    record.setLock(!checker.isUnLockQuestion(record.Name, record.Level));
}

} // namespace

void TermsQuestionLvParam::describe(Fields& fields) {
    fields("UnLock", UnLock)("LevelUp", LevelUp);
}

void TermsQuestion::describe(Fields& fields) {
    fields("Name", Name)("TermsAppear", TermsAppear)("TermsParam", TermsParam);
}

Handle<TermsChecker> TermsChecker::find() {
    const int id = SaveDataMediator::Instance()->getCurrentSelectMysteryID();
    // The id counts from zero and the object names from one, padded to three digits: id 11 looks
    // for "main012_terms_checker".
    return findComponent<TermsChecker>(format("main{:03}_terms_checker", id + 1));
}

void TermsChecker::describe(Fields& fields) {
    fields("Questions", Questions);
}

void TermsChecker::created() {
    if (Questions.empty()) {
        Debug::LogError("Questions NULL Please set up TermsSetting");
    }
}

// With duplicate names the first entry wins. The result points into `Questions`, so it must not be
// kept across a change to that vector.
const TermsQuestion* TermsChecker::termsOf(std::string_view name) const {
    const auto found = std::ranges::find(Questions, name, &TermsQuestion::Name);
    return found == Questions.end() ? nullptr : &*found;
}

const TermsQuestionLvParam* TermsChecker::termsOf(std::string_view name, int level) const {
    const TermsQuestion* question = termsOf(name);
    // With two entries in `TermsParam`, levels 0 and 1 pass, while -1 and 2 give null.
    const bool hasLevel = question && level >= 0 && level < std::ssize(question->TermsParam);
    return hasLevel ? &question->TermsParam[level] : nullptr;
}

bool TermsChecker::isAppearQuestion(std::string_view quesName) const {
    const auto* terms = termsOf(quesName);
    return terms && isQuestionFlgApply(terms->TermsAppear);
}

bool TermsChecker::isUnLockQuestion(std::string_view quesName, int lv) const {
    const auto* terms = termsOf(quesName, lv);
    return terms && terms->isUnLock();
}

bool TermsChecker::isLvUpQuestion(std::string_view quesName, int lv) const {
    const auto* terms = termsOf(quesName, lv);
    // An empty list would pass `isLevelUp`, so without the test for emptiness a question that has
    // no level-up terms would rise at every refresh.
    return terms && !terms->LevelUp.empty() && terms->isLevelUp();
}

void TermsChecker::debugApearQuestion(std::string_view key) const {
    if (const auto* terms = termsOf(key); mayForceTerms() && terms) {
        FlagParam::applyFlags(terms->TermsAppear);
    }
}

void TermsChecker::debugUnLockQuestion(std::string_view key) const {
    fulfilFirstLevels(key, &TermsQuestionLvParam::UnLock);
}

void TermsChecker::debugLvUpQuestion(std::string_view key) const {
    fulfilFirstLevels(key, &TermsQuestionLvParam::LevelUp);
}

// The member pointer picks the list to fulfil, `UnLock` or `LevelUp`. A question with terms for
// level 0 alone has just those applied.
void TermsChecker::fulfilFirstLevels(std::string_view name,
                                     std::vector<FlagParam> TermsQuestionLvParam::* terms) const {
    if (!mayForceTerms()) {
        return;
    }
    for (const int level : {0, 1}) {
        if (const auto* ofLevel = termsOf(name, level)) {
            FlagParam::applyFlags(ofLevel->*terms);
        }
    }
}

void TermsChecker::debugAllApearQuestion() const {
    for (const TermsQuestion& question : Questions) {
        debugApearQuestion(question.Name);
    }
}

void TermsChecker::debugAllUnLockQuestion() const {
    for (const TermsQuestion& question : Questions) {
        debugUnLockQuestion(question.Name);
    }
}

void TermsChecker::debugAllLvUpQuestion() const {
    for (const TermsQuestion& question : Questions) {
        debugLvUpQuestion(question.Name);
    }
}

Routine QuestionSaveDataUpdate::firstRun() {
    // The conditions are tested from left to right, so `isEndSetup` is not asked before there is a
    // mystery. The loop below never suspends, so the records are refreshed in a single step.
    co_await until([] { return currentMystery() && currentMystery()->isEndSetup() && TermsChecker::find(); });
    const auto checker = TermsChecker::find();
    for (SaveQuestionData& record : currentMystery()->Questions) {
        refresh(record, *checker);
    }
    object().destroy();
}

} // namespace casebook
