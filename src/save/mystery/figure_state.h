#pragma once

namespace casebook::TalkParam {

/// How far the suspect's heart has cracked. The value is stored in the mystery's state word.
enum class eFigureState {
    Invalid = -1,
    State01,
    State02,
    State03,
    State04,
    State05,
    State06,
    State07,
    State08,
    State09,
    State10,
    State11,
    State12,
    State13,
    State14,
    State15,
    Num
};

} // namespace casebook::TalkParam
