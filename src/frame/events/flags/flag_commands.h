#pragma once

#include "frame/events/event_item_base.h"
#include "frame/events/flags/flag_conditions.h"

namespace casebook {

/// A command that acts once its flags have held at one of its plays, and at every play from then on.
template <class Checker>
class LatchedCommand : public EventItemBase {
public:
    Checker Flags;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) final;
    virtual Routine doApply(Handle<SceneObject> target);
};

class EventFlagCheckerBase : public LatchedCommand<FlagChecker> {};
class EventGlobalFlagCheckerBase : public LatchedCommand<GlobalFlagChecker> {};

/// Sets flags.
template <class Param, class Latched>
class FlagOperation : public Latched {
public:
    std::vector<Param> ApplyFlags;

    void describe(Fields& fields) override;
    Routine doApply(Handle<SceneObject> target) override;
};

class EventMysteryFlagOperate final : public FlagOperation<FlagParam, EventFlagCheckerBase> {};
class EventGlobalFlagOperate final : public FlagOperation<GlobalFlagParam, EventGlobalFlagCheckerBase> {};

/// Follows the first of its rules that holds.
template <class Rule>
class FlagRules : public EventItemBase {
public:
    std::vector<Rule> Events;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

class EventFlagCheck final : public FlagRules<FlgConfig> {};
class EventGlobalFlagCheck final : public FlagRules<GlobalFlgConfig> {};

/// Plays another command if its flags hold.
template <class Param>
class FlagGate : public EventItemBase {
public:
    std::vector<Param> CheckFlags;
    Handle<EventItemBase> PlayEvent;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;
};

class EventSimpleFlagCheck final : public FlagGate<FlagParam> {};
class EventSimpleGlobalFlagCheck final : public FlagGate<GlobalFlagParam> {};

} // namespace casebook
