/*
 * Collects the balloon lines below its object by type and passes calls on to the one in use.
 * `setup` chooses that line and must come before either way of popping up; `closeQuick` ends the
 * choice. The rectangle and the depth can be asked for at any time.
 */
#include "dialogue/talk/balloon/balloon.h"

#include "dialogue/talk/balloon/balloon_draw_line.h"
#include "dialogue/talk/script/talk_setting.h"
#include "frame/events/event_player.h"

namespace casebook {

void Balloon::created() {
    for (const auto& line : object().getAllInTree<BalloonDrawLine>()) {
        // Of two lines with one type, the one found later is kept.
        UseLine[line->lineType] = line;
    }
}

Routine Balloon::firstRun() {
    for (const auto& [type, line] : UseLine) {
        line->setHiddenAll();
    }
    return {};
}

void Balloon::createLines() {
    for (const auto& [type, line] : UseLine) {
        line->createBlocks();
    }
}

Handle<BalloonDrawLine> Balloon::currentLine() const {
    const auto line = UseLine.find(nowType_);
    return line == UseLine.end() ? nullptr : line->second;
}

void Balloon::setup(Vec2 pos, TalkParam::eMessageWindowType line_num, TalkParam::eWindowType type,
                    TalkParam::eTalkPosition talk_pos, WindowArrowPoseParam arrow_param) {
    // Set first, because `currentLine` searches by it. The type must be that of a line below this
    // object.
    nowType_ = line_num;
    currentLine()->setup(pos, type, talk_pos, arrow_param);
}

Routine Balloon::popup(float scale_size, float duration) {
    co_await run(currentLine()->popup(scale_size, duration));
}

void Balloon::popupQuick(float scale_size) {
    currentLine()->popupQuick(scale_size);
}

void Balloon::closeQuick() {
    if (const auto line = currentLine()) {
        line->setHiddenAll();
    }
    nowType_ = TalkParam::eMessageWindowType::Invalid;
}

platform::Rect Balloon::getCurrentRect(float char_size) const {
    const auto line = currentLine();
    if (!line) {
        return {};
    }
    const Vec3 left = line->getPosLeft();
    // The type's number plus one is the count of text rows: number 2 at size 24.6 gives 24 * 3 =
    // 72. With an arrow height of 20 and a scale of 0.5 the balloon is then 46 high.
    const float textHeight = std::trunc(char_size) * static_cast<float>(static_cast<int>(nowType_) + 1);
    const float height = (textHeight + TalkSetting::Instance()->window.OneArrowSizeHeight) * line->getScaleSize();
    return {left.x, left.y + height, line->getPosRight().x - left.x, height};
}

float Balloon::getCurrentZ() const {
    // With no line in use, the object's own depth stands in.
    return currentLine() ? currentLine()->getCurrentZ() : object().depth();
}

} // namespace casebook
