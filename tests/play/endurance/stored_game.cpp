/*
 * Starts the game on an empty store or on one refilled with chosen values. The `put` overloads
 * give one generic visitor a setter for each type a stored value can hold.
 */
#include "play/endurance/stored_game.h"

#include "support/game_fixture.h"

namespace casebook::test {
namespace {

using platform::Store;

void put(Store& store, std::string_view key, int value) {
    store.setInt(key, value);
}

void put(Store& store, std::string_view key, float value) {
    store.setFloat(key, value);
}

void put(Store& store, std::string_view key, const std::string& value) {
    store.setString(key, value);
}

// Takes the store by value, so it is gone again before `launchOn` starts the game on the same
// folder.
void overwrite(Store store, const platform::StoreValues& values) {
    store.deleteAll();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& typed) { put(store, key, typed); }, value);
    }
    store.commit();
}

} // namespace

void StoredGame::SetUp() {
    options.machine.isDevelopmentBuild = true;
    reportFrameState(player);
    playShippedGame();
}

void StoredGame::launchOn(const platform::StoreValues& values) {
    // Dropping the engine without `close()` is what makes this a power cut.
    engine.reset();
    overwrite(Store(options.saveFolder, [](const std::string& error) { ADD_FAILURE() << error; }), values);
    player.launch();
}

int numberAskedFor(const char* variable, int byDefault) {
    const char* asked = std::getenv(variable);
    return asked ? std::atoi(asked) : byDefault;
}

} // namespace casebook::test
