#pragma once

#include "dialogue/talk/talkers/pose_tables.h"

namespace casebook {

class BalloonDrawLine;

/// The speech balloon. Below it lies a `BalloonDrawLine` for each size that it can have; one of them is current.
class Balloon final : public Component {
public:
    void createLines();

    void setup(Vec2 pos, TalkParam::eMessageWindowType line_num, TalkParam::eWindowType type,
               TalkParam::eTalkPosition talk_pos, WindowArrowPoseParam arrow_param);
    Routine popup(float scale_size, float duration);
    void popupQuick(float scale_size);
    void closeQuick();

    /// What the text and the send icon are placed by. Its `y` is the top, from which its height runs down to the line's
    /// origin. Empty while no balloon shows.
    platform::Rect getCurrentRect(float char_size) const;
    float getCurrentZ() const;
    /// `Invalid` while no balloon shows.
    TalkParam::eMessageWindowType getNowType() const { return nowType_; }

private:
    void created() override;
    Routine firstRun() override;

    Handle<BalloonDrawLine> currentLine() const;

    std::map<TalkParam::eMessageWindowType, Handle<BalloonDrawLine>> UseLine;
    TalkParam::eMessageWindowType nowType_ = TalkParam::eMessageWindowType::Invalid;
};

} // namespace casebook
