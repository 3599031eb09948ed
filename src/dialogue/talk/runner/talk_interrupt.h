#pragma once

#include "frame/events/event_item_base.h"

namespace casebook {

/// A hook: a command that a talk plays, and waits for, at one of its fixed points.
struct TalkInterruptParam {
    /// In the order in which a talk reaches them. Points 3 to 8 belong to a line; 5 comes on each of its pages in the
    /// balloon, 6 and 7 on its first page alone.
    enum class eInterruptType {
        Inter01_PrevTalkEvent,
        Inter02_StartEvent,
        Inter03_BeforeSetPositioning,
        Inter04_BeforeShowWindow,
        Inter05_BeforeSpeaking,
        Inter06_Speaking,
        Inter07_BeforeSendMessage,
        Inter08_BeforeNextPositioning,
        Inter09_BeforeEndCloseWindow,
        Inter10_BeforeEndSlideOut,
        Inter11_EndEvent,
        Inter12_AfterTalkEvent,
    };

    eInterruptType InterrupType = eInterruptType::Inter01_PrevTalkEvent;
    /// Names the line, for the points that belong to one.
    int InterrupMsgID = -1;
    Handle<EventItemBase> EventBase;
    bool ForceHiddenWindow = false;

    void describe(Fields& fields) {
        fields("InterrupType", InterrupType)("InterrupMsgID", InterrupMsgID);
        fields("EventBase", EventBase)("ForceHiddenWindow", ForceHiddenWindow);
    }
};

/// A photo that slides in before one line and out after another.
struct SlidePhotoSetting {
    int InterrupInMsgID = -1;
    int InterrupOutMsgID = -1;
    Handle<SceneObject> PhotoObj;

    void describe(Fields& fields) {
        fields("InterrupInMsgID", InterrupInMsgID)("InterrupOutMsgID", InterrupOutMsgID)("PhotoObj", PhotoObj);
    }
};

/// Holds hooks for a talk runner elsewhere: a start setting or a touched object hands them over.
class CallTalkEventInterrupt final : public Component {
public:
    std::vector<TalkInterruptParam> InterrputParam;

    void describe(Fields& fields) override { fields("InterrputParam", InterrputParam); }
};

/// Holds the names of talker scenes, which a start setting hands to a talk runner.
class CallTalkEventLoadAsyncSceneNames final : public Component {
public:
    std::vector<std::string> LoadAsyncSceneNames;

    void describe(Fields& fields) override { fields("LoadAsyncSceneNames", LoadAsyncSceneNames); }
};

} // namespace casebook
