/*
 * Lets the player mark words on a panel that has a separate layout for each number of words.
 * Creation reads the layouts and hides them; setup shows one and brings in the decide button. Each
 * change of a line then updates the lines and the button's availability. After the decision the
 * marks are read, and hidden and endHidden take the panel away.
 */
#include "deduction/questions/widgets/select_answer_ward.h"

#include "deduction/questions/widgets/decide_button.h"
#include "frame/clips.h"
#include "platform/base/report.h"
#include "platform/controls/control.h"

namespace casebook {

using TalkParam::eSelectAnswerWord;

void SelectAnswerWard::describe(Fields& fields) {
    fields("WaitDecideTime", WaitDecideTime)("ShowCorrectTime", ShowCorrectTime);
    fields("SEStart", SEStart)("SEClickOn", SEClickOn)("SEClickOff", SEClickOff);
    fields("BunchPos", BunchPos)("BunchTime", BunchTime);
}

void SelectAnswerWard::created() {
    for (const auto& each : object().tree()) {
        // The panel's own name is left out, as it may contain "button" too and would make the
        // whole panel a layout.
        if (each->name() != name() && each->name().find("button") != std::string::npos) {
            readLayout(*each);
        }
    }
    hiddenAll();
}

void SelectAnswerWard::readLayout(SceneObject& top) {
    SelectAnswerWordParam read;
    read.init(top);
    read.setDelegate({this, &SelectAnswerWard::lineChanged});
    for (const char digit : top.name()) {
        // Digits are taken one by one, not as a number: a name with "3" is stored under 2, and one
        // with "45" under both 3 and 4.
        if (digit >= '1' && digit <= '5') {
            SelectAnswerDic[eSelectAnswerWord(digit - '1')] = read;
        }
    }
}

// Without a layout for the current number this gives an empty one, so callers need not look the
// key up themselves.
const SelectAnswerWordParam& SelectAnswerWard::layout() const {
    static const SelectAnswerWordParam none;
    return hasLayout() ? SelectAnswerDic.at(currentWordNum) : none;
}

// Opening

void SelectAnswerWard::setup(eSelectAnswerWord word_num, Handle<EventSimpleDecideButton> decide_button) {
    DecideButton = std::move(decide_button);
    DecideButton->enter();
    currentWordNum = word_num;
    if (!hasLayout()) {
        return platform::report(platform::Severity::Fault, "the word panel has no layout {}", word_num);
    }
    layout().setShow(true);
    layout().setStartPos();
    playClip(object(), "multi_select_in");
    SEStart.play();
    bSetup = true;
}

Routine SelectAnswerWard::endSetup() {
    // Until the entrance is over, changes of lines make no sound.
    co_await untilClipEnds(object());
    bSetup = false;
}

// Choosing

void SelectAnswerWard::lineChanged(platform::Control& line) {
    if (!hasLayout()) {
        return;
    }
    if (!bSetup) {
        (layout().getState(line.object()) ? SEClickOn : SEClickOff).play();
    }
    changeQuietly([&] { layout().updateLines(line.object(), currentUserSelectNum); });
    updateDecideButton();
}

// Changing a line in code could call lineChanged again, so the delegate is off for the time of the
// change.
void SelectAnswerWard::changeQuietly(const std::function<void()>& change) {
    layout().setDelegate({});
    change();
    layout().setDelegate({this, &SelectAnswerWard::lineChanged});
}

void SelectAnswerWard::updateDecideButton() const {
    setWardDecideButton(true);
}

void SelectAnswerWard::setWardDecideButton(bool isActive) const {
    if (DecideButton) {
        // The count must match exactly. With 2 words wanted, 1 or 3 marked ones keep the button
        // unavailable even if isActive is true.
        DecideButton->setCtrlState(isActive && getUserChoiceNum() == currentUserSelectNum);
    }
}

bool SelectAnswerWard::isDecideButton() const {
    return DecideButton && DecideButton->isDecide();
}

// After the decision

WordMarks SelectAnswerWard::getResult() const {
    WordMarks marks{};
    for (size_t index = 0; index < marks.size(); ++index) {
        marks[index] = layout().isSelected(int(index));
    }
    return marks;
}

void SelectAnswerWard::hiddenDecideButton() {
    // The handle is emptied first, so a second call, as from hidden after an earlier dismissal,
    // does not play the exit again.
    if (const auto button = std::exchange(DecideButton, {})) {
        button->leave();
    }
}

Routine SelectAnswerWard::bunch() {
    layout().moveTo(BunchPos, BunchTime);
    co_await until([this] { return !layout().isMoving(); });
}

void SelectAnswerWard::hidden() {
    playClip(object(), "multi_select_out");
    hiddenDecideButton();
}

Routine SelectAnswerWard::endHidden(bool clear_select_log) {
    co_await untilClipEnds(object());
    if (!hasLayout()) {
        co_return;
    }
    layout().setShow(false);
    if (clear_select_log) {
        changeQuietly([this] { layout().clear(); });
        // Comes after the clearing, because layout() finds the lines by this number.
        currentWordNum = eSelectAnswerWord::Invalid;
    }
}

void SelectAnswerWard::hiddenAll() const {
    for (const auto& [number, each] : SelectAnswerDic) {
        each.setShow(false);
    }
}

} // namespace casebook
