#pragma once

namespace casebook {

/// Evidence, suspect, testimony, victim.
enum class eCardType { Invalid = -1, Evi, Sus, Tes, Vic, Max };

/// The texts of a card, in the order in which its save word holds their levels.
enum class eCardTextType { Invalid = -1, Text, Title, Name, Age, Category, Max };

} // namespace casebook
