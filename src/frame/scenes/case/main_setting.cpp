/*
 * Fills one shared registry with the objects that a case's setting scene brings, and hands them
 * out through static getters. The root component collects cards, photos and controls when it is
 * created, and empties the whole registry when it is destroyed, so the getters turn empty
 * together. Cards are kept in two lists, one of those found in the tree and one for lookup by
 * name. Some of the root's children may be moved under a state's own objects, and collectChild
 * brings them home.
 */
#include "frame/scenes/case/main_setting.h"

#include "deduction/cards/card_setting.h"
#include "frame/events/event_player.h"
#include "frame/events/title/event_title_button.h"
#include "frame/log/debug.h"
#include "frame/object_names.h"
#include "frame/overlays/original_fade.h"
#include "frame/scenes/case/timer.h"
#include "frame/scenes/scene_base.h"
#include "platform/controls/button.h"
#include "ui/guide/guide_message.h"
#include "ui/menu/event_menu_tab_button.h"

namespace casebook {
namespace {

/// The root's children that a state may borrow.
constexpr std::array<std::string_view, 3> staticObjNames{"settingTop", "Cards", "bustup_character"};

struct Registry {
    Handle<SceneObject> settingTop;
    MainSetting::Cards cards;
    MainSetting::Cards listedCards;
    std::vector<Handle<SceneObject>> photos;
    Handle<EventMenuTabButton> menu;
    Handle<GuideMessage> guideMessage;
    Handle<SceneObject> touchIcon;
    Handle<SceneObject> tutorialWindow;
    Handle<Timer> timer;
    Handle<EventTitleButton> titleIcon;
    Handle<OriginalFade> fade;
};

Registry& registry() {
    return perRun<Registry>();
}

// Returns a pointer into the list so that registerCards can overwrite the entry in place. It holds
// only until the list next grows or shrinks. Emptied handles are skipped before their name is
// read.
Handle<CardSetting>* findListedCard(std::string_view name) {
    auto& cards = registry().listedCards;
    const auto found = std::ranges::find_if(cards, [&](const auto& card) { return card && card->name() == name; });
    return found == cards.end() ? nullptr : &*found;
}

Handle<SceneObject> findAndHide(std::string_view name) {
    const auto object = findObject(name);
    if (object) {
        object->setActiveWithChildren(false);
    }
    return object;
}

} // namespace

void MainSetting::created() {
    // Only children that are active at this moment are noted. One that starts hidden is not taken
    // back by collectChild.
    for (const auto& child : object().children()) {
        if (child->isActive() && std::ranges::count(staticObjNames, child->name()) > 0) {
            ForceCollectChilds.push_back(child);
        }
    }
    registerCards();
    registerPhotos();
    registerControls();
    // Set last, because isAwaked tests this handle: whoever waits for it finds the lists above
    // already filled.
    registry().settingTop = object();
}

void MainSetting::registerCards() {
    if (const auto cards = object().child("Cards")) {
        registry().cards = cards->getAllInTree<CardSetting>();
    }
    const Cards& found = registry().cards;
    const auto sort = object().child("CardSort");
    // A card in SortArray that is not in the tree is passed over. A tree card that SortArray
    // leaves out stays in getCards but cannot be found by name.
    for (const auto& card : sort ? sort->get<CardSort>()->SortArray : found) {
        if (std::ranges::find(found, card) == found.end()) {
            continue;
        }
        // Names stay unique in this list, as a later namesake takes the earlier one's place. Cards
        // A, B and a second A give two entries: the second A, then B.
        if (Handle<CardSetting>* namesake = findListedCard(card->name())) {
            *namesake = card;
        } else {
            registry().listedCards.push_back(card);
        }
    }
}

void MainSetting::registerPhotos() {
    if (const auto holder = object().child("Temp_Subobject")) {
        std::ranges::copy_if(holder->children(), std::back_inserter(registry().photos),
                             [](const auto& child) { return isNamedWith(*child, "photo"); });
    }
}

void MainSetting::registerControls() {
    if (const auto timer = object().child("Timer")) {
        registry().timer = timer->get<Timer>();
    }
    registry().menu = findComponent<EventMenuTabButton>("menu_tab");
    registry().guideMessage = findComponent<GuideMessage>("guide_message");
    registry().touchIcon = findAndHide("touch_icon_s");
    if ((registry().titleIcon = findComponent<EventTitleButton>("TitleButton"))) {
        bindTaps(*registry().titleIcon->object().get<platform::Button>());
    }
    if ((registry().fade = findComponent<OriginalFade>("original_fade"))) {
        registry().fade->object().setActive(false);
    }
}

Routine MainSetting::firstRun() {
    // Looked up in the first run and not in created, so getTutorialWindow gives nothing until
    // then.
    registry().tutorialWindow = findAndHide("tutorial_window_parent");
    return {};
}

void MainSetting::destroyed() {
    registry() = {};
}

void MainSetting::collectChild() {
    for (const auto& lent : ForceCollectChilds) {
        if (!lent) {
            continue;
        }
        // A child still at home keeps its active state; only one that comes back is switched on.
        if (lent->parent() != Handle<SceneObject>(object())) {
            lent->setParent(object());
            lent->setActiveWithChildren(true);
        }
        // Stands outside the parent test, so hidden cards are shown again even when this child
        // never left the root.
        for (const auto& card : getCards()) {
            card->object().setActiveWithChildren(true);
        }
    }
}

Routine MainSetting::setUpCards() {
    // A copy kept for the whole routine, since getCards may erase from the registry while the
    // set-ups are still running.
    const Cards cards = getCards();
    for (const auto& card : cards) {
        run(card->onStart());
    }
    co_await untilSetUp({cards.begin(), cards.end()});
}

bool MainSetting::isAwaked() {
    return bool(getSettingTop());
}

Handle<SceneObject> MainSetting::getSettingTop() {
    return registry().settingTop;
}

// Drops the handles that have become empty, then returns a copy that the caller may keep while the
// registry changes.
MainSetting::Cards MainSetting::getCards() {
    std::erase(registry().cards, nullptr);
    return registry().cards;
}

// Gives the live list, not a copy. A later call may erase from it, so do not hold iterators across
// a wait.
const MainSetting::Cards& MainSetting::getCardDic() {
    std::erase(registry().listedCards, nullptr);
    return registry().listedCards;
}

Handle<CardSetting> MainSetting::getCard(std::string_view card_name) {
    const Handle<CardSetting>* found = findListedCard(card_name);
    if (!found) {
        Debug::LogWarning("CardName KeyNotFount : {}", card_name);
        return {};
    }
    return *found;
}

// Unlike getCards this does not drop emptied handles, so test each photo before use.
std::vector<Handle<SceneObject>> MainSetting::getPhotos() {
    return registry().photos;
}

Handle<SceneObject> MainSetting::getPhoto(std::string_view name) {
    const auto& photos = registry().photos;
    const auto found = std::ranges::find_if(photos, [&](const auto& photo) { return photo && photo->name() == name; });
    return found == photos.end() ? nullptr : *found;
}

Handle<EventMenuTabButton> MainSetting::getMenu() {
    return registry().menu;
}

Handle<GuideMessage> MainSetting::getGuideMessage() {
    return registry().guideMessage;
}

Handle<SceneObject> MainSetting::getTouchIcon() {
    return registry().touchIcon;
}

Handle<SceneObject> MainSetting::getTutorialWindow() {
    return registry().tutorialWindow;
}

Handle<Timer> MainSetting::getTimer() {
    return registry().timer;
}

Handle<EventTitleButton> MainSetting::getTitleIcon() {
    return registry().titleIcon;
}

Handle<OriginalFade> MainSetting::getFade() {
    return registry().fade;
}

} // namespace casebook
