#pragma once

#include "exploration/touch/touched_card.h"
#include "frame/sound/se_setting.h"

namespace casebook {

class CallTalkEvent;
class EventEnableTargetCardList;
class EventSetMarkerParamID;
class EventUpdateGuideMessage;
class EventWaitTouch;
class Marker;
class TouchObjectEvent;

/// All that follows a tap on a marker: its card flies out and becomes the player's, the touch object reacts, and the
/// spot catches up with what has changed. In the timed search there is only the card.
///
/// It is played by the list of "TouchAutoEvent", whose input block it lifts while it asks a question.
///
/// The card in flight is kept by `TouchedCard`, a class of statics, so that the commands which send it back need
/// include no more. It is a base only to give its names to this command too, as `EventObjectTouch::getSelectCard()`.
class EventObjectTouch final : public MainObjBase, public TouchedCard {
public:
    enum class eTouch { Yes, No, None };

    SESetting GetSE{true, eSE::SE_013_};
    SESetting YesSE{true, eSE::SE_001_LDicede};
    SESetting NoSE{true, eSE::SE_004_Return};
    /// Of the tap that leads from the card to a reaction.
    SESetting TouchSE{true, eSE::SE_003_Dicede};
    /// Never played.
    SESetting StartSE{true, eSE::SE_013_};
    /// Greets a new card with its clip "card_get2".
    Handle<SceneObject> CardGetObj;
    /// The question: a text on a plate named "text_base". A tap on that plate is a yes, any other a no.
    Handle<SceneObject> SelectObj;
    /// Plays every reaction's talk.
    Handle<CallTalkEvent> TalkEvent;
    Handle<SceneObject> QuestionIcon;
    Handle<EventEnableTargetCardList> FilterButton;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

    void setTouchObj(Handle<Marker> marker) { touchMarker_ = std::move(marker); }

    /// Whether any of the object's reactions holds.
    static bool isEvent(const Handle<TouchObjectEvent>& touchObjEvent);

    Routine cardGetProd(Handle<CardSetting> card);
    /// The talk of the first reaction that holds, then its list for after the talk, then its flags.
    Routine talkEventPlay(Handle<TouchObjectEvent> touchObjEvent);

    // These start the spot's controls on their way.
    void hiddenUI() { moveControls(false); }
    void showUI() { moveControls(true); }

private:
    void created() override;
    void destroyed() override { discardCopy(); }

    Routine present(Handle<CardSetting> card);
    Routine grant(Handle<CardSetting> card);
    Routine examine(Handle<SceneObject> touched);
    Routine waitForTap();
    Routine askFirst(int messageID);
    Routine catchUp();
    void moveControls(bool isAppear);

    Handle<Marker> touchMarker_;
    Handle<EventWaitTouch> waitTouch_;
    Handle<EventUpdateGuideMessage> guideMsgUpdateEvent_;
    Handle<EventSetMarkerParamID> markerParamIdEvent_;
    /// The reply button of the timed search.
    Handle<SceneObject> ansCriminalBtn_;
    eTouch answer_ = eTouch::None;
    /// The reaction that has played; -1 for none.
    int eveParamIdx_ = -1;
};

} // namespace casebook
