/*
 * Keeps what a board node shows in line with three values: whether it has appeared, whether it is
 * locked, and its level. created() finds the parts and their clip players by name, then onStart
 * reads the values from the save record and shows them. The setters change values only, so a
 * caller follows them with setup(), updateText() or playAnimation() as needed. Parts and clips are
 * reached through enum lookups that give null for what a node lacks, and the methods that use them
 * skip it. lateFrame keeps the idle clips going between the others.
 */
#include "deduction/board/question_setting.h"

#include "dialogue/messages/message.h"
#include "dialogue/messages/msg_id_conv.h"
#include "frame/events/event_player.h"
#include "frame/log/debug.h"
#include "platform/controls/button.h"
#include "platform/graphics/text/sprite_text.h"
#include "platform/motion/clip_player.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

#include <charconv>

namespace casebook {
namespace {

using platform::ClipPlayer;

constexpr int idsPerLevel = 100;
constexpr int clearTextOffset = 10;
/// In the name of the criminal's node, which has no texts.
constexpr std::string_view criminalMark = "ques_00";

bool isNamed(const SceneObject& object, std::string_view word) {
    return object.name().find(word) != std::string::npos;
}

/// Questions 1 and 2 hang in the upper row. The first digit of the name's number does not count.
std::string rowOf(std::string_view name) {
    const size_t underscore = name.rfind('_');
    // Without an underscore the whole name is the number.
    const size_t numberStart = underscore == std::string_view::npos ? 0 : underscore + 1;
    // For "ques_12" the number starts at index 5, the digits kept are "2", and the row is "upper".
    // "ques_03" gives 3 and "lower".
    const std::string_view digits = name.substr(std::min(numberStart + 1, name.size()));
    int number = 0;
    // Without any digits left, as in "ques_1", from_chars leaves the number at 0, which counts as
    // the upper row.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number <= 2 ? "upper" : "lower";
}

Handle<ClipPlayer> playerOn(const Handle<SceneObject>& part) {
    return part ? part->get<ClipPlayer>() : nullptr;
}

// Unlike playerOn, also searches below the part, inactive objects included.
Handle<ClipPlayer> playerWithin(const Handle<SceneObject>& part) {
    return part ? part->getInTree<ClipPlayer>(Include::Inactive) : nullptr;
}

template <class T>
Handle<SceneObject> objectOf(const Handle<T>& component) {
    return component ? Handle<SceneObject>(component->object()) : nullptr;
}

void replaceText(const Handle<platform::SpriteText>& label, int msgID) {
    if (label) {
        label->setText({});
        showMessage(*label, msgID);
    }
}

} // namespace

// Stops a wrongly named question while its content is being read, rather than letting it appear
// without texts. The criminal is exempt.
void QuestionSetting::afterReading() {
    if (!isNamed(object(), criminalMark) && MsgIDConv::getQuestionMsgID(name()) < 0) {
        throw ContentError(format("the question name \"{}\" gives no message id", name()));
    }
}

void QuestionSetting::created() {
    pleaseWait();
    // The type comes first, because the searches below branch on it. findPlayers in turn needs the
    // parts that findParts has stored.
    type_ = isNamed(object(), criminalMark) ? Type::Criminal : Type::Normal;
    mysteryAnimeName_ = isCriminal() ? "" : rowOf(name());
    findParts();
    findPlayers();
}

// The first matching test wins, so the order matters: "touch_icon" also contains "touch" and must
// be tested before it. The "text" exclusion keeps a label such as "mystery_text" from being taken
// for the tag. If several objects match the same test, the last one stays.
void QuestionSetting::findParts() {
    for (const auto& each : object().tree(Include::Inactive)) {
        if (isNamed(*each, "arrow")) {
            arrowObj_ = each;
        } else if (isNamed(*each, "mystery") && !isNamed(*each, "text")) {
            mysteryObj_ = each;
            findPartsOfTag();
        } else if (isNamed(*each, "touch_icon")) {
            touchIcon_ = each;
        } else if (isNamed(*each, "touch")) {
            touchObj_ = each;
        }
    }
}

// Looks at the tag's direct children only. The mask is taken for the criminal alone, and the clear
// mark for questions alone.
void QuestionSetting::findPartsOfTag() {
    for (const auto& child : mysteryObj_->children()) {
        if (isCriminal() && child->name() == "unknown_icon_mask") {
            criminalAnime_ = playerOn(child);
            findFaces();
        } else if (!isCriminal() && isNamed(*child, "clear_null")) {
            clearObj_ = child;
        }
    }
}

void QuestionSetting::findFaces() {
    // Emptied first, as the search runs again if another tag is found.
    mysteryRenders_.clear();
    for (const auto& renderer : mysteryObj_->getAllInTree<platform::Renderer>(Include::Inactive)) {
        if (mysteryRenders_.size() == static_cast<size_t>(MatType::Max)) {
            Debug::LogWarning("Material Num Over!!");
            return;
        }
        if (isNamed(renderer->object(), "mat")) {
            // The position in the list is the MatType: the first match holds the Criminal
            // material, the second the Unknown one. Reordering these objects in the scene would
            // swap the faces.
            mysteryRenders_.push_back(renderer);
        }
    }
}

void QuestionSetting::findPlayers() {
    mysteryAnime_ = playerOn(mysteryObj_);
    touchAnime_ = playerOn(touchObj_);
    // The criminal gets no clear or arrow player. Playing those clips on it does nothing, and they
    // count as not playing, so it can go through the same clip groups as the questions.
    if (isCriminal()) {
        touchIconAnime_ = playerWithin(touchIcon_);
    } else if (!clearObj_) {
        Debug::LogWarning("ClearObj NULL");
    } else {
        clearAnime_ = playerWithin(clearObj_);
        arrowAnime_ = playerOn(arrowObj_);
    }
}

void QuestionSetting::findLabels() {
    for (const auto& text : object().getAllInTree<platform::SpriteText>(Include::Inactive)) {
        if (isNamed(text->object(), "mystery_text")) {
            labelTexts_[static_cast<size_t>(TextType::Text)] = text;
        } else if (isNamed(text->object(), "clear_text")) {
            labelTexts_[static_cast<size_t>(TextType::ClearText)] = text;
        }
    }
}

Routine QuestionSetting::onStart() {
    for (const auto& button : object().getAllInTree<platform::Button>(Include::Inactive)) {
        bindTaps(*button);
    }
    // Needs a current case, whose record is looked up by the node's name.
    quesSaveData_ = currentMystery()->getQuestionData(name());
    if (quesSaveData_) {
        level_ = quesSaveData_->Level;
        isAppear_ = quesSaveData_->IsAppear;
        isLock_ = quesSaveData_->IsLock;
    } else {
        // Without a record the node keeps its defaults: locked, not appeared, level 0. The setters
        // then change the node alone, even with isSave.
        platform::report(platform::Severity::Fault, "the mystery's QuestionDatas do not list {}", name());
    }
    setup();
    if (!isCriminal()) {
        findLabels();
        updateText();
    }
    letgo();
    co_return;
}

void QuestionSetting::enabled() {
    // Before onStart has read the record there is no state to show, and onStart calls setup()
    // itself.
    if (!isFinishSetup()) {
        return;
    }
    setup();
    // If the node was switched off between the tag's exit and its entrance, the flag would
    // otherwise stay up and keep the cursor from idling.
    isTagOut_ = false;
    if (isCriminal() && !isLock_) {
        playAnimation(AnimeType::TouchIcon);
    }
    if (isAppear_) {
        playAnimation(idleCursor());
    }
}

void QuestionSetting::lateFrame() {
    if (!isFinishSetup()) {
        return;
    }
    if (touchIcon_ && touchIcon_->isActive() && !isPlayingAnimation(AnimeType::TouchIcon)) {
        playAnimation(AnimeType::TouchIcon);
    }
    // The cursor's idle clip fills the time between its entrances and exits, while the tag is up: a level-up's exit
    // may outlast the cursor's, and its entrance starts a frame after the exits have ended.
    if (isAppear_ && !isTagOut_ && !isPlayingAnimation(idleCursor())) {
        playAnimation(idleCursor());
    }
}

// Like the two setters below, this does not touch the display, which lets a caller time the
// visible change separately.
void QuestionSetting::setLock(bool en, bool isSave) {
    isLock_ = en;
    if (isSave && quesSaveData_) {
        quesSaveData_->setLock(en);
    }
}

void QuestionSetting::setAppear(bool en, bool isSave) {
    isAppear_ = en;
    if (isSave && quesSaveData_) {
        quesSaveData_->setAppear(en);
    }
}

void QuestionSetting::setLevel(int val, bool isSave) {
    level_ = val;
    if (isSave && quesSaveData_) {
        quesSaveData_->setLevel(val);
    }
}

void QuestionSetting::setup() {
    // These go first. Switching the tag also switches its children, among them the clear mark and
    // the mask, so those must be set afterwards to end up right.
    for (const ObjType type : {ObjType::Mystery, ObjType::Touch, ObjType::Arrow}) {
        setActiveObject(type, isAppear_);
    }
    if (isCriminal()) {
        setCriminalMaterial(isLock_ ? MatType::Unknown : MatType::Criminal);
        setActiveObject(ObjType::TouchIcon, !isLock_);
        setActiveObject(ObjType::CriminlAnime, false);
    } else {
        setActiveObject(ObjType::Clear, !isLock_);
    }
}

void QuestionSetting::updateText() {
    if (isCriminal()) {
        return;
    }
    if (const int baseID = MsgIDConv::getQuestionMsgID(name()); baseID >= 0) {
        // With a base of 4000, say, level 2 shows message 4200, and its clear text is 4210.
        const int id = baseID + idsPerLevel * level_;
        replaceText(label(TextType::Text), id);
        replaceText(label(TextType::ClearText), id + clearTextOffset);
    }
}

// The two text parts are null until onStart has found the labels, and stay null for the criminal.
Handle<SceneObject> QuestionSetting::part(ObjType type) const {
    switch (type) {
        case ObjType::Clear: return clearObj_;
        case ObjType::Mystery: return mysteryObj_;
        case ObjType::Arrow: return arrowObj_;
        case ObjType::Touch: return touchObj_;
        case ObjType::TouchIcon: return touchIcon_;
        case ObjType::MysteryText: return objectOf(label(TextType::Text));
        case ObjType::ClearText: return objectOf(label(TextType::ClearText));
        case ObjType::CriminlAnime: return objectOf(criminalAnime_);
    }
    return {};
}

void QuestionSetting::setActiveObject(ObjType type, bool isActive) {
    if (const auto found = part(type)) {
        found->setActiveWithChildren(isActive);
    }
}

// Puts the material of the chosen entry in mysteryRenders_ on the tag's own renderer. If the
// renderer or the entry is missing, it logs a warning and the face stays as it was.
void QuestionSetting::setCriminalMaterial(MatType type) {
    const auto face = isCriminal() && mysteryObj_ ? mysteryObj_->get<platform::Renderer>() : nullptr;
    const auto index = static_cast<size_t>(type);
    if (!face) {
        Debug::LogWarning("Type is Not Criminal");
    } else if (index >= mysteryRenders_.size()) {
        Debug::LogWarning("Material Type Invalid : {}", type);
    } else {
        face->setMaterial(mysteryRenders_[index]->material());
    }
}

// Pairs a player with a clip name. A question in the upper row gets "upper_tag_in" for MysteryIn.
// The cursor's idle, entrance and exit clips share one player.
QuestionSetting::Animation QuestionSetting::animation(AnimeType type) const {
    switch (type) {
        case AnimeType::Clear: return {clearAnime_, "clear_icon01"};
        case AnimeType::Touch: return {touchAnime_, "touch_cursor01"};
        case AnimeType::CTouch: return {touchAnime_, "touch_cursor02"};
        case AnimeType::TouchIcon: return {touchIconAnime_, "tap_icon"};
        case AnimeType::MysteryIn: return {mysteryAnime_, mysteryAnimeName_ + "_tag_in"};
        case AnimeType::ArrowIn: return {arrowAnime_, "arrow_in"};
        case AnimeType::TouchIn: return {touchAnime_, "touch_in"};
        case AnimeType::MysteryOut: return {mysteryAnime_, mysteryAnimeName_ + "_tag_out"};
        case AnimeType::ArrowOut: return {arrowAnime_, "arrow_out"};
        case AnimeType::TouchOut: return {touchAnime_, "touch_out"};
        case AnimeType::Criminal: return {criminalAnime_, "unknown_icon_mask"};
    }
    return {};
}

void QuestionSetting::playAnimation(AnimeType type) {
    if (type == AnimeType::MysteryOut || type == AnimeType::MysteryIn) {
        // Set even if the tag has no player, since lateFrame relies on it to hold the idle cursor
        // back until the next entrance.
        isTagOut_ = type == AnimeType::MysteryOut;
    }
    if (const auto [player, clip] = animation(type); player) {
        // The mask's clip starts by itself when it is switched on, so a request for it is logged,
        // though still carried out.
        if (type == AnimeType::Criminal) {
            Debug::LogWarning("PlayAnime : {}", clip);
        }
        player->play(clip);
    }
}

bool QuestionSetting::isPlayingAnimation(AnimeType type) const {
    const auto [player, clip] = animation(type);
    // Entrances and exits are matched by clip name, the others by whether their player is playing
    // anything. While "touch_in" runs, TouchIn and Touch both count as playing but TouchOut does
    // not, so the idle cursor does not cut the entrance short. The range test needs the six values
    // from MysteryIn to TouchOut to stay together in the enum.
    const bool isEntranceOrExit = type >= AnimeType::MysteryIn && type <= AnimeType::TouchOut;
    return player && (isEntranceOrExit ? player->isPlaying(clip) : player->isPlaying());
}

} // namespace casebook
