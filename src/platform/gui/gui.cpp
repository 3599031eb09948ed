/*
 * Draws the widgets and records each one for later questions about the screen. Dear ImGui places
 * them and tracks the pointer, while panels and texts are painted here over the item just added.
 * `runPass()` empties the record, lets the world describe its widgets and closes the pass, so
 * `widgets()` and `covers()` answer from the latest pass. A helper that reads the last item must
 * run before another item is added.
 */
#include "platform/gui/gui.h"

#include "platform/base/per_run.h"
#include "platform/gui/gui_context.h"
#include "platform/input/input.h"
#include "platform/world/world.h"

#include <imgui_stdlib.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float cornerRadius = 4;
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 topLeft{0, 0};
constexpr Vec2 outlineOffsets[]{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// White text gets black and black text white. The alpha is kept, so that an outline fades with its
// text.
Color contrastTo(Color color) {
    const float brightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return withAlpha(brightness > 0.5f ? black : white, color.a);
}

/// Moves on to where the next widget goes.
GuiContext& beginWidget() {
    GuiContext& gui = GuiContext::open();
    // The first widget of a row starts on a new line, and those after it stay beside it. Outside a
    // row `isRowEmpty` is left untouched.
    if (gui.layout.isInRow && !std::exchange(gui.layout.isRowEmpty, false)) {
        ImGui::SameLine();
    }
    return gui;
}

void recordLastItem(GuiContext& gui, std::string_view text, const GuiStyle& style) {
    ImRect seen(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    // Both corners are clamped into the clip rectangle, so a widget that is scrolled away ends up
    // with no width or height rather than a negative one.
    seen.ClipWithFull(ImGui::GetCurrentWindow()->ClipRect);
    // ImGui counts y downwards: on a screen 720 high, a lower edge at 100 becomes a y of 620.
    const Rect onScreen{seen.Min.x, ImGui::GetIO().DisplaySize.y - seen.Max.y, seen.GetWidth(), seen.GetHeight()};
    gui.widgets.push_back({std::string(text), onScreen, style});
}

void drawText(std::string_view text, const GuiStyle& style, Vec2 alignment) {
    const char* end = text.data() + text.size();
    const auto extentAt = [&](float size) {
        return toVec2(GuiContext::fontFor(size).CalcTextSizeA(size, FLT_MAX, 0, text.data(), end));
    };
    const Vec2 room = toVec2(ImGui::GetItemRectSize()) - Vec2(2 * Gui::spacing, 0);
    float size = std::max(style.FontSize, 1);
    // Text that is too wide shrinks to fit, but to no less than half: 160 pixels in a room of 100
    // are scaled by 0.625, while 300 are scaled by 0.5 and stick out. The floor of 1 avoids a
    // division by zero for an empty text.
    size *= std::clamp(room.x / std::max(extentAt(size).x, 1.0f), 0.5f, 1.0f);

    // Measured again, because the smaller size may use another font of the atlas.
    const Vec2 corner = toVec2(ImGui::GetItemRectMin()) + Vec2(Gui::spacing, 0) + (room - extentAt(size)) * alignment;
    const auto draw = [&](Vec2 place, Color color) {
        ImGui::GetWindowDrawList()->AddText(&GuiContext::fontFor(size), size, toImGui(place), toImGui(color),
                                            text.data(), end);
    };
    // Without a panel the text lies on whatever the game draws, and needs an outline to be read.
    if (style.Background.a == 0) {
        for (const Vec2 offset : outlineOffsets) {
            draw(corner + offset, contrastTo(style.TextColor));
        }
    }
    draw(corner, style.TextColor);
}

void drawLastItem(std::string_view text, const GuiStyle& style, Vec2 alignment, float glow = 0) {
    // A widget that is clipped away is not painted, but its caller still records it.
    if (ImGui::IsItemVisible()) {
        ImGui::GetWindowDrawList()->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                                  toImGui(style.Background + Color{glow, glow, glow, 0}), cornerRadius);
        drawText(text, style, alignment);
    }
}

void addPanel(std::string_view text, Vec2 size, const GuiStyle& style, Vec2 alignment) {
    GuiContext& gui = beginWidget();
    // Reserves the room and becomes the last item, whose rectangle the next two calls read.
    ImGui::Dummy(toImGui(size));
    drawLastItem(text, style, alignment);
    recordLastItem(gui, text, style);
}

struct ButtonState {
    bool wasClicked;
    bool isHeld;
};

ButtonState addButton(std::string_view text, Vec2 size, const GuiStyle& style) {
    GuiContext& gui = beginWidget();
    // The id comes from the widget's place in the pass, not its text. Buttons may therefore share
    // a text, and one whose text changes under the finger keeps its press.
    ImGui::PushOverrideID(gui.nextId());
    // ImGui does not accept an invisible button without a size, hence at least one pixel each way.
    const bool wasClicked = ImGui::InvisibleButton("button", toImGui(glm::max(size, 1.0f)));
    ImGui::PopID();
    // An item stays active when the pointer slides off it with the button down, so being held asks
    // for hovering as well.
    const bool isHeld = ImGui::IsItemActive() && ImGui::IsItemHovered();
    drawLastItem(text, style, centre, isHeld ? 0.25f : ImGui::IsItemHovered() ? 0.08f : 0);
    recordLastItem(gui, text, style);
    return {wasClicked, isHeld};
}

} // namespace

