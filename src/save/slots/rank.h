#pragma once

namespace casebook {

/// What the evaluation awards. The values are stored, and a better rank compares greater.
enum class eRank { Invalid, C, B, A, AA, Max };

} // namespace casebook
