#pragma once

#include "save/mystery/card_kinds.h"

#include <memory>
#include <string>
#include <vector>

namespace casebook {

/// The names of card objects.
using CardNames = std::vector<std::string>;

/// The cards that the player has picked for one question, in the order of picking. The question and the picker share
/// it, and either may outlive the other.
using CardSelection = std::shared_ptr<CardNames>;

} // namespace casebook