bool Gui::button(std::string_view text, Vec2 size, const GuiStyle& style) {
    return addButton(text, size, style).wasClicked;
}

bool Gui::repeatButton(std::string_view text, Vec2 size, const GuiStyle& style) {
    return addButton(text, size, style).isHeld;
}

void Gui::box(std::string_view text, Vec2 size, const GuiStyle& style) {
    addPanel(text, size, style, centre);
}

void Gui::label(std::string_view text, Vec2 size, const GuiStyle& style) {
    addPanel(text, size, style, topLeft);
}

std::string Gui::textField(std::string text, Vec2 size, const GuiStyle& style) {
    GuiContext& gui = beginWidget();
    const float fontSize = std::max(style.FontSize, 1);
    ImFont& font = GuiContext::fontFor(fontSize);
    ImGui::PushFont(&font);
    // The atlas has few sizes, so the nearest one is scaled: size 15 uses the font of 17 at about
    // 0.88.
    ImGui::SetWindowFontScale(fontSize / font.FontSize);
    // ImGui makes a field as high as its font plus twice the padding. A height of 50 with a font
    // of 20 needs 15 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {2 * spacing, (size.y - fontSize) / 2});
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, cornerRadius);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, toImGui(style.Background));
    ImGui::PushStyleColor(ImGuiCol_Text, toImGui(style.TextColor));
    ImGui::PushOverrideID(gui.nextId());

    ImGui::SetNextItemWidth(size.x);
    ImGui::InputText("##field", &text);

    ImGui::PopID();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(2);
    ImGui::PopFont();
    // Runs after the edit, so the record holds the new text.
    recordLastItem(gui, text, style);
    return text;
}

std::span<const GuiWidget> Gui::widgets() {
    // The span looks into a list that the next pass clears and fills again, so it should not be
    // kept.
    return perRun<GuiContext>().widgets;
}

bool Gui::covers(Vec2 screenPoint) {
    return std::ranges::any_of(widgets(), [screenPoint](const GuiWidget& widget) {
        // A widget without a background, such as a plain label, lets presses through.
        return widget.style.Background.a > 0 && widget.screenRect.contains(screenPoint);
    });
}

bool Gui::pointerWentDownOutside() {
    return Input::pointerWentDown() && !covers(Input::pointerPosition());
}

void Gui::runPass() {
    auto& gui = perRun<GuiContext>();
    gui.widgets.clear();
    world().runGuiPass();
    // The pass was opened by the first widget, if there was one. Without one, this just drops the
    // old draw data.
    gui.closePass();
}

} // namespace platform
