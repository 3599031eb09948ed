#pragma once

#include "frame/events/event_item_base.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class CallTalkEvent;
class CardSetting;
class EventAutoPlay;
class SLBase;
class SLCard;

/// A button that fills a list with the owned cards of one kind. It is disabled when there were none at its set-up.
class EventTopCardSelect final : public MainObjBase {
public:
    /// `Chr` is for suspects and victims.
    enum class eTopCardType { Chr, Evi, Tes };

    Handle<SLCard> CardList;
    /// Played once the list is filled.
    Handle<EventAutoPlay> SelectEvent;
    /// May carry an `EventAutoPlay` to be played after that.
    Handle<SceneObject> SubEvents;
    eTopCardType CardType = eTopCardType::Evi;
    SESetting SelectSE{true, eSE::SE_003_Dicede};

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override { pleaseWait(); }
    void enabled() override { updateButton(); }

    bool lists(const CardSetting& card) const;
    void updateButton() const;

    std::vector<Handle<SceneObject>> cardList_;
};

/// The hint button of a card page: it plays a talk about the centred card, and costs detective power.
class EventHelp final : public EventItemBase {
public:
    static constexpr float ScrollTime = 0.5f;
    static constexpr int DETECTIVE_POWER_MINUS_GET_HINT = 1;

    Handle<CallTalkEvent> TalkEvent;
    SESetting SE;
    Handle<SLBase> ScrollList;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;
};

} // namespace casebook
