#pragma once

#include "platform/store/current_store.h"
#include "save/mystery/save_mystery_data.h"
#include "save/save_data_mediator.h"
#include "save/slots/save_mystery_env_data.h"
#include "support/engine_test.h"

namespace casebook::test {

/// The services that saving needs, on a real store and a clock that the test sets. Mysteries 0 and 3 are free to
/// play, and 3 and 11 are a pack.
class SaveTest : public EngineTest {
protected:
    using Values = platform::StoreValues;

    SaveTest();

    /// Ends the frame, kills the game and launches it again with that save-format version.
    void restart(int version = 7);
    /// Loads the record of a mystery with the cards "knife" and "cup" and the question "who".
    std::shared_ptr<SaveMysteryData> enterMystery(int id, int slot);
    /// Plays the objects of a scene as one list, to its end.
    void playList(std::string_view yaml);

    static SaveDataMediator& mediator() { return *SaveDataMediator::Instance(); }
    static Values wholeStore();
    /// The keys that `action` adds or changes, with their new values.
    static Values changesOf(const std::function<void()>& action);
    static size_t writesOf(const std::function<void()>& action);

    platform::LocalTime now;

private:
    void launch(int version);
};

} // namespace casebook::test
