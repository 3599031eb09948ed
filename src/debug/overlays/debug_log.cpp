/*
 * Keeps the latest `logLine` lines in a queue, each with its own ink and line break, and joins
 * them anew into the sprite's text whenever one is added.
 */
#include "debug/overlays/debug_log.h"

#include <numeric>

namespace casebook {

void DebugLog::describe(Fields& fields) {
    fields("logLine", logLine)("highlightWords", highlightWords);
}

void DebugLog::becameInstance() {
    if (!(sprite_ = object().get<platform::SpriteText>())) {
        Debug::LogWarning("no labeltext[{}]", name());
    }
    // Fills the queue with placeholders, "log0" to "log9" by default, which real lines then push
    // out.
    for (int line = 0; line < logLine; ++line) {
        AddLog(format("log{}", line));
    }
}

void DebugLog::AddLog(std::string_view log) {
    const bool isNotable = std::ranges::any_of(highlightWords, [&](auto& word) { return log.find(word) != log.npos; });
    logs_.push_back(format("{}{}\n", isNotable ? ink::notable : ink::plain, log));
    if (std::ssize(logs_) > logLine) {
        logs_.pop_front();
    }
    updateText();
}

void DebugLog::updateText() const {
    if (sprite_) {
        sprite_->setText(std::accumulate(logs_.begin(), logs_.end(), std::string()));
    }
}

} // namespace casebook
