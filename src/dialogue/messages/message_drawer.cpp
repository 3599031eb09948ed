/*
 * Measures the pages of a message, types a page out step by step and waits for the tap that sends
 * it. A caller gets pages from `getMessageInfo`, hands one to `drawMessage` and then runs
 * `waitSendIcon`. Both routines poll the same `EventSendMessage` helper, which `listenForTap`
 * restarts, so a tap that cut the typing short does not also send the page. While `suspendUpdate_`
 * is set, both stand still.
 */
#include "dialogue/messages/message_drawer.h"

#include "dialogue/messages/event_send_message.h"
#include "dialogue/messages/label_text.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/authoring_text.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/sound/common_snd_player.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

constexpr size_t npos = std::string_view::npos;

/// How much of the text shows after one more step. Line ends take no step, and a colour tag takes one.
size_t revealNext(std::string_view text, size_t shown) {
    constexpr size_t tagSize = std::string_view("[#rrggbb]").size();
    shown += text.substr(shown).starts_with('\n');
    shown += text.substr(shown).starts_with('\r');
    const std::string_view rest = text.substr(shown);
    // A tag has to appear whole, or its characters would show as text for some steps.
    if (rest.size() > tagSize && rest.starts_with("[#") && rest[tagSize - 1] == ']') {
        return shown + tagSize;
    }
    // In UTF-8 the bytes after a character's first have the top bits 10. Stepping over them keeps
    // a cut from splitting a character: one of three bytes moves `shown` by 3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    do {
        // After a line end that closes the text this goes one past its size. The caller's `substr`
        // cuts that back, and its loop ends.
        ++shown;
    } while (shown < text.size() && continuesCharacter(text[shown]));
    return shown;
}

} // namespace

void MessageDrawer::describe(Fields& fields) {
    fields("UsingUserInput", UsingUserInput)("orthoCamera", orthoCamera);
}

void MessageDrawer::created() {
    label_ = requireLabel(object());
    if (label_) {
        // Kept for texts that bring no font of their own, and for `disabled` to restore.
        commonFont_ = label_->font();
        commonMat_ = label_->material();
        initCharacterSize = label_->characterSize();
    }
    SendIcon = object().child("send_icon");
    if (SendIcon) {
        SendIconAnimation = SendIcon->getInTree<platform::ClipPlayer>(Include::Inactive);
    }
    if (UsingUserInput && !orthoCamera) {
        Debug::LogError("Not Set orthoCamera !!!!!!!!!!!!!!");
    } else if (UsingUserInput) {
        // Without this helper `wasTapped` stays false and `waitSendIcon` returns at once.
        waitSendMessage = EventItemBase::addHelper<EventSendMessage>(object());
        waitSendMessage->setCamera(orthoCamera);
    }
}

void MessageDrawer::disabled() {
    if (label_) {
        label_->setFont(commonFont_, commonMat_);
    }
}

void MessageDrawer::destroyed() {
    stopListening();
}

std::vector<MessageDrawInfo> MessageDrawer::getMessageInfo(int msg_id) {
    if (!label_) {
        return {};
    }
    std::vector<MessageDrawInfo> pages;
    for (const Message& page : MessageResource::Instance()->getMessagePage(msg_id)) {
        // Measuring leaves the label with the font of the last page, so `drawMessage` sets the
        // font of its page again.
        pages.push_back(measure(page.text, page.font, page.material, msg_id));
    }
    return pages;
}

MessageDrawInfo MessageDrawer::measure(std::string text) {
    // The -1 stands in for a message id, which is used for nothing but a warning.
    return label_ ? measure(std::move(text), commonFont_, commonMat_, -1) : MessageDrawInfo{};
}

MessageDrawInfo MessageDrawer::measure(std::string text, platform::FontRef font, platform::MaterialRef material,
                                       int msg_id) {
    // An earlier `drawMessage` may have left the label scaled; widths are measured at the unscaled
    // size.
    label_->setCharacterSize(initCharacterSize);
    label_->setFont(font, material);
    MessageDrawInfo info{std::move(text), std::move(font), std::move(material)};
    for (const std::string_view line : authoring::split(info.message, "\n")) {
        info.width = std::max(info.width, widthWithoutTags(line, msg_id));
    }
    const auto lineFeeds = std::ranges::count(info.message, '\n');
    // With size 20, a line spacing of 1.5 and two line feeds, this is 20 * (1 + 3) = 80.
    info.height = initCharacterSize * (1 + label_->lineSpacing() * static_cast<float>(lineFeeds));
    // The window type is the number of line feeds, so a text of one line gives the value 0.
    info.line = static_cast<TalkParam::eMessageWindowType>(lineFeeds);
    return info;
}

