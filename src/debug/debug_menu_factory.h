#pragma once

#include "frame/service.h"

namespace casebook {

/// The gate of the debug tools: a run is a debug build exactly while a factory exists. It opens and closes the debug
/// menu as the triggers on its object say.
class DebugMenuFactory final : public Service<DebugMenuFactory> {
public:
    enum class eTextPos { Invalid = -1, TopRight, TopLeft, ButtomRight, ButtomLeft };

    /// Sent to every component of the factory's object once a frame. A trigger answers with `SetTrigger`.
    static constexpr std::string_view triggerQuestion = "OnCommandTrigger";

    /// Outside a development build, such a factory destroys its object.
    bool IsDebugOnly = true;
    /// The corner of the label that marks a debug build.
    eTextPos TextPos = eTextPos::ButtomLeft;

    void describe(Fields& fields) override;

    /// The frame's last answer stands.
    void SetTrigger(bool bTrigger) { isTrigger_ = bTrigger; }

    void createDebugMenu();
    void destroyDebugMenu();
    bool isOpenMenu() const { return isCreate_; }

private:
    void created() override;
    void becameInstance() override;
    void destroyed() override { destroyDebugMenu(); }
    void everyFrame() override;
    /// Until the menu's object is held, closing cannot destroy it: look for it again every frame.
    void holdMenu();

    bool isCreate_ = false;
    bool isTrigger_ = false;
    Handle<SceneObject> debugScene_;
};

} // namespace casebook
