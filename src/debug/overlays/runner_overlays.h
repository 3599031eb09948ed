#pragma once

#include "debug/overlays/overlay.h"

namespace casebook {

/// Shows the input lock's counter and depth. While it is loaded, the keys Z, X and C run the game at 99 times its
/// speed with talks that send themselves, at 3 times, and at its own.
class DebugBlockAllIcon final : public TextOverlay<DebugBlockAllIcon> {
    std::string report() override;
    void everyFrame() override;
};

/// Shows how many lists and commands the event runner plays.
class DebugEventPlayer final : public TextOverlay<DebugEventPlayer> {
public:
    /// Appends a counter's line, and a line break unless `eof`.
    static void getDrawLine(std::string& out, std::string_view words, int count, bool eof);

private:
    std::string report() override;
};

} // namespace casebook
