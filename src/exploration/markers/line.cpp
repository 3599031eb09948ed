/*
 * Draws a line from a marker towards its card's title and keeps the title's colour in step with
 * whether the card is owned. At the start, `Dir` is turned into an angle and two offsets, and the
 * title's text is filled in and dyed. After that `lateFrame` fades the line and the title together
 * and moves the line with its object. The colour lives in tags inside the text, so a change of
 * owner's state is a search and replace there.
 */
#include "exploration/markers/line.h"

#include "deduction/cards/card_setting.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/messages/msg_id_conv.h"
#include "exploration/markers/touch_object_name.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "frame/scenes/case/main_setting.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/world/children.h"

#include <array>

namespace casebook {
namespace {

using platform::Alignment;
using platform::Anchor;

constexpr std::string_view titleName = "title";
/// The colour tags in a card's title: as the card prints it, and as a line shows it while the card is not owned.
constexpr std::string_view printedColor = "#000000";
constexpr std::string_view unownedColor = "#FFFFFF";

/// How a line, which is drawn upright, is laid out to point one way.
struct Direction {
    // The turn is anticlockwise, so at 90 the line's own up points left. That is why R has a
    // negative `toTitle`: -1 along the turned line is one `MsgOffset` to the right.
    float angle;
    /// From the marker, in units of the spot's `LineOffset`.
    Vec2 toLine;
    /// Along the turned line, in units of the spot's `MsgOffset`.
    float toTitle;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
};

/// Indexed by `Line::eDir`.
constexpr std::array<Direction, 8> directions{{
    {0, {0, 1}, 1},
    {135, {0.7f, 0.7f}, -1.3f},
    {90, {1, 0}, -1, Anchor::MiddleLeft, Alignment::Left},
    {45, {0.7f, -0.7f}, -1.3f},
    {0, {0, -1}, -1},
    {135, {-0.7f, -0.7f}, 1.3f},
    {90, {-1, 0}, 1, Anchor::MiddleRight, Alignment::Right},
    {45, {-0.7f, 0.7f}, 1.3f},
}};

const Direction* directionOf(Line::eDir dir) {
    const auto index = static_cast<size_t>(dir);
    // A negative value becomes a huge index and fails this test too. Callers then use angle 0 and
    // leave the offsets as they were.
    return index < directions.size() ? &directions[index] : nullptr;
}

void redye(platform::SpriteText& label, std::string_view from, std::string_view to) {
    std::string text = label.text();
    // The search resumes after the inserted text, so the loop ends even if the new colour equals
    // the old one. The match is exact, so a tag in lower-case letters is not found.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    label.setText(std::move(text));
}

} // namespace

void Line::describe(Fields& fields) {
    MarkerBase::describe(fields);
    fields("Dir", Dir);
}

void Line::afterReading() {
    MarkerBase::afterReading();
    // `showTitle` uses the label without testing it, so content that lacks one is refused here.
    if (!platform::getOnChild<platform::SpriteText>(object(), titleName)) {
        throw ContentError(format("a leader line needs a child \"{}\" with a SpriteText", titleName));
    }
}

Routine Line::onStart() {
    // This comes first because it finds the touch object, whose name `showTitle` needs, and waits
    // until `SpotConfig` is set up.
    co_await setup();
    object().setLocalAngles({0, 0, getAngle()});
    Vec3 msgOffset{0};
    setOffset(lineOffset_, msgOffset);
    // Behind the marker.
    lineOffset_.z += 1;
    titleText_ = platform::getOnChild<platform::SpriteText>(object(), titleName);
    showTitle(msgOffset);
    letgo();
}

void Line::showTitle(Vec3 offset) {
    const std::string cardName = cardNameOf(touchObjectName());
    const auto card = MainSetting::getCard(cardName);
    // Only evidence has a title message. A person's line keeps the words that it was given.
    const int titleID = MsgIDConv::getCardEviMsgID(cardName, titleName);
    const auto title = titleID < 0 ? std::nullopt : MessageResource::Instance()->getMessage(titleID);
    const bool isOwned = card && card->isOwning();
    if (!title || title->text.empty()) {
        // The text, place and angle given in the content are kept here, and only white tags are
        // dyed, when the card is owned.
        if (isOwned) {
            redye(*titleText_, unownedColor, SpotConfig::getMarkerMsgColor());
        }
        return;
    }
    textMat_ = title->material;
    title->showIn(*titleText_);
    // An unowned card's black tags become white, which is also the colour that
    // `setMsgColorToOwning` looks for later. Any other colour in the message stays.
    redye(*titleText_, printedColor, isOwned ? SpotConfig::getMarkerMsgColor() : unownedColor);
    setLabelTextOption(titleText_);
    // The title is a child of the turned line, so the opposite turn sets it upright: for UR, 135
    // and -135 cancel out.
    titleText_->object().setLocalAngles({0, 0, -getAngle()});
    titleText_->object().setLocalPosition(offset);
}

void Line::enabled() {
    // So that a line which was shown fades in again.
    if (isFinishSetup()) {
        drawing().setEnabled(false);
        titleText_->setEnabled(false);
    }
}

void Line::lateFrame() {
    if (!isFinishSetup()) {
        return;
    }
    if (isFadeDue()) {
        // Read once for both fades, because the first one may switch on the renderer that `isShow`
        // asks about.
        const bool show = !isShow();
        run(fade(object(), show, SpotConfig::getMarkerLineMat()));
        run(fade(titleText_->object(), show, textMat_));
    }
    updatePosition(lineOffset_);
}

bool Line::isShow() const {
    return drawing().isEnabled();
}

float Line::getAngle() const {
    const Direction* direction = directionOf(Dir);
    return direction != nullptr ? direction->angle : 0;
}

void Line::setOffset(Vec3& lineOffset, Vec3& msgOffset) const {
    // For an invalid `Dir` neither offset is written, so the caller must pass vectors that already
    // hold usable values, as `onStart` does with zeros.
    if (const Direction* direction = directionOf(Dir)) {
        lineOffset = {direction->toLine * SpotConfig::getLineOffset(), 0};
        msgOffset = {0, direction->toTitle * SpotConfig::getMsgOffset(), 0};
    }
}

void Line::setLabelTextOption(const Handle<platform::SpriteText>& text) const {
    const Direction* direction = directionOf(Dir);
    if (!text) {
        Debug::LogWarning("LabelText NULL");
    } else if (direction == nullptr) {
        Debug::LogWarning("Dir Invalid : {}", static_cast<int>(Dir));
    } else {
        text->setAnchor(direction->anchor);
        text->setAlignment(direction->alignment);
    }
}

void Line::setMsgColorToOwning() {
    redye(*titleText_, unownedColor, SpotConfig::getMarkerMsgColor());
    for (const auto& variant : variants()) {
        // A variant's line that has not started yet has no title and is passed over; its own
        // `showTitle` checks the ownership when it runs.
        if (const auto line = platform::getOnChild<Line>(*variant, childName); line && line->titleText_) {
            redye(*line->titleText_, unownedColor, SpotConfig::getMarkerMsgColor());
        }
    }
}

} // namespace casebook
