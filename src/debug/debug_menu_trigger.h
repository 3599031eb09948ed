#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Tells the factory on its object when to open or close the debug menu: on the Menu key, or on a tap in the top left
/// corner that is followed by one in the top right corner.
class DebugMenuTrigger : public Component {
public:
    void receive(std::string_view operation) override;

    void OnCommandTrigger();
    static bool isTriggerAndroid();
    /// Follows the corner taps, so ask it once a frame.
    bool isTriggerCommon();

    void updateRect();
    static void setRect(platform::Rect& rect, float x, float y, float w, float h) { rect = {x, y, w, h}; }

private:
    platform::Rect biginRect;
    platform::Rect endRect;
    bool isRected_ = false;
};

/// The same trigger under its other spelling.
class DebugMenuTrriger final : public DebugMenuTrigger {
public:
    static bool isTrrigerAndroid() { return isTriggerAndroid(); }
    bool isTrrigerCommon() { return isTriggerCommon(); }
};

} // namespace casebook
