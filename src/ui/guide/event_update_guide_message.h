#pragma once

#include "frame/events/event_item_base.h"
#include "frame/events/flags/flag_conditions.h"

namespace casebook {

class EventAutoPlay;
class EventEnableTargetCardList;
class GuideMessage;

/// One rule of the guide.
struct EventUpdateGuideMessageParam {
    FlagCheck Flag;
    bool Draw = true;
    int MessageID = -1;
    /// The yes/no question that is asked when the object that `Flag` names is touched.
    int AnswerMsgID = -1;
    /// The cards that the target-card filter offers. Without any its button is hidden.
    std::vector<std::string> CardNames;
    /// Played after the text has changed.
    Handle<EventAutoPlay> GuideChangeAfterEvent;

    void describe(Fields& fields);

    bool hasText() const { return Draw && MessageID != -1; }
};

/// Holds a spot's guide rules, on the object "DrawGuideMessage". Playing it shows the first rule that holds.
class EventUpdateGuideMessage final : public MainObjBase {
public:
    using Rule = EventUpdateGuideMessageParam;

    std::vector<Rule> Params;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<SceneObject> target) override;

    /// That of the first rule that holds for the touched object, even if it has none; then it is -1.
    int getAnswerMsgID(std::string_view touchObjectName) const;
    bool isChangeMessage() const;

private:
    void created() override { pleaseWait(); }

    const Rule* firstHolding(std::string_view touchObjectName = {}) const;
    static Routine changeText(Handle<GuideMessage> panel, Rule rule);

    Handle<EventEnableTargetCardList> listEnableBtn_;
};

} // namespace casebook
