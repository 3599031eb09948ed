/*
 * Plays case 0 up to free movement in its spot, then tours four camera points and two window
 * sizes, saving named screenshots on the way. It asserts nothing, so the pictures are its result.
 * Each stop starts from the overview and has to return there before the next.
 */
#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_change_camera.h"
#include "exploration/spot_config.h"
#include "frame/events/event_player.h"
#include "frame/events/flags/flag_conditions.h"
#include "play/detective.h"
#include "save/mystery/save_mystery_data.h"
namespace casebook::test {
TEST_F(GameTest, Look) {
    player.startCase(0);
    player.readUntil("Forty clocks");
    player.shot("a_talk");
    player.readUntil("t", [&] { return player.reads("Drag round"); });
    player.wait(1);
    player.shot("a_t1");
    player.tapScreen();
    player.wait(1);
    player.shot("a_t2");
    player.readUntilFreeInSpot();
    player.wait(1);
    player.shot("b_over");
    FlagParam::set(5, true);
    SpotConfig::getCameraSetting()->setActiveButton(true);
    bool first = true;
    for (std::string p : {"window", "tea", "cabinet", "bench"}) {
        run(findObject("point_" + p)->child("point")->get<EventChangeCamera>()->playEvent());
        // True on the first pass only, so the pictures during and after the camera move are taken
        // once, for "window".
        if (std::exchange(first, false)) {
            player.wait(0.4);
            player.shot("a_cut");
            player.wait(1);
            player.shot("a_t3");
        }
        player.readUntilFreeInSpot();
        player.wait(0.3);
        player.shot("c_" + p);
        player.zoomTo(1);
        player.wait(0.3);
        player.shot("d_" + p);
        if (p == "tea") {
            // One point is also shown in a wide window; the size goes back to 960 by 640 before
            // the tour goes on.
            player.resizeWindow({2340, 1080});
            player.wait(0.1);
            player.zoomTo(0);
            player.shot("w_tea");
            player.resizeWindow({960, 640});
        }
        player.goToOverview();
    }
    player.resizeWindow({2340, 1080});
    player.wait(0.1);
    player.shot("w_over");
    player.resizeWindow({960, 640});
    for (int i = 0; i < 3; ++i) {
        player.dragFrom({680, 150}, {0, 340});
        player.shot(format("e_turn{}", i));
    }
}
} // namespace casebook::test
