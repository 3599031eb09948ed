#pragma once

#include "platform/scenes/fields.h"
#include "platform/world/search.h"
#include "support/engine_test.h"

namespace casebook::test {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What has happened in this run, in order.
struct Diary {
    std::vector<std::string> lines;
};

inline void note(std::string line) {
    perRun<Diary>().lines.push_back(std::move(line));
}

inline std::vector<std::string> takeNotes() {
    return std::exchange(perRun<Diary>().lines, {});
}

/// Notes its hooks, and does what a test asks of it in them.
class Probe : public Component {
public:
    Handle<SceneObject> Other;
    /// Runs once, in the hook of that name.
    std::map<std::string, std::function<void()>> actions;

    void describe(Fields& fields) override { fields("Other", Other); }
    void receive(std::string_view operation) override { happen(std::string(operation)); }

private:
    void created() override { happen("created"); }
    void enabled() override { happen("enabled"); }
    void disabled() override { happen("disabled"); }
    void destroyed() override { happen("destroyed"); }
    void wentToBackground() override { happen("background"); }
    void cameToForeground() override { happen("foreground"); }
    void everyFrame() override { happen("everyFrame"); }
    void lateFrame() override { happen("lateFrame"); }
    Routine firstRun() override {
        happen("firstRun");
        return {};
    }

    void happen(const std::string& hook) {
        note(name() + ' ' + hook);
        if (const auto action = actions.extract(hook)) {
            action.mapped()();
        }
    }
};

} // namespace casebook::test
