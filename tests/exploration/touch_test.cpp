/*
 * Taps markers, a door and empty places in a spot and checks the sounds, cards and event lists
 * that follow. The constructor writes the files; enterSpot starts the case and flies to the one
 * camera point, so a test has to call it before it taps. Mark commands leave their names for
 * takeMarks, which tells the lists that played and their order. In the timed search a countdown
 * runs beside the taps and ends them.
 */
#include "exploration/camera/event_change_camera.h"
#include "exploration/markers/marker.h"
#include "exploration/search/event_enable_target_card_list.h"
#include "exploration/spot_config.h"
#include "exploration/touch/event_object_touch.h"
#include "frame/events/event_player.h"
#include "frame/events/flags/flag_conditions.h"
#include "platform/graphics/renderer.h"
#include "platform/world/box_collider.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "support/talk_fixture.h"
#include "ui/lists/card_lists.h"

namespace casebook::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The timer runs for 65 seconds, which the waits in the timed tests build on. There are cards for
// evidence 1 to 3 but none for 4, the case without a card.
constexpr auto setting = R"(
- MainSetting: {}
  children:
    - {name: Timer, Timer: {Minute: 1, Second: 5}}
    - {name: touch_icon_s, Sprite: {Size: 20}}
    - name: Cards
      position: [0, 2000]
      children:
        - {name: card001_evi_001, Sprite: {Size: [200, 100]}, ListItem: {}, CardSetting: {}}
        - {name: card001_evi_002, Sprite: {Size: [200, 100]}, ListItem: {}, CardSetting: {}}
        - {name: card001_evi_003, Sprite: {Size: [200, 100]}, ListItem: {}, CardSetting: {}}
- MessageResourceSetter: {MessageArray: {MsgID: [4506, 4509], MsgString: [m, s]}}
)";

constexpr auto evidence = R"(
params: {reactions: []}
TouchObjectEvent: {EventParameters: $reactions}
children:
  - {name: marker_point, Sprite: {Size: 64, Enabled: false}, BoxCollider: {Enabled: false}, Marker: {}}
  - {name: marker_line, Sprite: {Size: 4, Enabled: false}, Line: {}, children: [{name: title, SpriteText: {}}]}
)";

/// It has no tab menu. All of the evidence is in view from its one camera point.
constexpr auto spot = R"(
- MainStartSetting: {SceneType: Spot}
  children:
    - SpotConfig: {Slider: zoom_slider, CardList: card_list, RenderBGPlane: cut_plane, RenderTex: cut}
    - {name: cut_plane, Sprite: {Material: {RenderTexture: cut}}}
    - name: zoom_slider
      position: [0, -500]
      Slider: {Size: 60}
      EventZoomCamera: {}
      NamedTweens: {Tweens: {zoom_slider_in: {x: 0}, zoom_slider_out: {x: 0}}}
    - {name: overview_button, position: [0, -500], Button: {Size: 60}, EventSetBirdsEyeView: {CameraSet: Main Camera}}
    - {name: question_icon, position: [400, -280], Button: {Size: 60}, EventChangeQuestionScene: {}}
    - {name: filter_card, EventEnableTargetCardList: {}}
    - {name: card_list, position: [0, 900], ScrollList: {Size: 300}, SLCard: {}}
    - {name: SetMarkerParam, EventSetMarkerParamID: {Flags: [{MarkerParamID: 0}]}}
    - {name: DrawGuideMessage, EventUpdateGuideMessage: {Params: [{Flag: [9], AnswerMsgID: 1}]}}
    - name: Main Camera
      Camera: {Layers: [Room]}
      CameraSetting:
        BirdsEyeViewButton: overview_button
        CameraParams:
          - Button: button
            MarkerParams:
              - {EviObjName: obj001_evi_001}
              - {EviObjName: obj001_evi_002}
              - {EviObjName: obj001_evi_003}
              - {EviObjName: obj001_evi_004}
    - {name: button, CameraPointSetting: {}, children: [{name: point, Sprite: {Size: 1}, EventChangeCamera: {}}]}

    - ColliderEvent: {}
    - {name: effect_touch, Sprite: {Size: 10}, ClipPlayer: {Clips: {effect_touch: {Length: 1}}}}
    - {name: card_get, active: false, ClipPlayer: {Clips: {card_get2: {Length: 0.2}}}}
    - {name: prompt, active: false, position: [0, -200], SpriteText: {}}
    - name: TouchAutoEvent
      EventAutoPlay:
        AutoEvents:
          - EventObjectTouch:
              CardGetObj: card_get
              SelectObj: prompt
              TalkEvent: {CallTalkEvent: {LoadAsyncSceneNames: [cast]}}
              QuestionIcon: question_icon
              FilterButton: filter_card

    - {name: door, layer: Touch, position: [-400, 200], BoxCollider: {Size: 60}, EventAutoPlay: {AutoEvents: [{name: knock, Mark: {}}]}}
    - {name: cover, layer: 2D, position: [0, 0, 50], BoxCollider: {Size: [2000, 2000, 0], Enabled: false}}
    - name: touch_object
      layer: Touch
      children:
        - use: evidence
          name: obj001_evi_001
          position: [-8, 0, 20]
          with:
            reactions:
              - {Flag: {TouchObjectName: obj001_evi_001}, AutoEvent: {EventAutoPlay: {AutoEvents: [{name: never, Mark: {}}]}}}
              - EventCode: look
                Flag: {OwningCardNames: [card001_evi_001], ApplyFlags: [1]}
                LoadAsyncSceneNames: [cast]
                Interrupt:
                  CallTalkEventInterrupt: {InterrputParam: [{EventBase: {EventRemoveSelectCard: {}}}]}
                AfterTalkAutoEvent:
                  EventAutoPlay: {AutoEvents: [{EventSimpleFlagCheck: {CheckFlags: [not 1], PlayEvent: {name: before_flags, Mark: {}}}}]}
                AutoEvent:
                  EventAutoPlay: {AutoEvents: [{EventSimpleFlagCheck: {CheckFlags: [1], PlayEvent: {name: after_flags, Mark: {}}}}]}
        - {use: evidence, name: obj001_evi_002, position: [-3, 0, 20]}
        - use: evidence
          name: obj001_evi_003
          position: [3, 0, 20]
          with:
            reactions:
              - EventCode: look
                LoadAsyncSceneNames: [cast]
                AutoEvent: {EventAutoPlay: {AutoEvents: [{MainStateChange: {NextState: main_spot}}]}}
        - {use: evidence, name: obj001_evi_004, position: [8, 0, 20]}
)";

