#pragma once

#include "frame/vocabulary.h"

namespace casebook {

class DrawNumberFraction;
class MessageDrawer;

/// Shows the question, and how many of the words or cards that it needs have been picked.
class QuestionWindow final : public Component {
public:
    /// Has the clips "q_window_in" and "q_window_out", and below it a `MessageDrawer` and a `DrawNumberFraction`.
    Handle<SceneObject> questionWindow;

    void describe(Fields& fields) override;

    /// Shows the message's first page. A negative id keeps the text.
    void showQuestionWindow(int msg_id, int current_num, int denominator);
    void hiddenQuestionWindow();
    Routine waitQuestionWindowAnime() const;
    void updateQuestionSelectNumber(int current_num);

private:
    Routine firstRun() override;
    void drawQuestion(int msg_id);

    Handle<MessageDrawer> questionMessageDrawer;
    Handle<DrawNumberFraction> questionFraction;
};

} // namespace casebook
