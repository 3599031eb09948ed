#pragma once

#include "platform/base/format.h"
#include "support/process.h"

namespace casebook::test {

/// Makes a movie of 100 x 50 pixels with a 440 Hz tone. Its lower half is green; its upper half is red for a second,
/// then blue to the end.
inline void writeSampleMovie(const std::filesystem::path& file, int seconds = 2) {
    const std::string graph =
        platform::format("color=red:s=100x50:d=1[first];color=blue:s=100x50:d={}[second];"
                         "[first][second]concat,drawbox=y=25:color=lime:t=fill[out0];sine=440:d={}[out1]",
                         seconds - 1, seconds);
    std::filesystem::create_directories(file.parent_path());
    runTool({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", graph, "-movflags", "faststart", file});
}

} // namespace casebook::test
