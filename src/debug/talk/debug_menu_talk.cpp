/*
 * Offers switches and step sizes that belong to the talk settings and the stage, and a button that
 * starts the pose tour. The page keeps no values of its own, and has no rows while either of those
 * two objects is absent.
 */
#include "debug/talk/debug_menu_talk.h"

#include "debug/talk/pose_tour.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "frame/events/event_player.h"

namespace casebook {

TablePage::Rows DebugMenuTalk::rows() {
    const auto talk = TalkSetting::Instance();
    const auto stage = TalkResources::Instance();
    if (!talk || !stage) {
        return {};
    }
    constexpr Range<float> steps{0.00001f, 1, 0.0001f};
    return {
        Row::toggle("Loop : ", talk->DebugLoop),
        Row::toggle("Cut  : ", talk->DebugTalkCut),
        Row::toggle("Auto : ", talk->DebugTalkAutoSend),
        Row::toggle("PartsOperate : ", stage->debugPartsOperate),
        Row::number("Add : ", stage->debugAddMovePartsValue, steps),
        Row::number("AddS : ", stage->debugAddScalePartsValue, steps),
        Row::toggle("RepeatButton : ", stage->debugRepeatButton),
        Row::button("PoseCheck ", [] { run(checkPose()); }),
    };
}

} // namespace casebook
