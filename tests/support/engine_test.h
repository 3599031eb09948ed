#pragma once

#include "platform/base/per_run.h"
#include "platform/engine.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace casebook::test {

/// A headless run of the platform alone, on content that the test writes. A fault that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double frameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts another, on the same content and store.
    void relaunch();

    /// Lets scene files name these classes, until the next launch.
    template <class... Classes>
    void allow() {
        platform::perRun<platform::ComponentRegistry>().add<Classes...>();
    }

    void writeContent(std::string_view name, std::string_view text);
    void writeScene(std::string_view name, std::string_view yaml);
    /// Writes the scene "scene" and loads it as a whole.
    void loadScene(std::string_view yaml);
    /// The error that loading such a scene gives, or an empty text.
    std::string errorOfScene(std::string_view yaml);

    void runFrames(int count = 1);
    void runSeconds(double seconds);

    /// What was reported with that severity since it was last taken.
    std::vector<std::string> takeReports(platform::Severity severity);

    ScratchFolder folder;
    platform::EngineOptions options;
    std::optional<platform::Engine> engine;

private:
    std::map<platform::Severity, std::vector<std::string>> reports_;
};

} // namespace casebook::test
