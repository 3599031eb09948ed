/*
 * Works out the sign's state afresh in each late frame, from the input block and the awaited taps.
 */
#include "frame/overlays/busy_icon.h"

#include "frame/events/block_all_icon.h"
#include "frame/events/event_wait_touch.h"

namespace casebook {

void BusyIcon::describe(Fields& fields) {
    fields("Sign", Sign);
}

void BusyIcon::lateFrame() {
    Sign->setActive(BlockAllIcon::Instance()->isInitPos() && !EventWaitTouch::isAnyWaiting());
}

} // namespace casebook
