#pragma once

namespace casebook {

/// Whether the timed search is on and has run out. The spot then answers no more taps.
bool isSearchTimeUp();

} // namespace casebook
