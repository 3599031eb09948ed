#pragma once

#include "frame/vocabulary.h"
#include "platform/store/store.h"
#include "play/players/walkthrough.h"

namespace casebook::test {

/// The shipped game, launched on stores that the test has kept or made.
class StoredGame : public BasicPlayTest<Detective> {
protected:
    /// Launches it on an empty store, as a development build: only that reports errors.
    void SetUp() override;

    /// Cuts the power, and launches the game on a store with just these values.
    void launchOn(const platform::StoreValues& values);
};

/// The number in that environment variable, if it is set.
int numberAskedFor(const char* variable, int byDefault);

} // namespace casebook::test
