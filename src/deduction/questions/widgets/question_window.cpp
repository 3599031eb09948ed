/*
 * Shows a question's text beside a fraction of picked over needed. The drawer and the fraction are
 * looked up below the window at the first run, which has to come before a show or an update of the
 * number. Opening sets both, and later picks redraw the fraction alone.
 */
#include "deduction/questions/widgets/question_window.h"

#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message_drawer.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/clips.h"
#include "frame/events/event_player.h"

namespace casebook {

void QuestionWindow::describe(Fields& fields) {
    fields("questionWindow", questionWindow);
}

Routine QuestionWindow::firstRun() {
    questionMessageDrawer = questionWindow->getInTree<MessageDrawer>();
    questionFraction = questionWindow->getInTree<DrawNumberFraction>();
    // The drawer stays off until a first text is drawn, so opening with a negative id before that
    // shows no text.
    questionMessageDrawer->setActive(false);
    return {};
}

void QuestionWindow::showQuestionWindow(int msg_id, int current_num, int denominator) {
    playClip(questionWindow, "q_window_in");
    if (msg_id >= 0) {
        drawQuestion(msg_id);
    }
    // Set before the update, which draws the fraction: with 1 picked of 3 the other order would
    // draw the old denominator.
    questionFraction->Denominator = denominator;
    updateQuestionSelectNumber(current_num);
}

void QuestionWindow::drawQuestion(int msg_id) {
    MessageDrawer& drawer = *questionMessageDrawer;
    drawer.setActive(true);
    if (const auto pages = drawer.getMessageInfo(msg_id); !pages.empty()) {
        const float scale = TalkSetting::Instance()->window.ScaleSize;
        // Started without waiting for it, so the caller goes on while the text is drawn.
        run(drawer.drawMessage(pages.front(), drawer.object().position(), scale, 0, eSE::Invalid, drawer.sendIconPos(),
                               true));
    }
}

void QuestionWindow::hiddenQuestionWindow() {
    playClip(questionWindow, "q_window_out");
}

Routine QuestionWindow::waitQuestionWindowAnime() const {
    return untilClipEnds(questionWindow);
}

void QuestionWindow::updateQuestionSelectNumber(int current_num) {
    questionFraction->CurrentNumerator = current_num;
    questionFraction->draw();
}

} // namespace casebook
