/*
 * Turns the nodes of a scene file into plain values such as texts, vectors, colours and layers.
 * The codecs of field_codecs.h call in here, and a node that does not fit throws a ContentError
 * with its own place. Values written as lists of numbers share one helper, which starts from a
 * vector of defaults and overwrites its front.
 */
#include "platform/scenes/fields.h"

#include <charconv>

namespace platform {
namespace {

/// Reads a list of at least `least` numbers over the first of `numbers`.
template <class Numbers>
Numbers readNumbers(const Node& node, Numbers numbers, size_t least, std::string_view expected) {
    if (!node.isList() || node.children.size() < least || node.children.size() > size_t{Numbers::length()}) {
        node.refuseAsNot(expected);
    }
    // Elements past the end of the list keep what the caller passed in. As `numbers` is a copy, a
    // bad number throws before the field itself is touched.
    for (int i = 0; const Node& number : node.children) {
        readPlain(numbers[i++], number);
    }
    return numbers;
}

Color readHexColor(const Node& node) {
    const std::string& text = node.text;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so "#12345g" does not reach the
    // end and is refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.refuseAsNot("a colour");
    }
    // Six digits get a full alpha: "#ff8000" becomes 0xff8000ff, whose channels 255, 128, 0 and
    // 255 give 1, about 0.5, 0 and 1.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

void readPlain(bool& value, const Node& node) {
    value = node.asBool();
}

void readPlain(float& value, const Node& node) {
    value = static_cast<float>(node.asNumber());
}

void readPlain(std::string& value, const Node& node) {
    value = node.asText();
}

void readPlain(Vec2& value, const Node& node) {
    value = node.isScalar() ? Vec2(static_cast<float>(node.asNumber())) : readNumbers(node, value, 2, "[x, y]");
}

void readPlain(Vec3& value, const Node& node) {
    value = node.isScalar() ? Vec3(static_cast<float>(node.asNumber())) : readNumbers(node, value, 2, "[x, y, z]");
}

void readPlain(Rect& value, const Node& node) {
    const Vec4 numbers = readNumbers(node, Vec4(0), 4, "[x, y, width, height]");
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void readPlain(Color& value, const Node& node) {
    if (node.isScalar()) {
        value = readHexColor(node);
    } else {
        // Starting from ones makes a list of three numbers opaque.
        const Vec4 numbers = readNumbers(node, Vec4(1), 3, "a colour");
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
}

void readPlain(Layer& value, const Node& node) {
    // `Node::blame` catches only a ContentError, so the length error is turned into one here.
    try {
        value = Layer(node.asText());
    } catch (const std::length_error& error) {
        node.refuse(error.what());
    }
}

void readPlain(LayerMask& value, const Node& node) {
    if (node.text == "all") {
        value = LayerMask::all();
        return;
    }
    value = {};
    for (const Node& name : node.asList()) {
        Layer layer;
        readPlain(layer, name);
        value.add(layer);
    }
}

int readEnumerator(const Node& node, const EnumNames& names, std::string_view enumeration) {
    const auto value = names.valueOf(node.asText());
    if (!value) {
        node.refuse(format("{} has no value \"{}\"", enumeration, node.text));
    }
    return *value;
}

void FieldCodec<std::vector<bool>>::read(std::vector<bool>& list, const Node& node, FieldReader&) {
    list.clear();
    for (const Node& item : node.asList()) {
        list.push_back(item.asBool());
    }
}

Node keyOf(const Node& entry) {
    // The file and line come along so that a refused key points at its entry. The new node is
    // unquoted, so a key such as 12 can be read as a number.
    Node key;
    key.kind = Node::Kind::Scalar;
    key.file = entry.file;
    key.line = entry.line;
    key.text = entry.key;
    return key;
}

} // namespace platform
