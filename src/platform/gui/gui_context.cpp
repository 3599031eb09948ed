/*
 * Ties Dear ImGui to the platform's screen, input, clock and fonts. The first widget of a pass
 * calls `open()`, which feeds in the input and begins a frame with one window over the whole
 * screen; `closePass()` ends it and keeps the draw data. The context is made on first use, and its
 * fonts are shared by all contexts.
 */
#include "platform/gui/gui_context.h"

#include "platform/base/per_run.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/text/font.h"
#include "platform/input/input.h"
#include "platform/world/clock.h"

namespace platform {
namespace {

constexpr std::pair<ImGuiKey, Key> editingKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
};

struct Fonts {
    Fonts() {
        // Latin-1, dashes and quotes, arrows, and the replacement mark.
        static constexpr ImWchar ranges[] = {0x20, 0xFF, 0x2010, 0x2026, 0x2190, 0x2193, 0xFFFD, 0xFFFD, 0};
        const std::string file = Font::fileOf("sans").string();
        ImFontConfig config;
        config.OversampleH = 2;
        // The sizes must ascend, because `fontFor` takes the first that is large enough.
        for (const float size : {10, 12, 14, 17, 20, 24, 29, 35, 48}) {
            atlas.AddFontFromFileTTF(file.c_str(), size, &config, ranges);
        }
        atlas.Build();
    }

    ImFontAtlas atlas;
};

void configure(ImGuiIO& io, ImGuiStyle& style) {
    // Keeps ImGui from writing its window settings to a file.
    io.IniFilename = nullptr;
    for (const auto& [ours, key] : editingKeys) {
        // ImGui looks up a key's state at this index of `KeysDown`, which `feedInput` fills by the
        // same number.
        io.KeyMap[ours] = static_cast<int>(key);
    }
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.ItemSpacing = {Gui::spacing, Gui::spacing};
    style.Colors[ImGuiCol_ScrollbarGrab] = {0.65f, 0.68f, 0.75f, 1};
}

void feedInput(ImGuiIO& io) {
    io.DisplaySize = toImGui(Vec2(Screen::size()));
    // ImGui needs a time step above zero, even if the clock has not moved.
    io.DeltaTime = std::max(frameClock().realDelta(), 0.001f);

    // The frame of the release counts as well: without a position then, a button would not see the
    // pointer over it and would miss the click.
    const bool hasPointer = Input::isPointerHeld() || Input::pointerWentUp() || Input::isPointerHovering();
    const Vec2 pointer = Input::pointerPosition();
    // ImGui takes -FLT_MAX to mean that there is no pointer. Otherwise y is turned round to count
    // from the top.
    io.MousePos = hasPointer ? ImVec2(pointer.x, io.DisplaySize.y - pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[ImGuiMouseButton_Left] = Input::isPointerHeld();

    for (const auto& [ours, key] : editingKeys) {
        io.KeysDown[static_cast<int>(key)] = Input::isKeyHeld(key);
    }
    io.AddInputCharactersUTF8(Input::typedText().c_str());
}

} // namespace

GuiContext& GuiContext::open() {
    auto& gui = perRun<GuiContext>();
    // Later widgets of the same pass find it open and go on with it.
    if (!std::exchange(gui.isPassOpen_, true)) {
        gui.openPass();
    }
    return gui;
}

const ImDrawData* GuiContext::drawData() {
    return perRun<GuiContext>().drawData_;
}

ImFontAtlas& GuiContext::fontAtlas() {
    static Fonts fonts;
    return fonts.atlas;
}

ImFont& GuiContext::fontFor(float size) {
    const auto& fonts = fontAtlas().Fonts;
    // The search leaves out the last font, which is thus the answer when none is large enough: 15
    // gives 17, and 60 gives 48.
    return **std::find_if(fonts.begin(), fonts.end() - 1, [size](ImFont* font) { return font->FontSize >= size; });
}

GuiContext::~GuiContext() {
    if (context_) {
        closePass();
        ImGui::DestroyContext(context_);
    }
}

void GuiContext::openPass() {
    if (!context_) {
        context_ = ImGui::CreateContext(&fontAtlas());
        configure(context_->IO, context_->Style);
    }
    feedInput(context_->IO);
    // After a pause in the passes, a finger that is already down is no fresh press.
    if (!drawData_) {
        // ImGui sees a click when the button is down and this duration is negative, so 0 has to be
        // set before `NewFrame()`. If nothing is down, `NewFrame()` makes it negative again.
        context_->IO.MouseDownDuration[ImGuiMouseButton_Left] = 0;
    }
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(context_->IO.DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    // Starts the count of widgets anew, so that `nextId()` gives the same ids in each pass.
    layout = {};
}

void GuiContext::closePass() {
    // A pass in which no widget was added leaves null here, and so nothing to draw.
    drawData_ = nullptr;
    if (std::exchange(isPassOpen_, false)) {
        ImGui::End();
        ImGui::Render();
        drawData_ = ImGui::GetDrawData();
    }
}

ImGuiID GuiContext::nextId() {
    // An id holds from pass to pass as long as the widget keeps its area and its position in the
    // count. One more widget before it shifts the ids after it.
    const int place[] = {layout.area, ++layout.item};
    return ImHashData(place, sizeof place);
}

} // namespace platform
