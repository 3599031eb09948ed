#pragma once

#include "debug/overlays/overlay.h"

#include <deque>

namespace casebook {

/// Shows the latest lines given to `AddLog`, the oldest first.
class DebugLog final : public Overlay<DebugLog> {
public:
    int logLine = 10;
    /// A line that contains one of these is orange.
    std::vector<std::string> highlightWords;

    void describe(Fields& fields) override;

    /// Where commands report their progress. It drops what it is given.
    static void Log(std::string_view /*log*/) {}

    void AddLog(std::string_view log);
    void updateText() const;

private:
    void becameInstance() override;

    std::deque<std::string> logs_;
    Handle<platform::SpriteText> sprite_;
};

} // namespace casebook
