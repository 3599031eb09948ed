#pragma once

#include "platform/scenes/content_error.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

/// A value of a scene file, with the place where it was written.
struct Node {
    enum class Kind : std::uint8_t { Nothing, Scalar, List, Map };

    /// No tree of nodes is deeper than this, so any of them can be walked by recursion.
    static constexpr int deepest = 100;

    Kind kind = Kind::Nothing;
    bool isQuoted = false;
    int line = 0;
    /// Lasts as long as the run.
    const std::string* file = nullptr;
    /// Its key, if it is an entry of a map.
    std::string key;
    std::string text;
    std::vector<Node> children;

    bool isNothing() const { return kind == Kind::Nothing; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const Node* find(std::string_view entryKey) const;
    Node* find(std::string_view entryKey);

    // Each of these refuses a value of another type. Nothing counts as an empty text, list or map.
    const std::string& asText() const;
    bool asBool() const;
    double asNumber() const;
    std::int64_t asInteger(std::int64_t lowest, std::int64_t highest) const;
    std::span<const Node> asList() const;
    std::span<const Node> asMap() const;

    /// Throws a `ContentError` that points at this node.
    [[noreturn]] void refuse(std::string_view problem) const;
    [[noreturn]] void refuseAsNot(std::string_view expected) const;

    /// Runs `step`, and points any `ContentError` that has no place yet at this node.
    template <class Step>
    decltype(auto) blame(const Step& step) const {
        try {
            return step();
        } catch (const ContentError& error) {
            if (error.hasPlace()) {
                throw;
            }
            refuse(error.what());
        }
    }
};

/// Aliases and templates multiply nodes. This keeps a small file from growing without bounds.
class CopyBudget {
public:
    /// Copies `source` to stand at `place`, that many levels down.
    Node copy(const Node& source, const Node& place, int depth);
    void spend(size_t bytes, const Node& place);

private:
    void charge(const Node& source, const Node& place, int depth);

    size_t bytesLeft_ = 64 << 20;
};

/// Reads one YAML document. `fileName` is for error messages.
Node parseYaml(std::string_view text, std::string_view fileName);

} // namespace platform
