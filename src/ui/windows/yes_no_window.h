#pragma once

#include "frame/vocabulary.h"
#include "platform/controls/control_handler.h"
#include "platform/graphics/material.h"
#include "platform/graphics/text/font.h"

namespace platform {
class Button;
class SpriteText;
} // namespace platform

namespace casebook {

class EventAutoPlayStack;

/// A question with two buttons. Its parts are the children "text", "belt", "yes" and "no" of one object, and each
/// button carries a stack of lists.
class YesNoWindow : public Component {
public:
    enum class eBtnType { Yes, No, Max };

    /// Where the input block stands while the window asks.
    Vec3 BlockPos{0, 0, -192};

    void describe(Fields& fields) override;

    /// Whether it has found its parts.
    bool isStarted() const { return isStarted_; }

    void setMessage(int msgID);
    void setMessage(std::string text, platform::FontRef font, platform::MaterialRef material);
    void setSheetActive(bool isShown) { sheetObj_->setActiveWithChildren(isShown); }

    /// Makes these the only lists on the buttons' stacks.
    void setEvent(EventList yes, EventList no);
    void setEvent(eBtnType button, EventList list);
    void clearEvent();
    bool isPlayingStackEvent() const;

    /// Answers the buttons with these in place of their stacks.
    void setDelegate(platform::ControlHandler yes, platform::ControlHandler no);
    void resetDelegate();

    void setPrevBlockPos(Vec3 position) { prevBlockPos_ = position; }
    Vec3 getPrevBlockPos() const { return prevBlockPos_; }
    /// Moves the input block to `BlockPos`, and remembers where it was.
    void takeBlock();
    void returnBlock() const;

protected:
    /// Refuses a scene in which `body` lacks one of the parts.
    static void checkParts(const SceneObject& body);
    void findParts(const SceneObject& body);

private:
    struct Answer {
        Handle<platform::Button> button;
        Handle<EventAutoPlayStack> stack;
    };

    const Answer& answer(eBtnType button) const { return answers_.at(static_cast<size_t>(button)); }

    std::array<Answer, 2> answers_;
    Handle<platform::SpriteText> labelText_;
    Handle<SceneObject> sheetObj_;
    Vec3 prevBlockPos_{0};
    bool isStarted_ = false;
};

} // namespace casebook
