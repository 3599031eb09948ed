#pragma once

#include "app/components.h"
#include "support/engine_test.h"
#include "support/player.h"

namespace casebook::test {

/// A player at the real game. `play` starts a scene that the test writes; `playShippedGame` starts the game itself.
/// A subclass of `Player` that knows the game's screens can take its place.
template <std::derived_from<Player> Someone = Player>
class BasicPlayTest : public EngineTest {
protected:
    BasicPlayTest() { options.addComponents = addGameComponents; }

    /// The scene gets an overlay camera "OrthoCamera" at depth -301 that shows the design frame around the origin.
    void play(std::string_view yaml) {
        writeScene("scene",
                   std::string(yaml) + "\n- {name: OrthoCamera, position: [0, 0, -301], Camera: {Orthographic: true}}");
        player.launch("scene");
    }

    void playShippedGame() {
        options.contentFolder = CASEBOOK_SOURCE_DIR "/content";
        player.launch();
    }

    /// Lets scene files name these classes of the test's own, from the next launch on.
    template <class... Classes>
    void alwaysAllow() {
        options.addComponents = [others = options.addComponents](platform::ComponentRegistry& registry) {
            others(registry);
            registry.add<Classes...>();
        };
    }

    Someone player{options, engine};
};

using PlayTest = BasicPlayTest<>;

} // namespace casebook::test
