#pragma once

#include "debug/overlays/overlay.h"

namespace casebook {

/// Shows what the evaluation would make of the running case.
class DebugEvaluationParam final : public TextOverlay<DebugEvaluationParam> {
public:
    float getSpriteCharaSize() const { return Sprite ? Sprite->characterSize() : 0; }
    void setSpriteCharaSize(float size) const;

    /// Reads that case's card range from its scene "judgeNNN".
    Routine reloadCard(int new_mystery_id);

private:
    std::string report() override;

    /// The case whose card range is held, or on its way.
    int mysteryID_ = -1;
    bool bReload = false;
    int MinCard = 0;
    int MaxCard = 0;
};

} // namespace casebook
