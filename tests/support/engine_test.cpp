/*
 * Runs a platform engine on content in a scratch folder and keeps what it reports, by severity,
 * until a test takes it. A relaunch builds the new engine from the same options, so both folders
 * carry over.
 */
#include "support/engine_test.h"

#include "platform/scenes/content_error.h"
#include "platform/scenes/scene_loader.h"

#include <cmath>

namespace casebook::test {

using namespace platform;

EngineTest::EngineTest() {
    options.contentFolder = folder.path() / "content";
    options.saveFolder = folder.path() / "save";
    options.reports = [this](Severity severity, std::string_view text) { reports_[severity].emplace_back(text); };
    relaunch();
}

// The engine goes first, so that faults from its shutdown are still checked. Left to member order,
// `reports_` would die before the engine that reports into it.
EngineTest::~EngineTest() {
    engine.reset();
    EXPECT_THAT(takeReports(Severity::Fault), testing::IsEmpty());
}

void EngineTest::relaunch() {
    engine.emplace(options);
}

void EngineTest::writeContent(std::string_view name, std::string_view text) {
    folder.write(format("content/{}", name), text);
}

void EngineTest::writeScene(std::string_view name, std::string_view yaml) {
    writeContent(format("scenes/{}.yaml", name), yaml);
    scenes().findFiles();
}

void EngineTest::loadScene(std::string_view yaml) {
    writeScene("scene", yaml);
    scenes().load("scene", LoadMode::Whole);
}

std::string EngineTest::errorOfScene(std::string_view yaml) {
    try {
        loadScene(yaml);
        return {};
    } catch (const ContentError& error) {
        return error.what();
    }
}

void EngineTest::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->frame(frameTime);
    }
}

void EngineTest::runSeconds(double seconds) {
    // Rounds to whole frames: 0.5 s runs 30.
    runFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

std::vector<std::string> EngineTest::takeReports(Severity severity) {
    return std::exchange(reports_[severity], {});
}

} // namespace casebook::test
