#pragma once

#include "support/process.h"

#include <gmock/gmock.h>

namespace casebook::test {

/// Starts the real program on content that the test writes, with no display, no speaker
/// and a data folder of its own.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() { writeFirstScene("- name: empty"); }

    void writeFirstScene(std::string_view yaml) const { folder.write("content/scenes/game_initialize.yaml", yaml); }

    /// `environment` overrides the defaults.
    Process launch(Words environment, Words options = {}) const {
        const Words defaults{
            "DISPLAY",         "WAYLAND_DISPLAY",         "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
            "XDG_RUNTIME_DIR", "XDG_DATA_HOME=" + root(),
        };
        environment.insert(environment.begin(), defaults.begin(), defaults.end());
        options.insert(options.begin(), {CASEBOOK_PROGRAM, "--content", root() + "/content"});
        return Process(options, environment);
    }

    std::string root() const { return folder.path(); }

    ScratchFolder folder;
};

} // namespace casebook::test
