#include "window/virtual_display.h"

#include <arpa/inet.h>

#include <array>
#include <fstream>
#include <regex>

namespace casebook::test {

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "960x640x24", "-fbdir", folder_.path(), "-nocursor",
               "-noreset", "-nolisten", "tcp"}) {
    // When it is ready, the server prints the number that it has found free.
    std::string output;
    std::smatch number;
    const std::regex numberLine("(?:^|\n)([0-9]+)\n");
    eventually([&] { return std::regex_search(output = server_.output(), number, numberLine) || server_.hasEnded(); });
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start: " + output);
    }
    variable_ = "DISPLAY=:" + number.str(1);
}

// The server keeps its picture in an XWD file: a header of big-endian words, a colour table, and the rows.
platform::Pixel VirtualDisplay::at(int x, int y) const {
    std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
    std::array<std::uint32_t, 25> header{};
    file.read(reinterpret_cast<char*>(header.data()), sizeof header);
    const std::uint32_t headerBytes = ntohl(header[0]);
    const std::uint32_t rowBytes = ntohl(header[12]);
    const std::uint32_t colorTableBytes = ntohl(header[19]) * 12;

    platform::Pixel bgra{};
    file.seekg(headerBytes + colorTableBytes + y * rowBytes + x * sizeof bgra);
    file.read(reinterpret_cast<char*>(&bgra), sizeof bgra);
    return {bgra[2], bgra[1], bgra[0], 255};
}

void VirtualDisplay::click(int x, int y) const {
    runTool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}, {variable_});
}

void VirtualDisplay::tellWindow(Words command) const {
    command.insert(command.begin(), {"xdotool", "search", "--name", "^Casebook$"});
    runTool(command, {variable_});
}

} // namespace casebook::test
