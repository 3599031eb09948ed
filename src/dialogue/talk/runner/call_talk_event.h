#pragma once

#include "dialogue/talk/runner/talk_interrupt.h"
#include "dialogue/talk/script/talk_script.h"
#include "frame/settings/constants.h"

namespace casebook {

class TalkEventParser;

/// The talk runner: plays one stored talk on the talk stage, line by line.
///
/// A page is sent by a tap on the input block, so a talk is played from a list or with `IsBlockAllIcon`. A hook may
/// play another talk; only the outermost one sets the stage and clears it.
class CallTalkEvent final : public EventItemBase {
public:
    using HookPoint = TalkInterruptParam::eInterruptType;
    static constexpr int NoCheckInterruptMsgID = -1;

    std::string EventCode;
    /// Makes "opening" the code "ev005_opening" in the fifth mystery.
    bool AutoAttachMysteryID = true;
    std::string Comment;
    std::vector<TalkInterruptParam> Interrupt;
    MaskParam::eSettingType SetStartMask = MaskParam::eSettingType::On;
    MaskParam::eSettingType SetEndMask = MaskParam::eSettingType::Off;
    bool IsBlockAllIcon = false;
    /// The scenes of its talkers. They stay until the next state change.
    std::vector<std::string> LoadAsyncSceneNames;
    std::vector<SlidePhotoSetting> SlidePhoto;
    // Placeholders for the two `EventPlayAnimation` commands that slide a photo, which becomes their first target.
    Handle<SceneObject> SlideInTemplateObj;
    Handle<SceneObject> SlideOutTemplateObj;

    void describe(Fields& fields) override;
    Routine play(Handle<SceneObject> target) override;

    /// Chooses the next talk. The name is completed as `AutoAttachMysteryID` says.
    void setEventDirect(std::string_view eve_name);
    /// Chooses the talk that has the name of this object.
    void SetObjectName();
    /// The talks of the first object tagged "MainStatic" that has any.
    static Handle<TalkEventParser> getParser();
    /// Loads those of the talkers' scenes that the stage does not have yet, one after another.
    static Routine addTalkerScenes(std::vector<std::string> names);

    Routine StartTalk(EventParserArray script);
    /// Plays the hooks of that point, one after another. With a message id, only those of that line.
    Routine playInterrput(HookPoint type, int msg = NoCheckInterruptMsgID);
    /// The player may open the card log's list at any wait of a talk, a hook's commands included, so the talk waits
    /// for it to close before each step that changes what shows. Outside question mode it does not wait.
    static Routine untilCardLogCloses();

    /// Who speaks a line, and how.
    struct Speaker {
        int talker = TalkParam::TalkerInvalid;
        TalkParam::ePose pose = TalkParam::ePose::Invalid;
        TalkParam::eTalkPosition position = TalkParam::eTalkPosition::Invalid;
        TalkParam::eWindowType window = TalkParam::eWindowType::Invalid;
    };

    /// Resolves a line's "continue" values from the line before it and from the stage.
    static Speaker checkContinueParam(const TalkEventParam& line, const Speaker& previous);
    static int getMouthCnt(TalkParam::eMessageWindowType line, const TalkEventParam& param);
    static bool getPlayVoice(int mouth_cnt, const TalkEventParam& param);
    static void setReadyArrows(TalkParam::eTalkPosition talk_pos, const TalkEventParam& param);

    static void setTitleIconZWhenRadioWindow();
    static void resetTitleIconZWhenRadioWindow();

private:
    Routine firstRun() override;
    void completeEventCode();
    Routine loadTalkerScenes(std::vector<std::string> names);
    Routine playHook(Handle<EventItemBase> command);

    Routine openTalk();
    Routine playLines(EventParserArray script);
    Routine closeTalk();

    Routine playLine(TalkEventParam line, Speaker speaker, bool isQuick);
    Routine speakOverRadio(TalkEventParam line, Speaker speaker);
    Routine speakInBalloon(TalkEventParam line, Speaker speaker);
    Routine accompanyFirstPage(TalkEventParam line, Speaker speaker);
    Routine slidePhotos(int SlidePhotoSetting::* moment, int msg, Handle<SceneObject> placeholder);

    static bool isOutermost();
    static void closeRadioWindow();

    bool isCodeComplete_ = false;
};

} // namespace casebook
