/*
 * Hands the game's own component types to the platform's registry, which the engine needs before
 * scenes can use them. One public function passes the same registry through a helper for each area
 * of the game, and the helpers share nothing else. Types are passed as template arguments, without
 * any object, so each must be declared by a header included above. The platform's own components,
 * such as Camera or Sprite, are not listed here. A type left out of the lists still compiles, so
 * its absence shows only when the game runs.
 */
#include "app/components.h"

#include "debug/debug_load_scene.h"
#include "debug/debug_menu_factory.h"
#include "debug/debug_menu_trigger.h"
#include "debug/menu/debug_menu.h"
#include "debug/menu/simple_pages.h"
#include "debug/overlays/debug_evaluation_param.h"
#include "debug/overlays/debug_log.h"
#include "debug/overlays/fps.h"
#include "debug/overlays/loader_pages.h"
#include "debug/overlays/runner_overlays.h"
#include "debug/pages/card_pages.h"
#include "debug/pages/debug_save_data.h"
#include "debug/pages/flag_pages.h"
#include "debug/pages/game_pages.h"
#include "debug/pages/progress_pages.h"
#include "debug/pages/question_pages.h"
#include "debug/pages/slot_pages.h"
#include "debug/talk/debug_menu_talk.h"
#include "debug/viewer/debug_event_viewer.h"
#include "debug/viewer/viewer_pages.h"
#include "deduction/board/event_question_update.h"
#include "deduction/board/node_commands.h"
#include "deduction/board/question_setting.h"
#include "deduction/board/terms_checker.h"
#include "deduction/cards/card_commands.h"
#include "deduction/cards/card_log.h"
#include "deduction/cards/card_manager.h"
#include "deduction/cards/card_resource.h"
#include "deduction/cards/card_setting.h"
#include "deduction/cards/event_card_change_lv.h"
#include "deduction/evaluation/evaluation_judge.h"
#include "deduction/evaluation/evaluation_rank_obj.h"
#include "deduction/evaluation/event_evaluation_rank.h"
#include "deduction/questions/answers/event_card_select_answer.h"
#include "deduction/questions/answers/event_select_answer.h"
#include "deduction/questions/answers/event_select_answer_chain.h"
#include "deduction/questions/battle/battle_resource.h"
#include "deduction/questions/battle/big_arrow.h"
#include "deduction/questions/battle/question_attack_stock.h"
#include "deduction/questions/question_mode_top.h"
#include "deduction/questions/widgets/decide_button.h"
#include "deduction/questions/widgets/question_chain_reset.h"
#include "deduction/questions/widgets/question_mode_return.h"
#include "deduction/questions/widgets/question_window.h"
#include "deduction/questions/widgets/select_answer_ward.h"
#include "dialogue/messages/event_send_message.h"
#include "dialogue/messages/message_drawer.h"
#include "dialogue/messages/message_labels.h"
#include "dialogue/messages/message_resource.h"
#include "dialogue/talk/balloon/balloon.h"
#include "dialogue/talk/balloon/balloon_draw_line.h"
#include "dialogue/talk/battle/talk_heart_face.h"
#include "dialogue/talk/commands/event_talk_production.h"
#include "dialogue/talk/commands/operate_talk_event.h"
#include "dialogue/talk/commands/talker_commands.h"
#include "dialogue/talk/runner/call_talk_event.h"
#include "dialogue/talk/script/talk_event_parser.h"
#include "dialogue/talk/script/talk_setting.h"
#include "dialogue/talk/stage/talk_resources.h"
#include "dialogue/talk/talkers/pose.h"
#include "dialogue/talk/talkers/talker.h"
#include "exploration/camera/camera_point_setting.h"
#include "exploration/camera/camera_setting.h"
#include "exploration/camera/event_change_camera.h"
#include "exploration/camera/event_zoom_camera.h"
#include "exploration/camera/overview_commands.h"
#include "exploration/camera/production_commands.h"
#include "exploration/markers/event_set_marker_param_id.h"
#include "exploration/markers/line.h"
#include "exploration/markers/marker.h"
#include "exploration/search/draw_time.h"
#include "exploration/search/event_enable_target_card_list.h"
#include "exploration/search/search_commands.h"
#include "exploration/spot_config.h"
#include "exploration/touch/collider_event.h"
#include "exploration/touch/event_change_collider.h"
#include "exploration/touch/event_object_touch.h"
#include "exploration/touch/touch_object_event.h"
#include "frame/events/block_all_icon.h"
#include "frame/events/event_lists.h"
#include "frame/events/event_player.h"
#include "frame/events/event_wait_touch.h"
#include "frame/events/flags/branch_commands.h"
#include "frame/events/flags/event_set_active.h"
#include "frame/events/flags/flag_commands.h"
#include "frame/events/presentation/event_change_bg.h"
#include "frame/events/presentation/event_change_time_scale.h"
#include "frame/events/presentation/event_play_animation.h"
#include "frame/events/presentation/event_play_movie.h"
#include "frame/events/presentation/event_play_tween.h"
#include "frame/events/presentation/event_show_forcus_obj.h"
#include "frame/events/screens/event_change_scene.h"
#include "frame/events/screens/screen_commands.h"
#include "frame/events/system_commands.h"
#include "frame/events/title/event_remove_title.h"
#include "frame/events/title/event_title_button.h"
#include "frame/events/title/title_commands.h"
#include "frame/overlays/busy_icon.h"
#include "frame/overlays/display_helpers.h"
#include "frame/overlays/fade.h"
#include "frame/overlays/mask.h"
#include "frame/overlays/original_fade.h"
#include "frame/overlays/overlay_commands.h"
#include "frame/overlays/render_bg.h"
#include "frame/scenes/case/main_scenes.h"
#include "frame/scenes/case/main_setting.h"
#include "frame/scenes/case/main_state_change.h"
#include "frame/scenes/case/main_top_scene.h"
#include "frame/scenes/case/timer.h"
#include "frame/scenes/main_start_cache.h"
#include "frame/scenes/start_settings.h"
#include "frame/scenes/top_scenes.h"
#include "frame/settings/global.h"
#include "frame/settings/side_banner.h"
#include "frame/sound/common_snd_player.h"
#include "frame/sound/sound_commands.h"
#include "platform/scenes/component_registry.h"
#include "save/catalogue/catalogue_commands.h"
#include "save/catalogue/event_new_appear_mystery.h"
#include "save/catalogue/mystery_setting.h"
#include "save/catalogue/select_menu_setting.h"
#include "save/commands/boot_commands.h"
#include "save/commands/progress_checks.h"
#include "save/commands/save_commands.h"
#include "save/data_select/save_slot_setting.h"
#include "save/data_select/slot_commands.h"
#include "save/data_select/slot_select_menu_setting.h"
#include "save/mystery/save_mystery_data_setter.h"
#include "save/mystery_id_converter.h"
#include "save/save_data_mediator.h"
#include "save/save_icon.h"
#include "ui/credits/credit_buttons.h"
#include "ui/credits/credit_setting.h"
#include "ui/guide/card_pages.h"
#include "ui/guide/event_update_guide_message.h"
#include "ui/guide/guide_message.h"
#include "ui/lists/card_lists.h"
#include "ui/lists/sl_card_select_answer.h"
#include "ui/lists/sl_mystery_select.h"
#include "ui/lists/slider_volume.h"
#include "ui/menu/event_menu_tab_button.h"
#include "ui/menu/menu_commands.h"
#include "ui/outline/ecb_scroll.h"
#include "ui/outline/operate_film.h"
#include "ui/outline/sl_film.h"
#include "ui/windows/connection_window.h"
#include "ui/windows/end_window.h"
#include "ui/windows/event_set_tutorial_window.h"
#include "ui/windows/select_window.h"
#include "ui/windows/select_window_commands.h"
#include "ui/windows/system_window.h"

