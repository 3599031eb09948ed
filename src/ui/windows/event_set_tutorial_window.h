#pragma once

#include "frame/events/event_item_base.h"
#include "ui/windows/tutorial_window.h"

namespace casebook {

class EventWaitTouch;

/// Shows one tutorial page until a tap. Nothing but the title icon can be touched meanwhile.
class EventSetTutorialWindow final : public EventItemBase {
public:
    TutorialWindow::eWindowPos WindowPos = TutorialWindow::eWindowPos::Top;
    /// Off for a page that another follows, so that the body stays up.
    bool IsHiddenWindow = true;
    int MessageID = 0;
    std::vector<TutorialArrowParam> ArrowParams;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;

    void showPage(TutorialWindow& window) const;
    void hidePage(TutorialWindow& window) const;

    Handle<EventWaitTouch> waitTouchEvent_;
};

} // namespace casebook
