#pragma once

#include "ui/lists/sl_base.h"

namespace casebook {

/// A list of cards that are only there to be read.
class SLCard final : public SLBase {
public:
    Routine play(Handle<platform::Control>) override { return {}; }

private:
    void everyFrame() override { onUpdate(); }
};

/// The card log's list, which comes and goes by its own clips. It has no centred item.
class SLLog final : public SLBase {
public:
    Routine play(Handle<platform::Control>) override { return {}; }

    void playAppearAnime(bool isAppear);
    Routine waitAppearAnime(bool isAppear);
};

} // namespace casebook
