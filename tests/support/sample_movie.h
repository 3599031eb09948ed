#pragma once

#include "support/process.h"

namespace casebook::test {

/// Makes a movie of 100 x 50 pixels and two seconds, with a 440 Hz tone. Its lower half is green; its upper half is red
/// for a second, then blue.
inline void writeSampleMovie(const std::filesystem::path& file) {
    const std::string graph = "color=red:s=100x50:d=1[first];color=blue:s=100x50:d=1[second];"
                              "[first][second]concat,drawbox=y=25:color=lime:t=fill[out0];sine=440:d=2[out1]";
    std::filesystem::create_directories(file.parent_path());
    runTool({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", graph, "-movflags", "faststart", file});
}

} // namespace casebook::test
