/*
 * Pages the film strip by one frame per tap and keeps both buttons and the page counter in step
 * with it. The index lives in the strip's OperateFilm; a button compares it with its own end to
 * decide whether it is enabled. Set-up waits for the strip's own set-up, which is where the upper
 * limit is worked out, and until it is done play() returns at once.
 */
#include "ui/outline/ecb_scroll.h"

#include "dialogue/messages/label_text.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/controls/button.h"
#include "ui/outline/operate_film.h"

namespace casebook {
namespace {

/// The `T` on the object that a field of `owner` names. What is missing is logged.
template <class T>
Handle<T> require(const Component& owner, const Handle<SceneObject>& object, std::string_view fieldName,
                  std::string_view componentName) {
    if (!object) {
        Debug::LogError("{} NULL {}", fieldName, owner.name());
        return {};
    }
    const auto component = object->get<T>();
    if (!component) {
        Debug::LogError("{} Component NULL {}", componentName, owner.name());
    }
    return component;
}

} // namespace

void ECBScroll::describe(Fields& fields) {
    MainObjBase::describe(fields);
    fields("Button", Button)("TargetList", TargetList)("LinkObj", LinkObj);
    fields("CurrentNumberText", CurrentNumberText)("SE", SE);
}

Routine ECBScroll::firstRun() {
    film_ = require<OperateFilm>(*this, TargetList, "TargetList", "SCFilm");
    co_await until([this] { return film_->isFinishSetup(); });
    linkBtn_ = require<ECBScroll>(*this, LinkObj, "LinkObj", "ECBScroll");
    if (!CurrentNumberText) {
        Debug::LogError("CurrentNumberText is Null {}", name());
    }
    drawCounter();
    co_await nextFrame();
    headSetup();
    letgo();
}

Routine ECBScroll::play(Handle<SceneObject>) {
    // A scroll may have been begun by the other button, so the strip is asked and not a flag of
    // this button.
    if (!isFinishSetup() || !isEnable_ || film_->isScroll()) {
        co_return;
    }
    const InputBlock block;
    SE.play();
    // The index changes at the start of this call, but the block holds until the scroll has ended,
    // and the ends are tested after that.
    co_await run(Button == eButton::Right ? film_->nextItem() : film_->prevItem());
    headSetup();
    // A step can free the other button: going from 1 to 2 leaves the left end, and the left button
    // is enabled again only through its own headSetup().
    if (linkBtn_) {
        linkBtn_->headSetup();
    }
    drawCounter();
}

void ECBScroll::setEnable(bool isEnable) {
    isEnable_ = isEnable;
    object().get<platform::Button>()->setAvailable(isEnable);
}

bool ECBScroll::isDaedEnd() const {
    // With five frames the left button stops at 1 and the right one at 5. With a single frame both
    // are disabled.
    return film_->getItemIdx() == (Button == eButton::Right ? film_->getItemMax() : film_->getItemMin());
}

void ECBScroll::drawCounter() const {
    if (CurrentNumberText) {
        // The index needs no offset: the one leading spacer makes the first frame number 1.
        CurrentNumberText->CurrentNumerator = film_->getItemIdx();
        CurrentNumberText->Denominator = film_->getItemMax();
        CurrentNumberText->draw();
    }
}

} // namespace casebook
