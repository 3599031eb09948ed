#pragma once

#include "save/words/flag.h"

#include <functional>
#include <string>
#include <string_view>

namespace casebook {

/// A flag set of the store, held twice. Each of its words has a key of its own.
class SavedFlags {
public:
    using KeyOfWord = std::function<std::string(int word)>;

    explicit SavedFlags(unsigned wordCount) : working(wordCount), committed_(wordCount) {}

    void load(const KeyOfWord& keyOf);
    /// Writes the words that have changed, logging `note` for each, and returns whether there were any.
    bool commit(const KeyOfWord& keyOf, std::string_view note);

    Flag working;

private:
    Flag committed_;
};

} // namespace casebook