constexpr auto searchControls = R"(
- name: SearchCriminalSpot
  children:
    - {name: time_left, SpriteText: {}, DrawTime: {AutoEvent: {EventAutoPlay: {AutoEvents: [{name: time_out, Mark: {}}]}}}}
    - {name: reply_button, Button: {Size: 1}, EventReply: {AutoEvent: {EventAutoPlay: {AutoEvents: [{name: reply, Mark: {}}]}}}}
)";

class Touching : public TalkFixture {
protected:
    Touching() {
        for (const auto& [id, sound] : {std::pair("SE_024_", "tap"),
                                        {"SE_014_TouchMarker", "marker"},
                                        {"SE_013_", "card_get"},
                                        {"SE_016_", "card_out"}}) {
            addEffect(id, sound);
        }
        writeContent("templates/evidence.yaml", evidence);
        writeScene("main_top_common_resources_GBR",
                   "- {CardManager: {}, CardResource: {}, children: [{name: resource_parent}]}");
        writeScene("m001_save_data_GBR",
                   "- SaveMysteryDataSetter: {CardDatas: [card001_evi_001, card001_evi_002, card001_evi_003]}");
        writeScene("m001_setting_GBR",
                   setting +
                       talkStore("{eventCode: ev001_look, EventParam: [{messageID: 1, talker: 1, pose: Normal}]}"));
        writeScene("m001_spot_GBR", spot);
    }

    // The controls are written only for a timed search, and before the case starts. The mode is
    // set before the change to the spot, so the spot opens in it.
    void enterSpot(bool isTimed = false, std::string_view controls = searchControls) {
        if (isTimed) {
            writeScene("m001_pro2_spot_GBR", controls);
        }
        startCase();
        playNew(format("EventSetSearchCriminalMode: {{IsEnable: {}}}", isTimed));
        playNew("EventChangeSpotScene: {NextState: main_spot}");
        run(component<EventChangeCamera>("point")->playEvent());
        waitUntilIdle();
        // Once the first marker can be tapped, the sounds of the way in are dropped, so a test
        // starts with an empty list.
        player.waitFor(markerOf(1));
        player.takeSounds();
    }

    static Target markerOf(int number) { return format("obj001_evi_00{}/marker_point", number); }
    static bool owns(int number) { return currentMystery()->ownsCard(format("card001_evi_00{}", number)); }

    /// Taps the marker, and then its card.
    void touch(int number) {
        // The first tap brings the card out, and the icon shows that it waits for the second. What
        // follows, such as a talk, is left to the test to await.
        player.tap(markerOf(number));
        player.waitUntil("the card is out", [&] { return player.sees("touch_icon_s"); });
        player.tapScreen();
    }

