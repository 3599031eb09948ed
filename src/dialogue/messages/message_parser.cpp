/*
 * Turns the authoring text of a message table into numbers and texts, and treats page breaks and a
 * control code inside a finished message. Parsing is strict and stops at the first fault, while
 * the functions for finished messages leave what they do not recognise as plain text. The lists of
 * a table grow together, so one index serves for number, text and line.
 */
#include "dialogue/messages/message_parser.h"

#include "frame/authoring_text.h"
#include "save/mystery_id_converter.h"

#include <algorithm>

namespace casebook::MessageParser {
namespace {

constexpr size_t npos = std::string_view::npos;

// Left in, the mark would stand before the digits of the first id.
std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Table parseText(const platform::TextFile& file) {
    const std::string_view text = withoutByteOrderMark(file.text);
    authoring::requireText(file, text);
    const auto lines = authoring::split(text, "\r\n");
    Table table;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Pieces are cut at CR LF alone, so a file with bare line feeds arrives as one piece and
        // would seem to hold no block at all.
        if (line->find("\n[\n") != npos) {
            authoring::refuse(file, *line, "the lines of a message table must end in CR LF");
        }
        // Outside a block only the line directly before a "[" is read, as the id; other lines are
        // passed over.
        if (*line != "[") {
            continue;
        }
        if (line == lines.begin()) {
            authoring::refuse(file, *line, "Invalid Work !! This block has no id line");
        }
        const auto id = authoring::toInt(line[-1]);
        if (!id) {
            authoring::refuse(file, line[-1], format("\"{}\" is no message id", line[-1]));
        }
        const auto end = std::find(line + 1, lines.end(), "]");
        if (end == lines.end()) {
            authoring::refuse(file, *line, "this block is never closed");
        }
        // The "]" found above may belong to a later block, and a "[" on the way to it shows that.
        if (std::find(line + 1, end, "[") != end) {
            authoring::refuse(file, *line, "this block runs on into the next one: its line \"]\" is missing");
        }
        table.numbers.push_back(*id);
        table.lines.push_back(authoring::lineOf(file, line[-1]));
        auto& message = table.messages.emplace_back();
        // Lines are joined with nothing between them: "Hel" and "lo" give "Hello". The loop leaves
        // `line` on the "]", and the outer loop goes on after it. One empty line makes an empty
        // text, which differs from no text.
        while (++line != end) {
            message = std::move(message).value_or("").append(*line);
        }
    }
    if (table.numbers.empty()) {
        authoring::refuse(file, text, "this message table holds no message");
    }
    return table;
}

std::vector<std::string> splitPages(std::string_view message) {
    // With the line feed that ends the page's last line. Without one before it, a separator is just text.
    constexpr std::string_view separator = "\n]\n[\n";
    std::vector<std::string> pages;
    while (!message.empty()) {
        const std::string& page = pages.emplace_back(message.substr(0, message.find(separator)));
        // The last page has no separator after it, hence the limit. "A\n]\n[\nB" gives "A" and
        // drops 1 + 5 characters, then gives "B" and drops the 1 that is left. A separator at the
        // very end opens no further page.
        message.remove_prefix(std::min(message.size(), page.size() + separator.size()));
    }
    return pages;
}

std::optional<CtrlCode> isCtrlCode(std::string_view message) {
    const size_t start = message.find('%');
    const size_t end = start == npos ? npos : message.find('%', start + 1);
    // Only the first two percent signs are looked at, and "%%" encloses nothing and is no code.
    return end == npos || end == start + 1 ? std::nullopt : std::optional(CtrlCode{start, end});
}

std::string parsMysteryID(std::string message, CtrlCode code) {
    constexpr std::string_view keyword = "M_ID";
    constexpr size_t digitCount = 3;
    if (message.find(keyword) == npos) {
        return message;
    }
    // The later sign goes first, since erasing the earlier one would shift `endIdx`.
    std::string result = std::string(message).erase(code.endIdx, 1).erase(code.startIdx, 1);
    const size_t place = result.find(keyword);
    const std::string digits = result.substr(place + keyword.size(), digitCount);
    // Near the end of the text fewer than three characters may be left. The check also ensures
    // that `std::stoi` gets nothing but digits.
    if (digits.size() != digitCount || !std::ranges::all_of(digits, isDigit)) {
        return message;
    }
    // File numbers are shown counting from 1: if the converter gives 6 for mystery 4, "%M_ID004%"
    // becomes "007".
    const int fileNumber = MysteryIDConverter::Instance()->getFileID(std::stoi(digits)) + 1;
    return result.replace(place, keyword.size() + digitCount, format("{:03}", fileNumber));
}

std::string applyCtrlCode(std::string message) {
    const auto code = isCtrlCode(message);
    return code ? parsMysteryID(std::move(message), *code) : message;
}

} // namespace casebook::MessageParser
