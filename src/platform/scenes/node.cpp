/*
 * Checks and converts the values of a parsed scene file, and limits how much copying may enlarge
 * it. Each conversion either returns a value or throws a ContentError with the node's file and
 * line.
 */
#include "platform/scenes/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

template <class Number>
bool parseNumber(const Node& node, Number& number) {
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, number);
    // The whole text must be used up: as an integer, 1.5 stops at the point and fails. A quoted
    // number is a text. Empty or overflowing text fails through `ec`.
    return node.isScalar() && !node.isQuoted && result.ec == std::errc() && result.ptr == end;
}

} // namespace

const Node* Node::find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(children, entryKey, &Node::key);
    return isMap() && entry != children.end() ? &*entry : nullptr;
}

Node* Node::find(std::string_view entryKey) {
    // Without `as_const` this would call itself.
    return const_cast<Node*>(std::as_const(*this).find(entryKey));
}

const std::string& Node::asText() const {
    if (isList() || isMap()) {
        refuseAsNot("a text");
    }
    return text;
}

bool Node::asBool() const {
    if (isQuoted || (text != "true" && text != "false")) {
        refuseAsNot("true or false");
    }
    return text == "true";
}

double Node::asNumber() const {
    double number = 0;
    // Written as a negation so that NaN, which fails every comparison, is refused too. Infinity
    // and 1e39 are refused because callers narrow the result to a float.
    if (!parseNumber(*this, number) || !(std::abs(number) <= std::numeric_limits<float>::max())) {
        refuseAsNot("a number");
    }
    return number;
}

std::int64_t Node::asInteger(std::int64_t lowest, std::int64_t highest) const {
    std::int64_t number = 0;
    if (!parseNumber(*this, number)) {
        refuseAsNot("a whole number");
    }
    if (number < lowest || number > highest) {
        refuseAsNot(format("a number from {} to {}", lowest, highest));
    }
    return number;
}

// The span looks into this node, which must outlive it.
std::span<const Node> Node::asList() const {
    if (!isList() && !isNothing()) {
        refuseAsNot("a list");
    }
    return children;
}

std::span<const Node> Node::asMap() const {
    if (!isMap() && !isNothing()) {
        refuseAsNot("a map");
    }
    return children;
}

void Node::refuse(std::string_view problem) const {
    throw ContentError(*file, line, problem);
}

void Node::refuseAsNot(std::string_view expected) const {
    const std::string found = isScalar() ? format("\"{}\"", text) : isList() ? "a list" : isMap() ? "a map" : "nothing";
    // Gives, for example: expected a number for Speed, found "fast". Items of a list have no key,
    // and the middle part is dropped.
    refuse(format("expected {}{}{}, found {}", expected, key.empty() ? "" : " for ", key, found));
}

Node CopyBudget::copy(const Node& source, const Node& place, int depth) {
    // Charged first, so that a copy too large is refused before it takes any memory.
    charge(source, place, depth);
    return source;
}

void CopyBudget::spend(size_t bytes, const Node& place) {
    // Compared before subtracting, as the unsigned remainder would wrap around. It is never
    // refilled, so all copies draw on the same 64 MiB.
    if (bytes > bytesLeft_) {
        place.refuse("aliases or templates make this file too large");
    }
    bytesLeft_ -= bytes;
}

void CopyBudget::charge(const Node& source, const Node& place, int depth) {
    // Tested before going further down, which also bounds this recursion. Errors name `place`,
    // where the copy is wanted, not where the source was written.
    if (depth > Node::deepest) {
        place.refuse("this is nested too deeply");
    }
    spend(sizeof(Node) + source.key.size() + source.text.size(), place);
    for (const Node& child : source.children) {
        charge(child, place, depth + 1);
    }
}

} // namespace platform
