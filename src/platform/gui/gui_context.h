#pragma once

#include "platform/gui/gui.h"

#include <imgui_internal.h>

namespace platform {

/// The Dear ImGui side of the GUI: one bare window over the whole screen, in which all widgets lie. Nothing is set up
/// before the first widget, so a run without a GUI pays nothing.
class GuiContext {
public:
    /// Where widgets go, and how they are told apart from pass to pass: by their order, since their texts change.
    struct Layout {
        int area = 0;
        int item = 0;
        bool isInRow = false;
        bool isRowEmpty = true;
    };

    /// The context with its pass open.
    static GuiContext& open();
    /// Null when the latest pass had no widgets.
    static const ImDrawData* drawData();
    /// The fonts are the same in every run.
    static ImFontAtlas& fontAtlas();
    /// The font that looks best at that size in pixels.
    static ImFont& fontFor(float size);

    ~GuiContext();

    void closePass();
    ImGuiID nextId();

    Layout layout;
    std::vector<GuiWidget> widgets;

private:
    void openPass();

    ImGuiContext* context_ = nullptr;
    bool isPassOpen_ = false;
    const ImDrawData* drawData_ = nullptr;
};

inline Vec2 toVec2(ImVec2 vector) {
    return {vector.x, vector.y};
}

inline ImVec2 toImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

inline ImU32 toImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

} // namespace platform
