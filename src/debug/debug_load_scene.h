#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Loads the debug tools' scenes at start-up, one after another. It sits on the debug-menu factory's object.
class DebugLoadScene final : public Component {
public:
    std::vector<std::string> LoadSceneNames;

    void describe(Fields& fields) override;
    /// Whether all of them are loaded.
    bool isStarted() const { return isStarted_; }

private:
    Routine firstRun() override;

    bool isStarted_ = false;
};

} // namespace casebook
