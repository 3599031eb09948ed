#pragma once

#include "frame/vocabulary.h"
#include "platform/base/log_format.h"
#include "platform/base/report.h"

namespace casebook {

/// The game's log. It is silent, and formats nothing, unless this is a debug build.
///
///     Debug::Log("Fade {}", FadeOut);
///
/// Truth values read "True" and "False", enumerators by their name. The object that a message is about may come first.
class Debug {
    template <platform::Severity Level>
    struct Writer {
        template <class... Args>
        void operator()(platform::FormatText<const Args&...> text, const Args&... args) const {
            if (isDebugBuild()) {
                platform::reportText(Level, platform::formatForLog<Args...>(text, args...));
            }
        }

        template <class... Args>
        void operator()(const SceneObject& about, platform::FormatText<const Args&...> text,
                        const Args&... args) const {
            if (isDebugBuild()) {
                platform::report(Level, "{} ({})", platform::formatForLog<Args...>(text, args...), about.path());
            }
        }
    };

public:
    static constexpr Writer<platform::Severity::Info> Log{};
    static constexpr Writer<platform::Severity::Warning> LogWarning{};
    static constexpr Writer<platform::Severity::Error> LogError{};

    /// Pauses the game by stopping game time.
    static void Break();

    /// Whether the debug tools are there.
    static bool isDebugBuild();
    static bool isValid() { return isDebugBuild(); }
};

} // namespace casebook
