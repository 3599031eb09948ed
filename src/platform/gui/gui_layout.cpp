/*
 * Lays widgets out through scope objects: a constructor opens a Dear ImGui clip rectangle and
 * group or sets a layout flag, and the matching destructor undoes it, so nested ones must end in
 * reverse order. A scroll view places its content by the caller's position. It changes that
 * position only in its destructor, once the content's size is known, so a drag or wheel turn shows
 * in the next pass.
 */
#include "platform/gui/gui.h"

#include "platform/gui/gui_context.h"
#include "platform/input/input.h"

namespace platform {
namespace {

constexpr float barShareOfScreen = 0.015f;
constexpr float pixelsPerNotch = 54;

/// A finger that slides within the view takes the press away from the widget on which it came down.
Vec2 dragWithin(const Rect& view, ImGuiID id, ImGuiID barId) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool slides = ImGui::IsMouseDragging(ImGuiMouseButton_Left, Input::dragThreshold());
    // A drag counts only if its press came down within the view and is not holding the bar.
    if (!slides || !view.contains(toVec2(io.MouseClickedPos[0])) || ImGui::GetActiveID() == barId) {
        if (ImGui::GetActiveID() == id) {
            ImGui::ClearActiveID();
        }
        return {0, 0};
    }
    if (ImGui::GetActiveID() != id) {
        ImGui::SetActiveID(id, ImGui::GetCurrentWindow());
        // The first step covers the whole way since the press, so the content catches up with the
        // finger: with a threshold of 8, a finger 10 pixels away moves it by 10. Later steps add
        // only the frame's own movement.
        return toVec2(io.MousePos) - toVec2(io.MouseClickedPos[0]);
    }
    // Dear ImGui drops an active ID that is not submitted in a frame, which would end the drag.
    ImGui::KeepAliveID(id);
    return toVec2(io.MouseDelta);
}

void addBar(const Rect& view, ImGuiID id, float contentHeight, float& position) {
    const float barWidth = barShareOfScreen * ImGui::GetIO().DisplaySize.x;
    const ImRect bar({view.max().x - barWidth, view.y}, toImGui(view.max()));
    // The bar works in whole numbers, so only its change is added and the fraction survives: 10.6
    // goes in as 10, comes back as 25, and becomes 25.6.
    const auto before = static_cast<ImS64>(position);
    ImS64 after = before;
    ImGui::KeepAliveID(id);
    ImGui::ScrollbarEx(bar, id, ImGuiAxis_Y, &after, static_cast<ImS64>(view.height), static_cast<ImS64>(contentHeight),
                       ImDrawFlags_RoundCornersAll);
    position += static_cast<float>(after - before);
}

} // namespace

GuiArea::GuiArea(Rect rect) {
    GuiContext& gui = GuiContext::open();
    // Numbering of items starts again in each area, and any row state is dropped.
    gui.layout = {.area = gui.layout.area + 1};
    ImGui::PushClipRect(toImGui(rect.min()), toImGui(rect.max()), true);
    ImGui::SetCursorScreenPos(toImGui(rect.min()));
    ImGui::BeginGroup();
}

GuiArea::~GuiArea() {
    ImGui::EndGroup();
    ImGui::PopClipRect();
}

GuiRow::GuiRow() {
    GuiContext::Layout& layout = GuiContext::open().layout;
    layout.isInRow = layout.isRowEmpty = true;
}

GuiRow::~GuiRow() {
    GuiContext::open().layout.isInRow = false;
}

GuiScrollView::GuiScrollView(Vec2& position, const GuiStyle& style)
    : position_(position), id_(GuiContext::open().nextId()) {
    const Vec2 corner = toVec2(ImGui::GetCursorScreenPos());
    const Vec2 end = toVec2(ImGui::GetCurrentWindow()->ClipRect.Max);
    view_ = {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
    ImGui::GetWindowDrawList()->AddRectFilled(toImGui(corner), toImGui(end), toImGui(style.Background));
    ImGui::PushClipRect(toImGui(corner), toImGui(end), true);

    // Scrolling by 100 starts the content 100 pixels higher. Rounding keeps it on whole pixels.
    contentStart_ = glm::round(corner + Gui::spacing - position);
    ImGui::SetCursorScreenPos(toImGui(contentStart_));
    ImGui::BeginGroup();
}

GuiScrollView::~GuiScrollView() {
    ImGui::EndGroup();
    // The last item is now the group just ended, so its far corner bounds all the content.
    const Vec2 contentSize = toVec2(ImGui::GetItemRectMax()) - contentStart_ + 2 * Gui::spacing;
    const Vec2 range = glm::max(contentSize - view_.size(), 0.0f);
    const ImGuiID barId = id_ + 1;
    if (range != Vec2(0)) {
        position_ -= dragWithin(view_, id_, barId);
    }
    if (view_.contains(toVec2(ImGui::GetIO().MousePos))) {
        position_.y -= Input::wheel() * pixelsPerNotch;
    }
    // Content 500 high in a view of 300 scrolls from 0 to 200. This also pulls the position back
    // when the content has shrunk, and must come before the bar is drawn from it.
    position_ = glm::clamp(position_, Vec2(0), range);
    if (range.y > 0) {
        addBar(view_, barId, contentSize.y, position_.y);
    }
    ImGui::PopClipRect();
}

} // namespace platform
