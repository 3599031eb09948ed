/*
 * Keeps one card in step with its save record, its screen position and the message texts it shows.
 * `created` joins the card manager and keeps the plain material; `onStart` measures the card,
 * waits for the case data, then copies owned mark and levels and records the pose. After set-up,
 * `lateFrame` runs a clip test each frame, and a change in its result borrows or returns the text
 * objects. Setters change the card's own values and, where asked, the record, but redraw no text:
 * that takes `setCardText` or the next entry to the screen.
 */
#include "deduction/cards/card_setting.h"

#include "deduction/cards/card_manager.h"
#include "deduction/cards/card_resource.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/messages/msg_id_conv.h"
#include "frame/log/debug.h"
#include "frame/log/until_found.h"
#include "platform/controls/list_item.h"
#include "platform/graphics/text/sprite_text.h"
#include "save/mystery/save_card_data.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"

namespace casebook {
namespace {

using platform::ListItem;
using platform::Renderer;

/// Indexed by `eCardType`.
constexpr std::array<std::string_view, 4> typeKeywords{"evi", "sus", "tes", "vic"};
// Same order as `typeKeywords`, since the index found by `typeNamedIn` picks the function here.
constexpr std::array baseMessageIDs{&MsgIDConv::getCardEviMsgID, &MsgIDConv::getCardSusMsgID,
                                    &MsgIDConv::getCardTesMsgID, &MsgIDConv::getCardVicMsgID};
/// Indexed by `eCardTextType`.
constexpr std::array<std::string_view, 5> textNames{"text", "title", "name", "age", "category"};
constexpr int messageIDsPerLevel = 10;

// Position, then size, around an origin in the screen's middle: x runs from -544 over 1024 to 480,
// y from -384 over 704 to 320. The right and top edges therefore get no margin.
constexpr platform::Rect screen{
    -CardSetting::SCREEN_OFS - CardSetting::ScreenSize.x / 2, -CardSetting::SCREEN_OFS - CardSetting::ScreenSize.y / 2,
    CardSetting::ScreenSize.x + CardSetting::SCREEN_OFS, CardSetting::ScreenSize.y + CardSetting::SCREEN_OFS};

// The keyword may stand anywhere in the name. If several occur, the earliest in the table wins, so
// a name with both "sus" and "evi" is of the first type.
eCardType typeNamedIn(std::string_view name) {
    const auto found = std::ranges::find_if(typeKeywords, [=](auto word) { return name.find(word) != name.npos; });
    return found == typeKeywords.end() ? eCardType::Invalid : eCardType(found - typeKeywords.begin());
}

// Guards the index into `textLvs_`: both `Invalid` and `Max` lie outside the array.
bool checkTextType(eCardTextType type) {
    const bool isValid = type > eCardTextType::Invalid && type < eCardTextType::Max;
    if (!isValid) {
        Debug::LogWarning("eCardTextType Invalid : {}", type);
    }
    return isValid;
}

// `bindSaveRecord` uses `currentMystery()` unchecked, so it must not run before this has finished.
Routine untilCaseIsLoaded() {
    co_await untilFound(&MessageResource::isInstance, "MessageResource Find Miss");
    co_await untilFound([] { return currentMystery() != nullptr; }, "SaveMysteryData Find Miss");
    co_await until([] { return SaveDataMediator::Instance()->isMysteryDataSetup(); });
}

} // namespace

// Life

void CardSetting::afterReading() {
    const eCardType type = typeNamedIn(name());
    // The `Invalid` test must stay first, because the type becomes an array index in the last one.
    // Failing here stops a badly named card while its content is read, before any text is looked
    // up.
    if (type == eCardType::Invalid || !MsgIDConv::checkCardName(name(), type) ||
        baseMessageIDs[size_t(type)](name(), MsgIDConv::INVALID) < 0) {
        throw ContentError(format("the card name \"{}\" gives no message id", name()));
    }
}

void CardSetting::created() {
    if ((cardManager_ = CardManager::Instance())) {
        cardManager_->Entry(*this);
    }
    pleaseWait();
    // Taken before `bindSaveRecord` can swap the sheet's material; `setMaterial` needs it to get
    // back from gorgeous to normal.
    if (const auto sheet = object().get<Renderer>()) {
        normalMat_ = sheet->material();
    }
}

void CardSetting::enabled() {
    requestRelease(false);
    // Forgetting the last result makes the next clip test act, so a card that comes back on screen
    // gets its texts again.
    isCliped_.reset();
}

void CardSetting::disabled() {
    requestRelease(isFinishSetup());
}

void CardSetting::destroyed() {
    CardResource::removeAll(*this);
    if (cardManager_) {
        cardManager_->Remove(*this);
    }
}

void CardSetting::requestRelease(bool isWanted) const {
    if (cardManager_) {
        cardManager_->ChangeShift(*this, isWanted);
    }
}

// Set-up

Routine CardSetting::onStart() {
    measure();
    // Must precede `bindSaveRecord`, which may call `setMaterial`, and that picks the gorgeous
    // material by type.
    type_ = typeNamedIn(name());
    co_await untilCaseIsLoaded();
    bindSaveRecord();
    recordPose();
    isCliped_.reset();
    letgo();
}

void CardSetting::measure() {
    // A card of 100 by 140 gives 50 and 70. Without a list item the half size stays zero, and the
    // clip test looks at the centre alone.
    if (const auto item = object().get<ListItem>()) {
        cardHalfSize_ = item->area().size() / 2.0f;
    } else {
        Debug::LogWarning("Not Found ListItem {}", name());
    }
}

void CardSetting::bindSaveRecord() {
    cardSaveData_ = currentMystery()->getCardData(name());
    // The levels have to be copied before the test below reads them. A card whose levels are all 0
    // keeps its present material, as does one without a record.
    setup();
    if (cardSaveData_ && std::ranges::max(textLvs_) > 0) {
        setMaterial(cardSaveData_->isGorgeousSheet() ? eMatType::Gorgeous : eMatType::Normal);
    }
}

void CardSetting::setup() {
    if (cardSaveData_) {
        isOwning_ = cardSaveData_->isOwning();
        textLvs_ = cardSaveData_->Levels;
    }
}

void CardSetting::recordPose() {
    // A card that has no parent at this moment keeps the one recorded earlier.
    if (const auto parent = object().parent()) {
        initParent_ = parent;
    }
    initPosition_ = object().position();
    initLocalScale_ = object().localScale();
    initRotation_ = object().rotation();
}

void CardSetting::initForm() {
    // The parent comes first, because the local scale counts relative to it.
    object().setParent(initParent_);
    object().setPosition(initPosition_);
    object().setLocalScale(initLocalScale_);
    object().setRotation(initRotation_);
}

void CardSetting::headCleanup() {
    initForm();
    if (const auto item = object().get<ListItem>()) {
        item->reveal();
        item->setEnabled(true);
        item->setState(platform::ControlState::Normal);
    }
    if (const auto sheet = object().get<Renderer>()) {
        sheet->setColor(platform::white);
    }
    resetRenderers(object());
}

void resetRenderers(const SceneObject& card, bool isEnabled, float opacity) {
    for (const auto& renderer : card.getAllInTree<Renderer>(Include::Inactive)) {
        renderer->setEnabled(isEnabled);
        renderer->setOpacity(opacity);
    }
}

void CardSetting::putAway() {
    headCleanup();
    object().setActive(true);
}

// Texts

void CardSetting::lateFrame() {
    if (isFinishSetup()) {
        updateClip();
    }
}

void CardSetting::updateClip() {
    const bool isClipped = !isOnScreen();
    // Acts on a change alone. An empty `isCliped_` equals neither true nor false, so after a reset
    // the first test gets past this whatever it finds.
    if (std::exchange(isCliped_, isClipped) == isClipped) {
        return;
    }
    if (isClipped) {
        CardResource::removeAll(*this);
        return;
    }
    requestRelease(false);
    // The objects must be in the card's tree before `setCardText`, which fills the labels it finds
    // there.
    CardResource::addCardObjects(*this);
    if (isSelected_) {
        addSelectIcon();
    }
    setCardText();
}

bool CardSetting::isOnScreen() const {
    // Tests the middles of the four edges, not the corners: a card that reaches the screen with
    // just a corner counts as clipped.
    const Vec2 middle = object().position();
    const Vec2 across{cardHalfSize_.x, 0};
    const Vec2 up{0, cardHalfSize_.y};
    return screen.contains(middle - across) || screen.contains(middle + across) || screen.contains(middle - up) ||
           screen.contains(middle + up);
}

void CardSetting::setCardText() {
    // Off screen the borrowed labels are gone, so a call then changes nothing visible; the next
    // entry fills them with the levels of that time.
    for (const auto& label : object().getAllInTree<platform::SpriteText>(Include::Inactive)) {
        if (type_ == eCardType::Invalid) {
            Debug::LogError("card object name Invalid {}", name());
            return;
        }
        fill(*label);
    }
}

void CardSetting::fill(platform::SpriteText& label) const {
    // The label's name selects the level to use: its place in `textNames` is its `eCardTextType`.
    const auto kind = std::ranges::find(textNames, label.name());
    if (kind == textNames.end()) {
        Debug::LogWarning("The card {} has no text called {}", name(), label.name());
        return;
    }
    const int baseID = baseMessageIDs[size_t(type_)](name(), label.name());
    if (baseID < 0) {
        return;
    }
    // Each level's messages lie ten ids apart: a base of 1200 at level 2 gives 1220. If that id
    // has no message or an empty one, the label keeps what it shows.
    const int id = baseID + messageIDsPerLevel * getLv(eCardTextType(kind - textNames.begin()));
    if (const auto message = MessageResource::Instance()->getMessage(id); message && !message->text.empty()) {
        message->showIn(label);
    }
}

// Progress

int CardSetting::getLv(eCardTextType type) const {
    return checkTextType(type) ? textLvs_[size_t(type)] : 0;
}

void CardSetting::setLv(eCardTextType type, int lv, bool isSave) {
    if (!checkTextType(type)) {
        return;
    }
    textLvs_[size_t(type)] = lv;
    if (isSave && cardSaveData_) {
        cardSaveData_->setLv(type, lv);
    }
}

void CardSetting::setOwning(bool flg, bool isSave) {
    isOwning_ = flg;
    if (isSave && cardSaveData_) {
        cardSaveData_->setOwning(flg);
    }
}

void CardSetting::setMaterial(eMatType type) {
    isGorgeousSheet_ = type == eMatType::Gorgeous;
    if (const auto sheet = object().get<Renderer>()) {
        sheet->setMaterial(isGorgeousSheet_ ? CardResource::getMaterial(type_) : normalMat_);
    }
    // Unlike `setLv` and `setOwning`, this has no `isSave` switch: a card with a record passes the
    // flag on at every call.
    if (cardSaveData_) {
        cardSaveData_->setGorgeousSheet(isGorgeousSheet_);
    }
}

void CardSetting::addSelectIcon() {
    CardResource::addObject(*this, CardResource::eResType::Select);
}

void CardSetting::removeSelectIcon() {
    CardResource::removeObjects(*this, CardResource::eResType::Select);
}

void CardSetting::showSelected(bool isSelected) {
    setSelected(isSelected);
    if (isSelected) {
        addSelectIcon();
    } else {
        removeSelectIcon();
    }
}

void CardSort::describe(Fields& fields) {
    fields("SortArray", SortArray);
}

} // namespace casebook
