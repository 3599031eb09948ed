#pragma once

#include "frame/sound/se_setting.h"
#include "ui/lists/sl_base.h"

namespace casebook {

class EventAutoPlay;
class MysterySetting;
class SelectMenuSetting;

/// The case list: the cases that have appeared, by file number. A tap on the centred one picks it, unless it is locked.
class SLMysterySelect final : public SLBase {
public:
    /// Runs after a case has been picked.
    Handle<EventAutoPlay> EventObj;
    Handle<SelectMenuSetting> SelectMenu;
    /// The entries lie anywhere below it.
    Handle<SceneObject> ListItems;
    SESetting SE;

    void describe(Fields& fields) override;
    Routine onStart() override;
    Routine play(Handle<platform::Control> control) override;

private:
    using Entries = std::vector<Handle<MysterySetting>>;

    void created() override;
    void everyFrame() override;

    Entries allEntries() const;
    Routine untilEntriesAreSetUp();
    void build(const Entries& entries);
};

} // namespace casebook