namespace casebook {
namespace {

using platform::ComponentRegistry;

// To add a component, include its header and put the type into one list of the fitting helper. No
// type name stands twice in these lists, so search all the helpers first: a type's area is not
// always the folder of its header. How the types are spread over the calls follows their subjects,
// and a call takes as many as it is given. For example, the last call here passes EventPlaySE,
// EventStopSE and EventChangeBGM at once.
void addFrame(ComponentRegistry& registry) {
    registry.add<EventPlayer, BlockAllIcon, BusyIcon>();
    registry.add<EventAutoPlay, EventAutoPlayStack, EventPush, EventAutoEventsPop, MainStartCache>();
    // Two parallel families: this call has the operate, check and simple check commands without
    // "Global" in the check names, and the next has their global counterparts. A change to one
    // family may be due in the other.
    registry.add<EventMysteryFlagOperate, EventFlagCheck, EventSimpleFlagCheck>();
    registry.add<EventGlobalFlagOperate, EventGlobalFlagCheck, EventSimpleGlobalFlagCheck>();
    registry.add<EventSelectIDCheck, EventBranchPackage>();
    // EventChangeButton and EventChangeButtons are two types that differ by one letter, and both
    // must stay listed.
    registry.add<EventChangeButton, EventChangeButtons, EventChangeCtrlState, EventChangeScene>();
    registry.add<EventSetActive, EventPlayAnimation, EventPlayTween, EventChangeBG>();
    registry.add<EventChangeTimeScale, EventQuitApplication, EventOpenURL, EventPlayMovie>();
    registry.add<EventTitleButton, EventChangeStateTitleButton, EventSetTitleBtnBlockPos, EventRemoveTitle>();
    registry.add<EventWaitTouch>();
    // Fade, Flash and Mask each have a command of the same name with "Event" before it in this
    // call. The commands are components as well, so registering the overlay alone does not
    // register its command.
    registry.add<Fade, Flash, Mask, OriginalFade, RenderBG, EventFade, EventFlash, EventMask>();
    registry.add<CameraPlatform, OverlayCut, SceneMerger, TargetFrameRatePlatform>();
    registry.add<Global, SideBanner>();
    // Scene classes are components like the rest. Listing them here loads no scene; it only makes
    // the types known.
    registry.add<GameInitializeScene, LogoScene, TitleScene, DataSelectScene, MysterySelectScene, CreditScene>();
    registry.add<EpilogueScene, MysteryEvalutionScene, SceneStartSetting, MainStartSetting>();
    // SceneMainBase is registered as a type of its own, whatever its name suggests, so it is not
    // to be dropped as a mere base of the others.
    registry.add<SceneMainBase, MysteryProlougeScene, MainQuestionScene, MainOutlineScene, MainInfoScene>();
    registry.add<MainSpotScene, MainBattleScene, OptionScene>();
    registry.add<MainTopScene, MainSetting, Timer, MainStateChange, EventChangeSpotScene, EventReturnState>();
    registry.add<CommonSndPlayer, BGMResource>();
    registry.add<EventPlaySE, EventStopSE, EventChangeBGM>();
}

// Covers more than the save data itself: the settings of the case catalogue and of the slot menu
// are here too, because their headers lie under save/.
void addSave(ComponentRegistry& registry) {
    registry.add<SaveDataMediator, SaveIcon, MysteryIDConverter, SaveMysteryDataSetter>();
    registry.add<EventEnvDataCheck, EventArriveQuestionFlagCheck, EventChangeSaveMysteryData>();
    registry.add<EventForceSave, EventResetSaveMysteryDataSetter, EventPlayFirstBoot, EventPlayVU>();
    registry.add<SaveSlotSetting, SlotSelectMenuSetting>();
    registry.add<EventCreateSaveSlot, EventDeleteSaveSlot, EventPlaySlotTween>();
    // SelectMenuSetting belongs to save/catalogue, and SlotSelectMenuSetting, two calls above, to
    // save/data_select. They are separate types, and neither stands in for the other.
    registry.add<MysterySetting, SelectMenuSetting>();
    registry.add<EventMysteryStart, EventInitSaveData, EventNewAppearMystery>();
}

// Holds the types for talks and messages. The debug pages for talks are not among them;
// DebugMenuTalk is in addDebugTools.
void addDialogue(ComponentRegistry& registry) {
    registry.add<CallTalkEvent, CallTalkEventInterrupt, CallTalkEventLoadAsyncSceneNames, OperateTalkEvent>();
    registry.add<EventTalkProduction, EventTalkerOperate, EventEscapeTalker>();
    registry.add<TalkWindowOperator, EventHeartFaceOperator>();
    registry.add<MessageResource, MessageResourceSetter, MessageDrawer, EventSendMessage>();
    registry.add<SimpleMessageDraw, ColorMessageDraw, DrawNumberFraction>();
    registry.add<TalkSetting, TalkEventParser>();
    // TalkHeartFace comes from the battle folder under dialogue/talk, so it stands here, while
    // BattleResource and BattleConfig are in addDeduction.
    registry.add<TalkResources, Talker, Pose, Balloon, BalloonDrawLine, TalkArrows, TalkHeartFace>();
}

// Holds the shared windows, lists and menus. A window and the commands that name it are listed
// together: SelectWindow, for example, has three in its call, and TutorialWindow one.
void addUi(ComponentRegistry& registry) {
    registry.add<SLCard, SLLog, SliderVolume>();
    registry.add<SLMysterySelect>();
    registry.add<SelectWindow, EventSelectWindow, EventSetSelectWindow, EventChangeSelectWindow, EndWindow>();
    registry.add<SystemWindow, TutorialWindow, EventSetTutorialWindow, ConnectionWindow, EventConnectionWindow>();
    registry.add<CreditSetting, EventChangePage, CreditChangeSceneSetting, CreditButtonSetting>();
    // This is the list from ui/lists. EventCardSelectAnswer, which sounds alike, comes from
    // deduction/questions/answers and is registered in addDeduction.
    registry.add<SLCardSelectAnswer>();
    registry.add<EventMenuTabButton, EventMenuIconButton, EventMenuChangeOpen, EventMenuChangeShow>();
    // Two headers are called card_pages.h, one under ui/guide and one under debug/pages, so the
    // includes must keep their full paths to tell them apart.
    registry.add<GuideMessage, EventUpdateGuideMessage, EventTopCardSelect, EventHelp>();
    registry.add<OperateFilm, ECBScroll, SLFilm>();
}

// Holds the types for the spot, its cameras, its markers and what can be touched. MainSpotScene
// itself is registered with the other scenes in addFrame.
void addExploration(ComponentRegistry& registry) {
    registry.add<SpotConfig, CameraSetting, CameraPointSetting, Marker, Line, EventSetMarkerParamID>();
    registry.add<EventChangeCamera, EventSetBirdsEyeView, EventCallBirdsEyeView, EventZoomCamera>();
    registry.add<EventCameraMove, EventCameraMoveRevert>();
    registry.add<ColliderEvent, TouchObjectEvent, EventChangeCollider, EventObjectTouch, EventRemoveSelectCard>();
    // EventChangeQuestionScene is listed here, apart from the other question types in addDeduction
    // and from MainQuestionScene in addFrame.
    registry.add<EventEnableTargetCardList, EventChangeQuestionScene>();
    registry.add<EventSetSearchCriminalMode, DrawTime, EventReply>();
}

// Holds the types for questions, cards, answers and the evaluation. The scenes that belong to
// them, such as MainBattleScene, are in addFrame.
void addDeduction(ComponentRegistry& registry) {
    registry.add<QuestionSetting, TermsChecker, QuestionSaveDataUpdate, EventQuestionUpdate>();
    registry.add<EventQuestionSelect, EventCriminalSelect, EventQuestionSetSelectWindow>();
    registry.add<EvaluationSetting, EvaluationJudgeSetting>();
    // EventShowForcusObj has its header under frame/events/presentation but is registered here, so
    // it must not be added to addFrame as well.
    registry.add<EventEvaluationRank, EvaluationRankObj, EventShowForcusObj>();
    registry.add<CardSetting, CardSort, CardResource, CardManager>();
    registry.add<EventSelectAnswer, EventCardSelectAnswer, EventSelectAnswerChain>();
    registry.add<CardLog, EventCardOwningOperate, EventCardChangeLv, EventCardSlideAnimation>();
    registry.add<QuestionModeTop, QuestionWindow, SelectAnswerWard, EventSimpleDecideButton>();
    registry.add<CollectShowing, QuestionModeShowing, QuestionModeReturn, EventCancelQuestion>();
    registry.add<BigArrow, QuestionAttackStock, QuestionChainReset, QuestionChainResetOperator>();
    registry.add<BattleResource, BattleConfig>();
}

// Registered without any condition, like the other areas, so every engine that is given
// addGameComponents knows the debug types too. A build that is to go without them needs both this
// helper's call and the debug headers taken out, since the lists name the types directly.
void addDebugTools(ComponentRegistry& registry) {
    registry.add<DebugMenuFactory, DebugLoadScene>();
    // DebugMenuTrigger and DebugMenuTrriger are two names, both listed. The spelling must match
    // the declarations letter for letter.
    registry.add<DebugMenuTrigger, DebugMenuTrriger, DebugMenu, DebugMenuTop, DebugMenuSample>();
    registry.add<DebugMenuSystemData, DebugMenuSlotData, DebugMenuReleaseVersion, DebugSaveData>();
    registry.add<DebugMenuAllEnvData, DebugMenuEnvMysteryData, DebugMenuMysteryData>();
    registry.add<DebugMenuFlagData, DebugMenuGlobalFlagData, DebugMenuMarkerFlagData, DebugMenuMissFlagData>();
    registry.add<DebugMenuCardData, DebugMenuAllCard, DebugMenuMainCard, DebugMenuQuestion, DebugMenuAllQuestion>();
    registry.add<DebugMenuOption, DebugMenuGame, DebugMenuTimer, DebugMenuTalk>();
    // Four of these names have a menu counterpart in the next call: FPS goes with DebugMenuFPS,
    // and DebugEvaluationParam with DebugMenuShowEvaluationParam. DebugLog has none there.
    registry.add<FPS, DebugBlockAllIcon, DebugEventPlayer, DebugEvaluationParam, DebugLog>();
    registry.add<DebugMenuFPS, DebugMenuBlockAllIcon, DebugMenuEventPlayer, DebugMenuShowEvaluationParam>();
    registry.add<DebugEventViewer, DebugEventViewItem, DebugMenuViewerRoot>();
}

} // namespace

// The only function here that other source files can call; the helpers are local to this one. It
// is given to the engine's options as addComponents before the game is launched, so its signature
// must keep fitting that option. A new helper takes effect only once it is called below.
// EventPlaySE, for example, reaches the registry through addFrame, and so before any type of the
// other areas. No helper reads what an earlier one has added.
void addGameComponents(ComponentRegistry& registry) {
    addFrame(registry);
    addSave(registry);
    addDialogue(registry);
    addUi(registry);
    addExploration(registry);
    addDeduction(registry);
    addDebugTools(registry);
}

} // namespace casebook
