/*
 * Builds the rows that make questions appear, unlock them and raise their level, one at a time or
 * all together. The work is done by the TermsChecker found in mysteryFound or setUp, and without
 * one the pages have no rows. The switches for all questions are members of the page, so they show
 * what was pressed here and not what the questions hold.
 */
#include "debug/pages/question_pages.h"

#include "deduction/board/terms_checker.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {

void DebugMenuQuestion::mysteryFound() {
    checker_ = TermsChecker::find();
}

TablePage::Rows DebugMenuQuestion::rowsOf(SaveDataMediator&) {
    if (!checker_ || mysteryData_->Questions.empty()) {
        return {};
    }
    // The rows below refer to this element, so they must not be pressed after a change that
    // reallocates Questions.
    SaveQuestionData& question = mysteryData_->Questions[index_];
    return {
        Row::picker(question.Name, index_, mysteryData_->Questions.size()),
        clearRow(question),
        Row::offOn("Appear    : ", question.IsAppear).then([&] { checker_->debugApearQuestion(question.Name); }),
        Row::offOn("Lock      : ", question.IsLock).then([&] { checker_->debugUnLockQuestion(question.Name); }),
        Row::sides("LvUp").onPress([&] { checker_->debugLvUpQuestion(question.Name); }),
    };
}

Row DebugMenuQuestion::clearRow(SaveQuestionData& question) {
    // The switches may be fewer than the questions: with three of them, indexes 0 to 2 get a real
    // switch and index 3 a fixed text.
    if (index_ >= std::ssize(isClear_)) {
        return Row::sides("Clear     : False");
    }
    return Row::offOn("Clear     : ", isClear_[index_]).then([&] {
        checker_->debugApearQuestion(question.Name);
        checker_->debugUnLockQuestion(question.Name);
        checker_->debugLvUpQuestion(question.Name);
        question.IsAppear = question.IsLock = isClear_[index_];
    });
}

Routine DebugMenuAllQuestion::setUp() {
    // Without a mediator checker_ stays unset, which leaves the page empty.
    if (SaveDataMediator::isInstance()) {
        checker_ = TermsChecker::find();
    }
    return {};
}

TablePage::Rows DebugMenuAllQuestion::rows() {
    if (!checker_) {
        return {};
    }
    const auto clearAll = [this] {
        checker_->debugAllApearQuestion();
        checker_->debugAllUnLockQuestion();
        checker_->debugAllLvUpQuestion();
        // Clearing all includes appearing and unlocking, so those two switches are moved to the
        // same position.
        isAllAppear_ = isAllUnLock_ = isAllClear_;
    };
    return {
        Row::offOn("AllClear  : ", isAllClear_).then(clearAll),
        Row::offOn("AllAppear : ", isAllAppear_).then([this] { checker_->debugAllApearQuestion(); }),
        Row::offOn("AllUnLock : ", isAllUnLock_).then([this] { checker_->debugAllUnLockQuestion(); }),
        Row::sides("AllLvUp").onPress([this] { checker_->debugAllLvUpQuestion(); }),
    };
}

} // namespace casebook
