#include "window/virtual_display.h"

#include <arpa/inet.h>
#include <xcb/xcb.h>

#include <array>
#include <fstream>
#include <regex>

namespace casebook::test {
namespace {

const Words findWindow{"xdotool", "search", "--name", "^Casebook$"};

xcb_atom_t atomNamed(xcb_connection_t* server, std::string_view name) {
    const auto request = xcb_intern_atom(server, false, name.size(), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(server, request, nullptr), std::free);
    if (!reply) {
        throw std::runtime_error("the X server does not answer");
    }
    return reply->atom;
}

} // namespace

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

// The pointer then rests in the corner, as a finger is lifted off the screen: a control under a resting mouse is drawn
// lit, and would no longer show its own colour to the next look.
void VirtualDisplay::click(int x, int y) const {
    runTool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1", "mousemove", "0", "0"},
            {variable_});
}

void VirtualDisplay::tellWindow(Words command) const {
    command.insert(command.begin(), findWindow.begin(), findWindow.end());
    runTool(command, {variable_});
}

// xdotool can only destroy a window.
void VirtualDisplay::closeWindow() const {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> server(
        xcb_connect(&variable_[variable_.find(':')], nullptr), xcb_disconnect);
    const xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = static_cast<xcb_window_t>(std::stoul(runTool(findWindow, {variable_}))),
        .type = atomNamed(server.get(), "WM_PROTOCOLS"),
        .data = {.data32 = {atomNamed(server.get(), "WM_DELETE_WINDOW")}},
    };
    const auto sent = xcb_send_event_checked(server.get(), false, message.window, XCB_EVENT_MASK_NO_EVENT,
                                             reinterpret_cast<const char*>(&message));
    std::free(xcb_request_check(server.get(), sent));
}

} // namespace casebook::test