    // Places count from the middle of the screen, at 480, so a tap at 490 gives 10. The order is
    // that of the ripple objects, not of the taps.
    std::vector<float> ripples() {
        std::vector<float> places;
        for (const auto& ripple : object("effect_touch")->children()) {
            if (ripple->isActive()) {
                places.push_back(std::round(ripple->position().x));
            }
        }
        return places;
    }
};

TEST_F(Touching, TapsOnNothingTakeTurnsWithFiveRipplesAndDragsLeaveNone) {
    enterSpot();
    player.dragFrom({480, 600}, {40, 0});
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    // Taps 1 to 6 land at 10 to 60. There are five ripples, so the sixth tap takes the first one
    // again and 60 stands where 10 was.
    for (int tap = 1; tap <= 6; ++tap) {
        player.tapAt({480 + 10 * tap, 600});
    }
    EXPECT_THAT(ripples(), ElementsAre(60, 20, 30, 40, 50));
    EXPECT_THAT(player.takeSounds(), testing::AllOf(testing::SizeIs(6), testing::Each("tap")));

    player.waitUntil("the others have ended", [&] { return ripples().size() == 1; });
    EXPECT_THAT(ripples(), ElementsAre(60));
    player.wait(0.2);
    EXPECT_THAT(ripples(), IsEmpty());
}

TEST_F(Touching, ATapPlaysAnObjectsListButNeitherAHiddenMarkerNorWhatAControlShares) {
    enterSpot();
    // The door's position (-400, 200), counted from the middle of the screen at (480, 320).
    const Vec2 door{80, 520};
    const Vec2 marker = player.waitFor(markerOf(2));

    // The cover even lies behind them.
    component<platform::BoxCollider>("cover")->setEnabled(true);
    // The cover takes both taps: no object plays, and there is not even the sound of a tap on
    // nothing.
    player.tapAt(door);
    player.tapAt(marker);
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    EXPECT_THAT(takeMarks(), IsEmpty());

    component<platform::BoxCollider>("cover")->setEnabled(false);
    player.tapAt(door);
    EXPECT_THAT(takeMarks(), ElementsAre("knock"));
    waitUntilIdle();

    // With marker and picture off, a tap at the same place counts as one on nothing: it sounds but
    // starts no command.
    SpotConfig::getMarker("obj001_evi_002")->setEnabled(false);
    SpotConfig::getMarker("obj001_evi_002")->object().get<platform::Renderer>()->setEnabled(false);
    player.tapAt(marker);
    EXPECT_THAT(player.takeSounds(), ElementsAre("tap"));
    EXPECT_TRUE(isIdle());
}

TEST_F(Touching, AReactionSeesTheNewCardAndPlaysItsListsAroundItsFlags) {
    enterSpot();
    touch(1);
    // The reaction asks for card 1 among the owned cards, so this page comes up only if the card
    // is given before the reaction is chosen.
    waitForPage("Sure?");
    EXPECT_TRUE(EventObjectTouch::isRemoveCard());
    sendPage("Sure?");
    waitUntilIdle();

    // The mark before_flags needs flag 1 off and after_flags needs it on. Both appear in this
    // order, so AfterTalkAutoEvent plays first, then ApplyFlags sets the flag, then AutoEvent
    // plays. The list of the entry ahead, with the mark never, stays silent.
    EXPECT_THAT(takeMarks(), ElementsAre("before_flags", "after_flags"));
    // The interrupt in the talk already puts the card away, so the end of the reaction must not do
    // it a second time.
    EXPECT_EQ(std::ranges::count(player.takeSounds(), "card_out"), 1);
    EXPECT_FALSE(EventObjectTouch::getSelectCard());
    EXPECT_TRUE(component<platform::BoxCollider>("question_icon")->isEnabled());
}

TEST_F(Touching, WithoutAReactionThereIsOnlyTheCardAndWithoutACardNothing) {
    enterSpot();
    touch(2);
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), ElementsAre("marker", "card_get", "card_out"));
    EXPECT_TRUE(owns(2));
    EXPECT_TRUE(SpotConfig::getMarker("obj001_evi_002")->isLook());

    // Drops the earlier warnings, so the next ones come from the tap on evidence 4 alone.
    takeReports(platform::Severity::Warning);
    player.tap(markerOf(4));
    waitUntilIdle();
    EXPECT_THAT(takeReports(platform::Severity::Warning), ElementsAre("CardName KeyNotFount : card001_evi_004"));
    EXPECT_TRUE(component<platform::BoxCollider>("question_icon")->isEnabled());
}

