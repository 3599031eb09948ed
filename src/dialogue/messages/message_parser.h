#pragma once

#include "platform/scenes/content.h"

#include <optional>
#include <vector>

/// The authoring text of message tables, and what is special inside a message.
namespace casebook::MessageParser {

struct Table {
    std::vector<int> numbers;
    /// A block without lines has no text.
    std::vector<std::optional<std::string>> messages;
    /// Where each id was written.
    std::vector<int> lines;
};

/// Reads blocks of an id line, a line "[", the text and a line "]". Lines end in CR LF; a bare LF breaks a line within
/// the message. Throws `ContentError`, also for a file without a message.
Table parseText(const platform::TextFile& file);

/// Cuts a text wherever a line "]" is followed by a line "[".
std::vector<std::string> splitPages(std::string_view message);

/// The places of the two percent signs around a control code.
struct CtrlCode {
    size_t startIdx;
    size_t endIdx;
};

std::optional<CtrlCode> isCtrlCode(std::string_view message);
std::string parsMysteryID(std::string message, CtrlCode code);
/// Replaces a first code such as "%M_ID004%" by that mystery's file number. A malformed one stays as it stands.
std::string applyCtrlCode(std::string message);

} // namespace casebook::MessageParser
