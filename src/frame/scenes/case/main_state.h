#pragma once

namespace casebook {

/// The screens between which a case is played. The values are stored in save data.
enum class eMainState {
    Invalid = -1,
    Prolougue = 0,
    Question = 1,
    Outline = 2,
    Info = 3,
    Spot = 5,
    Option = 7,
    Battle = 8,
    /// The prologue of the search for the criminal.
    Prolougue2 = 9,
    Num = 10,
};

} // namespace casebook
