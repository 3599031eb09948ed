#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "frame/vocabulary.h"

namespace casebook {

/// One stop of the pose tour: a pose pack's talker at one place of the stage.
struct DebugTalkerData {
    std::string scene_name;
    TalkParam::eTalkPosition pos = TalkParam::eTalkPosition::LeftBack;
    /// The talker stands as if it had stepped aside.
    bool is_escape = false;
    bool is_left = false;

    DebugTalkerData() = default;
    /// From a scene name like "pack_001l_wren", in which the letter after the number is the side.
    explicit DebugTalkerData(std::string_view name);

    static DebugTalkerData Create(const DebugTalkerData& src, TalkParam::eTalkPosition pos_type, bool is_escape);
};

/// Shows the talker of every pose pack in each of its poses, at both places of its side and stepped aside from them.
/// Each pose speaks a test message and waits for a tap. Packs that the content does not have are left out.
Routine checkPose();

} // namespace casebook
