#pragma once

#include <string>
#include <vector>

// What a player sees of a talk.
namespace casebook::test {

/// The page that asks for a tap, in the balloon or in the system window, as one line. Empty when none does.
std::string shownPage();
/// The talkers at right front, right back, left front and left back; -1 for nobody.
std::vector<int> onStage();

} // namespace casebook::test
