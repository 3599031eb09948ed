#pragma once

#include "dialogue/talk/runner/talk_interrupt.h"
#include "dialogue/talk/script/talk_param.h"

namespace casebook {

class CallTalkEvent;

/// What follows an answer. In scene data an event code alone stands for that talk and nothing else.
struct SelectAnswerEventParam {
    /// The talk's whole code, with its mystery's number.
    std::string EventCode;
    std::vector<TalkInterruptParam> Interrupt;
    /// Without it the choice stays, and the question is asked again after the talk.
    bool ClearSelectLog = true;
    /// The heart's beat after a hit. `Invalid` keeps it.
    TalkParam::eHeartType Heartbeat = TalkParam::eHeartType::Invalid;
    /// How much further a hit breaks the heart face.
    int addFigureState = 0;

    void describe(Fields& fields);
    void readShortForm(const platform::Node& node, platform::FieldReader& reader);

    /// Makes this the next talk of that runner.
    void applyEvent(CallTalkEvent& eve) const;
};

/// A judged answer.
struct Verdict {
    bool isCorrect = false;
    SelectAnswerEventParam outcome;
};

/// How one big arrow or thrown card flies. The last three are shared out among the attacks of a chain.
struct Attack {
    bool isCorrect = false;
    TalkParam::eHeartType heart = TalkParam::eHeartType::Invalid;
    int add_figure_state = 0;
    bool isPelkaDamageEvent = true;
    bool isCriminalDamageEvent = true;
    bool isPlaySE = true;

    /// Attack `index` of `count` that fly together. The first sounds and takes the counter-blow; the last does the
    /// damage.
    static Attack of(const Verdict& verdict, size_t index = 0, size_t count = 1);
};

} // namespace casebook
