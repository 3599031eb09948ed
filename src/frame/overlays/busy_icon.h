#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// Shows a sign while the game holds the player up: input is blocked as a whole, and no tap is awaited. A talk or a
/// window that takes input has moved the block away from its place of rest.
///
/// It belongs beside the `BlockAllIcon`.
class BusyIcon final : public Component {
public:
    /// Activated anew for each busy spell, so its clip can leave the short ones unmarked.
    Handle<SceneObject> Sign;

    void describe(Fields& fields) override;

private:
    void lateFrame() override;
};

} // namespace casebook
