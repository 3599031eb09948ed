#pragma once

#include "platform/base/machine.h"
#include "platform/base/report.h"
#include "platform/scenes/component_registry.h"
#include "platform/world/clock.h"

#include <filesystem>

namespace platform {

struct EngineOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;
    /// Registers the game's classes. The platform's own are always there.
    std::function<void(ComponentRegistry&)> addComponents;
    Machine machine;
    std::uint32_t randomSeed = 1;
    /// The device's own when empty.
    std::function<LocalTime()> calendar;
    /// The standard error stream when empty.
    ReportSink reports;
    /// Whether the store writes each frame's changes on a thread of its own, so that a slow disk never holds up a
    /// frame. Without it they are on the disk when the frame ends, and a run goes the same way every time.
    bool writesInBackground = false;
};

/// One run of the program, from launch to exit, without a screen or a speaker. Only one exists at a time.
///
/// Faulty content leaves a load or a frame as `ContentError`. The engine must then go; the store keeps the state of
/// the last whole frame.
class Engine {
public:
    /// Throws `StoreError` when the store cannot be opened.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, up to but without drawing.
    void frame(double realSeconds);

    /// The game hears of a change at the start of the next frame.
    void setInBackground(bool isInBackground) { wantsBackground_ = isInBackground; }

    /// Ends a run in good order. As on a phone, the game goes to the background first, and what it then saves is
    /// committed. Throws `StoreError` when that fails, since there is no later try.
    void close();

private:
    /// Ends the run also when the constructor throws.
    struct Run {
        ~Run();
    };

    void reportBackground();

    Run run_;
    bool writesInBackground_;
    bool wantsBackground_ = false;
    bool isInBackground_ = false;
};

} // namespace platform
