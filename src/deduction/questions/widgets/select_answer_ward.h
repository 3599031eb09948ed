#pragma once

#include "deduction/questions/widgets/word_layout.h"
#include "dialogue/talk/script/talk_param.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class EventSimpleDecideButton;

/// The panel on which the player marks words. Its object has the clips "multi_select_in" and "multi_select_out", and
/// below it a layout for each number of words: "button1" to "button5". Times are in seconds.
class SelectAnswerWard final : public Component {
public:
    /// From the decision to its result.
    float WaitDecideTime = 0.5f;
    /// How long a banner stays.
    float ShowCorrectTime = 0.5f;
    SESetting SEStart;
    SESetting SEClickOn;
    SESetting SEClickOff;
    /// Where in the world the marked words gather.
    Vec3 BunchPos{0};
    float BunchTime = 1;

    void describe(Fields& fields) override;

    /// Opens a layout with the marks that it was left with.
    void setup(TalkParam::eSelectAnswerWord word_num, Handle<EventSimpleDecideButton> decide_button);
    void updateMessage(int idx, int msg_id) const { layout().updateMessage(idx, msg_id); }
    void setUserSelectNum(int n) { currentUserSelectNum = n; }
    /// Waits for the entrance, during which marks make no sound.
    Routine endSetup();

    /// The decide button can be pressed while exactly the needed number of words is marked.
    void updateDecideButton() const;
    void setWardDecideButton(bool isActive) const;
    bool isDecideButton() const;
    void hiddenDecideButton();

    int getUserChoiceNum() const { return layout().getSelectNum(); }
    WordMarks getResult() const;
    std::optional<Message> getMessageInfo() const { return layout().getMessageInfo(); }
    void setShowSelectAnswerWord(const WordMarks& shows) const { layout().setShowLines(shows); }
    Routine bunch();

    /// Starts the exit.
    void hidden();
    /// Waits for the exit and puts the layout away. Without `clear_select_log` it stays the current one, and marked.
    Routine endHidden(bool clear_select_log);
    void hiddenAll() const;

private:
    void created() override;

    /// One without lines while there is none.
    const SelectAnswerWordParam& layout() const;
    bool hasLayout() const { return SelectAnswerDic.contains(currentWordNum); }
    void readLayout(SceneObject& top);
    void lineChanged(platform::Control& line);
    /// Keeps what `change` does to the marks from `lineChanged`.
    void changeQuietly(const std::function<void()>& change);

    Handle<EventSimpleDecideButton> DecideButton;
    std::map<TalkParam::eSelectAnswerWord, SelectAnswerWordParam> SelectAnswerDic;
    TalkParam::eSelectAnswerWord currentWordNum = TalkParam::eSelectAnswerWord::Invalid;
    int currentUserSelectNum = -1;
    bool bSetup = false;
};

} // namespace casebook
