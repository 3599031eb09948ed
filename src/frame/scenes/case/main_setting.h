#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class CardSetting;
class EventMenuTabButton;
class EventTitleButton;
class GuideMessage;
class OriginalFade;
class Timer;

/// The root of a case's setting scene. Through it the whole game reaches the objects that every state of the case
/// shares. Outside a case every getter gives nothing.
class MainSetting final : public Component {
public:
    using Cards = std::vector<Handle<CardSetting>>;

    static bool isAwaked();
    static Handle<SceneObject> getSettingTop();

    /// In the order of the hierarchy.
    static Cards getCards();
    /// Those that can be asked for by name, in the order of the lists: all, unless a `CardSort` says otherwise.
    static const Cards& getCardDic();
    /// Empty, after a warning, for an unknown name.
    static Handle<CardSetting> getCard(std::string_view card_name);
    /// Runs the set-up of all cards side by side, and waits for it.
    static Routine setUpCards();

    static std::vector<Handle<SceneObject>> getPhotos();
    static Handle<SceneObject> getPhoto(std::string_view name);

    static Handle<EventMenuTabButton> getMenu();
    static Handle<GuideMessage> getGuideMessage();
    static Handle<SceneObject> getTouchIcon();
    static Handle<SceneObject> getTutorialWindow();
    static Handle<Timer> getTimer();
    static Handle<EventTitleButton> getTitleIcon();
    static Handle<OriginalFade> getFade();

    /// Takes back the children that a state has borrowed, and activates every card.
    void collectChild();

private:
    void created() override;
    Routine firstRun() override;
    void destroyed() override;

    void registerCards();
    void registerPhotos();
    void registerControls();

    std::vector<Handle<SceneObject>> ForceCollectChilds;
};

} // namespace casebook
