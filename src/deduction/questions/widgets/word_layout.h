#pragma once

#include "dialogue/messages/message.h"
#include "platform/controls/control_handler.h"

#include <span>

namespace platform {
class Toggle;
}

namespace casebook {

class SimpleMessageDraw;

/// One entry for each of the lines that a question can offer.
using WordMarks = std::array<bool, 5>;

/// One word that the player can mark.
struct SelectAnswerOneLine {
    /// Has the states "Unselect", which is its first, and "Select".
    Handle<platform::Toggle> Toggle;
    Handle<SimpleMessageDraw> Message;
    Vec3 startPos{0};

    SceneObject& object() const;
    bool isMarked() const;
    void setTouchable(bool isTouchable) const;
};

/// The word panel's lines for one number of words: the objects "select1", "select2", ... below one node.
class SelectAnswerWordParam {
public:
    void init(SceneObject& top);

    void setDelegate(const platform::ControlHandler& handler) const;
    void setShow(bool show) const { TopNode->setActiveWithChildren(show); }
    void setShowLines(const WordMarks& show) const;
    void setStartPos() const;
    /// Unmarks every line. The handler hears of it.
    void clear() const;

    // An index counts from 0. One that the layout does not have is passed over.
    bool hasKey(int idx) const { return OneLineDic.contains(idx); }
    void updateMessage(int idx, int msg_id) const;
    bool isSelected(int idx) const { return hasKey(idx) && OneLineDic.at(idx).isMarked(); }

    int getSelectNum() const;
    /// Whether that object is a marked line.
    bool getState(const SceneObject& select_obj) const;
    std::optional<Message> getMessageInfo() const;

    /// Keeps the marks within the number after that line has changed. A single mark moves; of more, the last one shuts
    /// the other lines until one is taken back.
    void updateLines(const SceneObject& select_obj, int need_select_num) const;

    /// Moves the marked lines to a position in the world.
    void moveTo(Vec3 destination, float duration) const;
    bool isMoving() const;

private:
    Handle<SceneObject> TopNode;
    std::map<int, SelectAnswerOneLine> OneLineDic;
};

} // namespace casebook