float MessageDrawer::widthWithoutTags(std::string_view line, int msg_id) const {
    // The label measures tags as if they were text, so their widths are taken off again: for
    // "[#ff0000]Hi" the nine characters of the tag go and "Hi" remains.
    float width = label_->widthOf(line);
    for (size_t open = line.find("[#"); open != npos;) {
        const size_t close = line.find(']', open);
        if (close == npos) {
            Debug::LogWarning("Not Found Color Code End! MSG ID [[ {} ]] ", msg_id);
            // The unfinished tag keeps its width as ordinary text.
            break;
        }
        width -= label_->widthOf(line.substr(open, close + 1 - open));
        open = line.find("[#", close);
    }
    return width;
}

Routine MessageDrawer::drawMessage(MessageDrawInfo info, Vec3 pos, float scale_size, float step_speed, eSE voice,
                                   Vec3 icon_pos, bool icon_show) {
    if (!info.isEnableDraw()) {
        setActive(false);
        co_return;
    }
    bDrawing_ = true;
    // Clears the flag however the routine ends, also when it is dropped halfway.
    const Finally finish([this] { bDrawing_ = false; });
    label_->setFont(info.font, info.material);
    label_->setCharacterSize(initCharacterSize * scale_size);
    object().setPosition(pos);
    showSendIcon(false);
    listenForTap();
    if (voice != eSE::Invalid) {
        CommonSndPlayer::Instance()->playSEDefault(voice, eSEAudio::OneShot1);
    }

    // A step time of 0 or less shows the whole page at once.
    if (step_speed > 0) {
        co_await reveal(info.message, step_speed);
    }
    // Completes the page after a tap has ended the typing early.
    label_->setText(info.message);

    stopListening();
    showSendIcon(icon_show);
    if (SendIcon) {
        SendIcon->setPosition(icon_pos);
    }
}

/// A tap ends it early.
Routine MessageDrawer::reveal(std::string text, float stepTime) {
    for (size_t shown = 0; shown < text.size();) {
        // Time beyond a step is not carried over: with steps of 0.05 and frames of 0.03, each step
        // takes two frames.
        for (float spent = 0; spent < stepTime; spent += frameClock().gameDelta()) {
            // This comes before the look at the tap, so that one made during the suspension is
            // gone by then.
            co_await sitOutSuspension();
            if (wasTapped()) {
                co_return;
            }
            co_await nextFrame();
        }
        shown = revealNext(text, shown);
        label_->setText(text.substr(0, shown));
    }
}

Routine MessageDrawer::waitSendIcon() {
    if (!waitSendMessage || TalkSetting::isTalkCut()) {
        co_return;
    }
    listenForTap();
    // The helper is looked at again in each round, as it may disappear between frames.
    while (waitSendMessage && !wasTapped() && !TalkSetting::isTalkCut()) {
        co_await sitOutSuspension();
        co_await nextFrame();
    }
    stopListening();
}

/// Listening starts afresh afterwards, which discards the taps that were made meanwhile.
Routine MessageDrawer::sitOutSuspension() {
    if (suspendUpdate_) {
        // The wait also ends when the drawer itself is gone, since nobody would resume it then.
        co_await until([this] { return !suspendUpdate_ || isGone(); });
        listenForTap();
    }
}

void MessageDrawer::listenForTap() {
    if (waitSendMessage) {
        // Two waits at once would share the flags of the one helper, so the old one is stopped
        // first.
        listening_.stop();
        listening_ = run(waitSendMessage->play(object()));
    }
}

void MessageDrawer::stopListening() {
    if (waitSendMessage) {
        // This is a request that `play` notices on its next look; it leaves the result of an
        // earlier tap alone.
        waitSendMessage->setForceDestroy();
    }
}

bool MessageDrawer::wasTapped() const {
    return waitSendMessage && waitSendMessage->isTouch();
}

void MessageDrawer::setActive(bool active) {
    // Not `label_`: a drawer that has never been active has not looked its text up yet.
    if (const auto label = object().get<platform::SpriteText>()) {
        // Emptied so that the old page does not show when the drawer is next switched on.
        label->setText("");
    }
    object().setActiveWithChildren(active);
    // This has to follow the line above, which switches the icon on along with the other children.
    showSendIcon(false);
}

void MessageDrawer::showSendIcon(bool isShow) {
    if (SendIcon) {
        SendIcon->setActiveWithChildren(isShow);
    }
}

void MessageDrawer::setSuspendUpdate(bool suspend) {
    suspendUpdate_ = suspend;
    // Also for a hidden icon on resuming: it may have been hidden while it stood still.
    if (SendIconAnimation && (SendIcon->isActive() || !suspend)) {
        SendIconAnimation->setSpeed(suspend ? 0 : 1);
    }
}

float MessageDrawer::getCharaSize() const {
    // This includes the scale of the last `drawMessage`, until a measurement sets the size back.
    return label_->characterSize();
}

} // namespace casebook