TEST_F(Touching, ATapOnAnotherMarkerDuringThePromptIsANoAndNothingMore) {
    enterSpot();
    // With flag 9 on, the guide message has an answer text, message 1, and the prompt asks before
    // the talk. In the tests with the flag off, the same text is the page of the talk itself.
    FlagParam::set(9, true);
    player.tap(markerOf(1));
    player.waitForText("Sure?");
    // This tap closes the prompt, with the sound back, and is used up by that: no second marker
    // sound, no card 3.
    player.tapOver(markerOf(3));
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), ElementsAre("marker", "card_get", "back", "card_out"));
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_FALSE(owns(3));
}

TEST_F(Touching, AReactionMayLeadToAnotherSpot) {
    enterSpot();
    const Handle<SceneObject> oldSpot = object("main_spot");
    touch(3);
    sendPage("Sure?");
    waitUntilIdle();
    EXPECT_FALSE(oldSpot);
    // A tap has to work in the new spot, so nothing of the ended reaction may still block it.
    player.tapAt({480, 600});
    EXPECT_THAT(player.takeSounds(), Contains("tap"));
}

TEST_F(Touching, TheFilterListsTheKnownCardsOfTheLastOfferThatHadAny) {
    enterSpot();
    const auto filter = component<EventEnableTargetCardList>("filter_card");
    const auto list = component<SLCard>("card_list");
    filter->setupCardList();
    EXPECT_EQ(list->getCount(), 0);

    // There is no card 009, so only 002 is listed. The empty offer does not replace the one
    // before. Setting up the list does not open it, and a single card leaves nothing to scroll.
    filter->offer({"card001_evi_009", "card001_evi_002"});
    filter->offer({});
    filter->setupCardList();
    EXPECT_FALSE(filter->isAppear());
    EXPECT_EQ(list->getCount(), 1);
    EXPECT_FALSE(list->isTouchScroll());
}

TEST_F(Touching, TheTimedSearchGivesCardsWithoutPromptOrReaction) {
    enterSpot(true);
    EXPECT_TRUE(player.reads("1m04s"));
    EXPECT_FALSE(object("question_icon")->isActive());

    // Would bring up the prompt outside the timed search.
    FlagParam::set(9, true);
    touch(1);
    waitUntilIdle();
    EXPECT_THAT(player.takeSounds(), ElementsAre("marker", "card_get", "card_out"));
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_TRUE(owns(1));
}

TEST_F(Touching, TheTimeOutWaitsForRunningCommandsPlaysOnceAndEndsAllTaps) {
    enterSpot(true);
    playCommands("reply_button");
    add("- {name: slow, Mark: {Seconds: 70}}");
    // The command runs for 70 seconds, past the end of the timer at 65. After 69 seconds the
    // time-out is due but has to wait; after 72 the command is over and time_out plays.
    runCommand(object("slow"), component<Mark>("slow"));
    player.wait(69);
    EXPECT_THAT(takeMarks(), ElementsAre("reply", "slow"));
    player.wait(3);
    EXPECT_THAT(takeMarks(), ElementsAre("time_out"));

    // After the time-out neither the button nor a marker may react, and a second time_out would
    // show up here as well.
    playCommands("reply_button");
    player.tap(markerOf(1));
    player.wait(1);
    EXPECT_THAT(takeMarks(), IsEmpty());
    EXPECT_THAT(player.takeSounds(), IsEmpty());
}

TEST_F(Touching, ATimeDisplayWithoutItsTextStillCountsDownToItsTimeOut) {
    std::string controls = searchControls;
    // The first match is that of time_left, which loses its text but keeps DrawTime. If
    // searchControls no longer held these very words, find would give npos and replace would
    // throw.
    controls.replace(controls.find("SpriteText: {}, "), std::string_view("SpriteText: {}, ").size(), "");
    enterSpot(true, controls);
    player.wait(66);
    EXPECT_THAT(takeMarks(), ElementsAre("time_out"));
}

TEST_F(Touching, CollidersAreSwitchedInWholeTreesActiveOrNot) {
    // The jar stands in the shelf, which is switched off as a whole, and also in ShowObjs. It ends
    // up on, so showing comes after hiding. The book is inactive and must be reached all the same,
    // and the null entry in HideObjs is skipped.
    start(R"(
- {name: shut, EventChangeCollider: {HideObjs: [shelf, ~], ShowObjs: [jar]}}
- name: shelf
  children: [{name: book, active: false, BoxCollider: {}}, {name: jar, BoxCollider: {Enabled: false}}]
)");
    playCommands("shut");
    EXPECT_FALSE(component<platform::BoxCollider>("book")->isEnabled());
    EXPECT_TRUE(component<platform::BoxCollider>("jar")->isEnabled());
}

} // namespace
} // namespace casebook::test
