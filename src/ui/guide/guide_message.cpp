/*
 * Shows and hides a message with a flash animation. Hiding disables the renderers and not the
 * objects, so the panel can still take a new message while unseen. The id last set is remembered,
 * which lets callers ask whether a message is new and saves drawing the same one again. The
 * panel's name lives in per-run data, where the static getter finds it without a panel at hand.
 */
#include "ui/guide/guide_message.h"

#include "dialogue/messages/message_labels.h"
#include "frame/log/debug.h"
#include "platform/graphics/renderer.h"
#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

constexpr auto flashClip = "update1";

struct OnlyPanel {
    std::string GuideObjectName;
};

} // namespace

void GuideMessage::describe(Fields& fields) {
    fields("UpdateSE", UpdateSE);
}

void GuideMessage::afterReading() {
    const auto flash = object().child("subject_update/flash");
    flashAnime_ = flash ? flash->get<platform::ClipPlayer>() : nullptr;
    messageDraw = object().getInTree<SimpleMessageDraw>(Include::Inactive);
    if (!flashAnime_ || !messageDraw) {
        throw ContentError("a GuideMessage needs a SimpleMessageDraw, and a ClipPlayer on \"subject_update/flash\"");
    }
}

Routine GuideMessage::firstRun() {
    // `heldName` is a reference, so assigning to it registers this panel. A further panel is only
    // logged and keeps running.
    if (std::string& heldName = perRun<OnlyPanel>().GuideObjectName; heldName.empty()) {
        heldName = name();
    } else {
        Debug::LogError("Not Multi Create {}", heldName);
    }
    show(false);
    return {};
}

void GuideMessage::everyFrame() {
    // Switches the flash object off once its clip has ended; `playAnimation` switches it on again
    // before playing.
    if (SceneObject& flash = flashAnime_->object(); flash.isActive() && !flashAnime_->isPlaying(flashClip)) {
        flash.setActive(false);
    }
}

void GuideMessage::destroyed() {
    perRun<OnlyPanel>() = {};
}

std::string GuideMessage::getObjName() {
    return perRun<OnlyPanel>().GuideObjectName;
}

void GuideMessage::show(bool show) {
    for (const auto& renderer : object().getAllInTree<platform::Renderer>(Include::Inactive)) {
        renderer->setEnabled(show);
    }
    if (!show) {
        // Rewound as well as stopped, so that a flash cut short by hiding is not left part-way.
        flashAnime_->stop();
        flashAnime_->rewind(flashClip);
    }
    isShow_ = show;
}

void GuideMessage::setMessage(int message_id) {
    // `exchange` stores the new id and yields the old one, so setting 5 after 5 draws nothing.
    if (std::exchange(currentMessageID, message_id) != message_id) {
        messageDraw->setMessageID(message_id);
        messageDraw->drawMessage();
    }
}

void GuideMessage::playAnimation() {
    // A flash in progress runs on and is not restarted.
    if (!flashAnime_->isPlaying(flashClip)) {
        flashAnime_->object().setActive(true);
        flashAnime_->play(flashClip);
    }
}

bool GuideMessage::isPlayAnime() const {
    return flashAnime_ && flashAnime_->isPlaying();
}

Routine GuideMessage::waitPlayAnime() {
    co_await until([this] { return !isPlayAnime(); });
}

} // namespace casebook
