#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

/// The target-card filter, on the button "filter_card": playing it opens or closes the list of the cards that the
/// present objective is about. While that is open it holds the input block, whose plane lies just behind the list.
class EventEnableTargetCardList final : public EventItemBase {
public:
    SESetting SECardIconTouchOn;
    SESetting SECardIconTouchOff;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Brings the button in for these cards, or takes it out when there are none.
    void offer(const std::vector<std::string>& names);
    /// For the next opening.
    void setCardNames(std::vector<std::string> names) { cardNames_ = std::move(names); }
    void setupCardList() const;

    /// Whether the guide wants the button shown. Productions move it out and in without changing that.
    void setAppear(bool isAppear) { isAppear_ = isAppear; }
    bool isAppear() const { return isAppear_; }
    /// Starts the button on its way in or out.
    void playAppearProd(bool isAppear);
    Routine waitAppearProd();

    /// Plays the list's tween of that name to its end.
    Routine playCardProd(std::string eventName);

private:
    Routine firstRun() override;
    void destroyed() override;

    Routine open();
    Routine close();

    std::vector<std::string> cardNames_;
    float prevBlockZ_ = 0;
    float prevMenuZ_ = 0;
    float prevMaskZ_ = 0;
    bool isAppear_ = false;
    bool isCardListOpen_ = false;
};

} // namespace casebook
