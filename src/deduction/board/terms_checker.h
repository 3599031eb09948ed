#pragma once

#include "frame/events/flags/flag_conditions.h"

namespace casebook {

/// What clears a question at one level, and what raises it to the next.
struct TermsQuestionLvParam {
    std::vector<FlagParam> UnLock;
    std::vector<FlagParam> LevelUp;

    void describe(Fields& fields);

    // Plain tests of all entries, which an empty list passes.
    bool isUnLock() const { return isApply(UnLock); }
    bool isLevelUp() const { return isApply(LevelUp); }
    static bool isApply(const std::vector<FlagParam>& flags) { return FlagChecker::isApply(flags); }
};

/// The terms of one node of the board.
struct TermsQuestion {
    /// The node's object name.
    std::string Name;
    std::vector<FlagParam> TermsAppear;
    /// By level.
    std::vector<TermsQuestionLvParam> TermsParam;

    void describe(Fields& fields);
};

/// Tells from a case's flags, as they are now, when the nodes of its board appear, are cleared and level up. All is
/// false for a node or a level that it has no entry for.
class TermsChecker final : public Component {
public:
    std::vector<TermsQuestion> Questions;

    /// That of the selected mystery, whose object is named like "main001_terms_checker". Empty while it is not loaded.
    static Handle<TermsChecker> find();

    void describe(Fields& fields) override;

    /// True without terms.
    bool isAppearQuestion(std::string_view quesName) const;
    /// True without terms.
    bool isUnLockQuestion(std::string_view quesName, int lv) const;
    /// False without terms.
    bool isLvUpQuestion(std::string_view quesName, int lv) const;
    static bool isQuestionFlgApply(const std::vector<FlagParam>& flags) { return FlagChecker::isApply(flags); }

    // These set the flags that the terms ask for, at the first two levels. They work only in a debug build.
    void debugApearQuestion(std::string_view key) const;
    void debugUnLockQuestion(std::string_view key) const;
    void debugLvUpQuestion(std::string_view key) const;
    void debugAllApearQuestion() const;
    void debugAllUnLockQuestion() const;
    void debugAllLvUpQuestion() const;

private:
    void created() override;

    const TermsQuestion* termsOf(std::string_view name) const;
    const TermsQuestionLvParam* termsOf(std::string_view name, int level) const;
    void fulfilFirstLevels(std::string_view name, std::vector<FlagParam> TermsQuestionLvParam::* terms) const;
};

/// Sets the running case's question records to what the terms say, once, and destroys its object. Unlike the board's
/// update it also hides and locks, and it leaves the nodes alone.
class QuestionSaveDataUpdate final : public Component {
    Routine firstRun() override;
};

} // namespace casebook
