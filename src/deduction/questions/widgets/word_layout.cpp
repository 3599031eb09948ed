/*
 * Drives the lines of one word layout through their toggles. `init` finds the lines by object name
 * and files them under an index from 0; the other methods walk that map, so they do nothing before
 * it has run. Marks are stored nowhere else: counts and results are read from the toggle states at
 * the time of the call.
 */
#include "deduction/questions/widgets/word_layout.h"

#include "dialogue/messages/message_labels.h"
#include "platform/controls/toggle.h"
#include "platform/motion/tween.h"
#include "platform/world/box_collider.h"

#include <algorithm>

namespace casebook {
namespace {

constexpr std::string_view linePrefix = "select";

} // namespace

SceneObject& SelectAnswerOneLine::object() const {
    return Toggle->object();
}

bool SelectAnswerOneLine::isMarked() const {
    return Toggle->stateName() == "Select";
}

void SelectAnswerOneLine::setTouchable(bool isTouchable) const {
    object().get<platform::BoxCollider>()->setEnabled(isTouchable);
}

void SelectAnswerWordParam::init(SceneObject& top) {
    TopNode = top;
    for (const auto& toggle : top.getAllInTree<platform::Toggle>()) {
        const SceneObject& line = toggle->object();
        if (line.name().starts_with(linePrefix) && line.name().size() > linePrefix.size()) {
            // The character after the prefix gives the index: "select3" becomes '3' - '1' = 2.
            const int key = line.name()[linePrefix.size()] - '1';
            // The position is taken before `moveTo` can shift the line, and `setStartPos` brings
            // the line back to it.
            OneLineDic[key] = {toggle, line.getInTree<SimpleMessageDraw>(), line.localPosition()};
        }
    }
}

void SelectAnswerWordParam::setDelegate(const platform::ControlHandler& handler) const {
    for (const auto& [key, line] : OneLineDic) {
        line.Toggle->setHandler(handler);
    }
}

void SelectAnswerWordParam::setShowLines(const WordMarks& show) const {
    for (const auto& [key, line] : OneLineDic) {
        // `at` throws for an index beyond the five entries of `WordMarks`.
        line.object().setActiveWithChildren(show.at(size_t(key)));
    }
}

void SelectAnswerWordParam::setStartPos() const {
    for (const auto& [key, line] : OneLineDic) {
        line.object().setLocalPosition(line.startPos);
    }
}

void SelectAnswerWordParam::clear() const {
    for (const auto& [key, line] : OneLineDic) {
        line.Toggle->setState(0);
        // `updateLines` may have shut this line while the layout was full.
        line.setTouchable(true);
    }
}

void SelectAnswerWordParam::updateMessage(int idx, int msg_id) const {
    if (hasKey(idx)) {
        const auto word = OneLineDic.at(idx).Message;
        word->setMessageID(msg_id);
        word->drawMessage();
    }
}

int SelectAnswerWordParam::getSelectNum() const {
    return int(std::ranges::count_if(OneLineDic, [](const auto& entry) { return entry.second.isMarked(); }));
}

bool SelectAnswerWordParam::getState(const SceneObject& select_obj) const {
    return std::ranges::any_of(OneLineDic, [&](const auto& entry) {
        return &entry.second.object() == &select_obj && entry.second.isMarked();
    });
}

std::optional<Message> SelectAnswerWordParam::getMessageInfo() const {
    // The map is ordered by index, so of several marked lines the lowest one answers.
    const auto first = std::ranges::find_if(OneLineDic, [](const auto& entry) { return entry.second.isMarked(); });
    return first == OneLineDic.end() ? std::nullopt : first->second.Message->getMessageInfo();
}

void SelectAnswerWordParam::updateLines(const SceneObject& select_obj, int need_select_num) const {
    const bool isFull = getSelectNum() == need_select_num;
    for (const auto& [key, line] : OneLineDic) {
        if (need_select_num != 1) {
            line.setTouchable(line.isMarked() || !isFull);
        } else if (line.isMarked() && &line.object() != &select_obj) {
            line.Toggle->setState("Unselect");
        }
    }
}

void SelectAnswerWordParam::moveTo(Vec3 destination, float duration) const {
    for (const auto& [key, line] : OneLineDic) {
        if (line.isMarked()) {
            // This starts the motion without waiting for it; `isMoving` tells when the last line
            // has arrived.
            platform::tweenPosition(line.object(), destination, duration);
        }
    }
}

bool SelectAnswerWordParam::isMoving() const {
    return std::ranges::any_of(OneLineDic,
                               [](const auto& entry) { return platform::isTweening(entry.second.object()); });
}

} // namespace casebook
