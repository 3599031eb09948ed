// How the player answers questions, and what they know of both cases.

#include "play/players/detective.h"

#include "deduction/questions/question_mode_top.h"
#include "platform/controls/toggle.h"
#include "platform/graphics/text/sprite_text.h"

#include <set>

namespace casebook::test {

// Entries give a fragment of the question, its right answer and a wrong one. Lookup takes the
// first entry whose fragment occurs in the text shown, so a fragment must not also fit a question
// listed further down. A choice that starts with "card" is a card's object name, and
// Walkthrough::lacksCardsToAnswer relies on that prefix; other choices are labels of words. The
// table is static, so references to its entries and views of their texts stay valid.
const std::vector<KnownQuestion>& knownQuestions() {
    static const std::vector<KnownQuestion> questions{
        {"the thief get in", {"Invited to tea"}, {"By the window"}},
        {"the clock is lying", {"card001_evi_001"}, {"card001_evi_003"}},
        {"When was the bird taken", {"After nine"}, {"Before eight"}},
        {"TWO things", {"A key", "A way with clocks"}, {"A key", "A ladder"}},
        {"Who took", {"card001_sus_003"}, {"card001_sus_001"}},
        {"wrong with his alibi", {"The wrong hour"}, {"A twin brother"}},
        {"it was not Posy", {"card001_evi_004"}, {"card001_evi_003"}},
        {"know too much", {"Her eyes"}, {"Her price"}},
        {"TWO cards prove", {"card001_tes_003_01", "card001_evi_005"}, {"card001_evi_002", "card001_evi_005"}},

        {"Where is Gerald", {"card002_evi_003"}, {"card002_vic_001"}},
        {"the stool say", {"Very short"}, {"Very musical"}},
        {"drop in the pantry", {"card002_evi_005"}, {"card002_evi_003"}},
        {"Who kidnapped", {"card002_sus_002"}, {"card002_sus_001"}},
        {"not Otto", {"He needs no stool"}, {"He hates bread"}},
        {"puts her in the pantry", {"card002_evi_005"}, {"card002_evi_004"}},
    };
    return questions;
}

namespace {

// Reads the choice back from the screen: the label of each toggle in the state "Select". The word
// panel must exist, since the result of the search is used unchecked.
Answer markedWords() {
    Answer words;
    for (const auto& line : findObject("word_panel")->getAllInTree<platform::Toggle>()) {
        if (line->stateName() == "Select") {
            words.push_back(line->object().getInTree<platform::SpriteText>()->text());
        }
    }
    return words;
}

} // namespace

void Detective::readUntilAsked() {
    readUntil("a question is asked", [this] { return isAsked(); });
}

// The match is case-sensitive and may lie anywhere in the window's text. A question that is not in
// the table ends the play with its text in the message.
const KnownQuestion& Detective::askedQuestion() {
    const std::string text = findObject("question_window")->getInTree<platform::SpriteText>()->text();
    for (const KnownQuestion& question : knownQuestions()) {
        if (text.find(question.text) != std::string::npos) {
            return question;
        }
    }
    giveUp(format("The player cannot answer \"{}\"", text));
}

// Taps only the difference between what is selected and what is wanted, because a tap on a
// selected choice would deselect it. With "A key" and "A ladder" selected and "A key" and "A way
// with clocks" wanted, it taps "A ladder", then "A way with clocks", and leaves "A key" alone.
void Detective::choose(const Answer& answer) {
    const auto questions = QuestionModeTop::instance();
    const bool areCards = questions->isShowingCardSelectList();
    // A copy from before the first tap, so that both passes compare with the same selection.
    const Answer kept = areCards ? questions->getCardSelectList() : markedWords();
    const auto toggleUnlessIn = [&](const Answer& choices, const Answer& others) {
        for (const std::string& choice : choices) {
            if (std::ranges::find(others, choice) != others.end()) {
                continue;
            }
            if (areCards) {
                scrollTo(choice);
            }
            tap(areCards ? Target(choice) : Target::labelled(choice));
        }
    };
    // Unwanted choices go first, so the selection never grows beyond the larger of the old and the
    // new one.
    toggleUnlessIn(kept, answer);
    toggleUnlessIn(answer, kept);
}

void Detective::answer(const Answer& answer) {
    readUntilAsked();
    choose(answer);
    tap("decide");
    // Without this wait, a caller that looks for the next question could still find this one.
    waitUntil("the question closes", [this] { return !isAsked(); });
}

// With Misses::One, a question is answered wrongly the first time it appears and rightly from then
// on: insert reports true only for a text not yet in the set. Otherwise nothing is recorded and
// the right answer is given at once.
void Detective::winBattle(Misses misses) {
    const auto isOver = [] { return !findObject("main_battle"); };
    std::set<std::string_view> tried;
    // The battle counts as over whenever its object is absent, which is also so before it begins.
    // Without this wait the loop would return at once.
    readUntil("the battle has begun", [&] { return !isOver(); });
    while (true) {
        readUntil("a question is asked, or the battle is over", [&] { return isAsked() || isOver(); });
        if (isOver()) {
            return;
        }
        const KnownQuestion& asked = askedQuestion();
        answer(misses == Misses::One && tried.insert(asked.text).second ? asked.wrong : asked.right);
    }
}

} // namespace casebook::test
