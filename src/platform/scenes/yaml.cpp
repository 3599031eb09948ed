// The only file that knows the YAML library.

#include "platform/base/per_run.h"
#include "platform/base/text_map.h"
#include "platform/scenes/node.h"

#include <yaml.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

// Nodes point at these names and outlive the parser, so the names stay for the run. A set never
// moves its elements, and files read twice share one entry.
struct FileNames {
    std::set<std::string, std::less<>> names;
};

std::string_view textOf(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Pulls events one at a time. Each parse function starts with the first event of its value in
// event_ and returns with the last one there, so the caller advances to whatever follows.
class Parser {
public:
    Parser(std::string_view text, std::string_view fileName)
        : text_(text.empty() ? "" : text), file_(*perRun<FileNames>().names.emplace(fileName).first) {
        yaml_parser_initialize(&parser_);
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const yaml_char_t*>(text_.data()), text_.size());
    }
    // A copy would share the library's buffers, and both destructors would free them.
    Parser(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    Node parseDocument() {
        advance();
        Node root = nodeHere();
        // An empty file goes from the start of the stream straight to its end, and gives a root
        // with no value. Otherwise the two later calls pass the end of the document and reach the
        // end of the stream.
        if (advance() == YAML_DOCUMENT_START_EVENT) {
            advance();
            parseValue(root, 0);
            advance();
            if (advance() != YAML_STREAM_END_EVENT) {
                nodeHere().refuse("a file holds only one document");
            }
        }
        return root;
    }

private:
    yaml_event_type_t advance() {
        // Frees the texts of the last event, so views from scalar() and textOf() end here and must
        // be copied before. At the first call the event is zeroed and there is nothing to free.
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_)) {
            throw ContentError(file_, lineOfProblem(), parser_.problem ? parser_.problem : "this is not YAML");
        }
        return event_.type;
    }

    /// Bytes that are not text are reported by their offset alone.
    int lineOfProblem() const {
        if (parser_.error == YAML_READER_ERROR) {
            return static_cast<int>(std::ranges::count(text_.substr(0, parser_.problem_offset), '\n')) + 1;
        }
        return static_cast<int>(parser_.problem_mark.line) + 1;
    }

    int line() const { return static_cast<int>(event_.start_mark.line) + 1; }

    Node nodeHere() const {
        Node node;
        node.file = &file_;
        node.line = line();
        return node;
    }

    std::string_view scalar() const {
        return {reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length};
    }

    /// An entry of a map comes with the line of its key, which is where a reader looks for it.
    void parseValue(Node& node, int depth) {
        if (depth > Node::deepest) {
            node.refuse("this is nested too deeply");
        }
        std::string anchor;
        switch (event_.type) {
            case YAML_SCALAR_EVENT:
                anchor = textOf(event_.data.scalar.anchor);
                parseScalar(node);
                break;
            case YAML_SEQUENCE_START_EVENT:
                anchor = textOf(event_.data.sequence_start.anchor);
                parseList(node, depth);
                break;
            case YAML_MAPPING_START_EVENT:
                anchor = textOf(event_.data.mapping_start.anchor);
                parseMap(node, depth);
                break;
            default: parseAlias(node, depth);
        }
        if (!anchor.empty()) {
            // Stored once the value is complete, so an alias inside its own anchor does not find
            // it. It is a copy because the node itself is moved and merged later. A repeated
            // anchor name means the latest value.
            anchors_[anchor] = budget_.copy(node, node, depth);
        }
    }

    void parseScalar(Node& node) const {
        // Quoted and block texts stay texts: "null" in quotes is a word, while a plain null, ~ or
        // nothing at all leaves the node without a value.
        node.isQuoted = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        if (node.isQuoted || !(scalar().empty() || scalar() == "~" || scalar() == "null")) {
            node.kind = Node::Kind::Scalar;
            node.text = scalar();
        }
    }

    void parseList(Node& list, int depth) {
        list.kind = Node::Kind::List;
        list.children.reserve(usualSize);
        while (advance() != YAML_SEQUENCE_END_EVENT) {
            parseValue(list.children.emplace_back(nodeHere()), depth + 1);
        }
    }

    void parseMap(Node& map, int depth) {
        map.kind = Node::Kind::Map;
        map.children.reserve(usualSize);
        while (advance() != YAML_MAPPING_END_EVENT) {
            // The reference holds through parseValue(), which adds to the entry's own children;
            // map.children grows again in the next round.
            Node& entry = map.children.emplace_back(nodeHere());
            if (event_.type != YAML_SCALAR_EVENT || scalar().empty()) {
                entry.refuse("a key must be a text");
            }
            entry.key = scalar();
            advance();
            parseValue(entry, depth + 1);
        }
        refuseRepeatedKeys(map);
    }

    void refuseRepeatedKeys(const Node& map) {
        sorted_.clear();
        for (const Node& entry : map.children) {
            sorted_.emplace_back(entry.key, &entry);
        }
        std::ranges::sort(sorted_);
        const auto first = std::ranges::adjacent_find(sorted_, {}, &KeyedEntry::first);
        if (first != sorted_.end()) {
            std::next(first)->second->refuse(format("the key {} is repeated", first->first));
        }
    }

    void parseAlias(Node& node, int depth) {
        const std::string_view name = textOf(event_.data.alias.anchor);
        const auto anchor = anchors_.find(name);
        if (anchor == anchors_.end()) {
            node.refuse(format("there is no anchor {}", name));
        }
        Node copy = budget_.copy(anchor->second, node, depth);
        // The copy carries the key of the anchored entry, so the alias's own key is put in before
        // the node is overwritten.
        copy.key = std::move(node.key);
        node = std::move(copy);
    }

    using KeyedEntry = std::pair<std::string_view, const Node*>;
    static constexpr size_t usualSize = 3;

    std::string_view text_;
    const std::string& file_;
    yaml_parser_t parser_{};
    yaml_event_t event_{};
    TextMap<Node> anchors_;
    CopyBudget budget_;
    std::vector<KeyedEntry> sorted_;
};

} // namespace

Node parseYaml(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).parseDocument();
}

} // namespace platform
