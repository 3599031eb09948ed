#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

class SaveMysteryEnvData;

/// Branches on where a mystery stands in the slot that was selected when the command was created. Without a record
/// of that mystery it takes the failure branch.
class EventProgressCheckBase : public EventItemBase {
public:
    Handle<EventItemBase> SuccessEvent;
    Handle<EventItemBase> FailureEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

private:
    void created() override;

    virtual std::shared_ptr<SaveMysteryEnvData> findRecord() const = 0;
    virtual bool holds(const SaveMysteryEnvData& record) const = 0;

    std::shared_ptr<SaveMysteryEnvData> envData_;
};

/// Succeeds when all four marks of a mystery are as given.
class EventEnvDataCheck final : public EventProgressCheckBase {
public:
    int MysteryID = 0;
    bool IsClear = false;
    bool IsNewClear = false;
    bool IsAppear = false;
    bool IsPlaying = false;

    void describe(Fields& fields) override;

private:
    std::shared_ptr<SaveMysteryEnvData> findRecord() const override;
    bool holds(const SaveMysteryEnvData& record) const override;
};

/// Asks whether the selected mystery has reached its questions.
class EventArriveQuestionFlagCheck final : public EventProgressCheckBase {
public:
    bool IsArriveQuestion = false;

    void describe(Fields& fields) override;

private:
    std::shared_ptr<SaveMysteryEnvData> findRecord() const override;
    bool holds(const SaveMysteryEnvData& record) const override;
};

} // namespace casebook
