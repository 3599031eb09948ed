#pragma once

#include "frame/vocabulary.h"

namespace platform {
class ClipPlayer;
}

namespace casebook {

/// A card that a production moves by another object's clips. For as long as this lives the card is a visible root
/// object; afterwards it is back below its parent, where the clips have left it.
class [[nodiscard]] StagedCard {
public:
    StagedCard(SceneObject& card, const Handle<SceneObject>& clipOwner);
    StagedCard(const StagedCard&) = delete;
    ~StagedCard();

    /// Await it at once: it does not keep this alive.
    Routine play(std::string clip) const;

private:
    Handle<SceneObject> card_;
    Handle<SceneObject> parent_;
    Handle<platform::ClipPlayer> source_;
    Handle<platform::ClipPlayer> player_;
};

} // namespace casebook
