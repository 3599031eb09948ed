#pragma once

#include "frame/events/event_item_base.h"
#include "frame/events/flags/flag_conditions.h"

namespace casebook {

class CallTalkEvent;
class SaveCardData;

/// A rule: when its flags hold and its cards are owned, its talk is played and then its end flags are set.
struct OperateTalkEventParam {
    std::vector<FlagParam> StartCheckFlags;
    std::vector<FlagParam> EndApplyFlags;
    std::vector<std::string> GetCardNames;
    Handle<CallTalkEvent> TalkEvent;

    void describe(Fields& fields);

    bool isCheckStartFlags() const;
    void setEndApplyFlags() const;
    /// Null for a card that the current mystery does not know.
    static std::shared_ptr<SaveCardData> getCardData(std::string_view name);
};

/// Follows the first of its rules that holds.
class OperateTalkEvent final : public EventItemBase {
public:
    std::vector<OperateTalkEventParam> TalkEvents;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

} // namespace casebook
