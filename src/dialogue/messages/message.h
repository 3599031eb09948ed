#pragma once

#include "frame/vocabulary.h"
#include "platform/graphics/material.h"
#include "platform/graphics/text/font.h"

namespace platform {
class SpriteText;
}

namespace casebook {

/// A text for the player, with the font of the table that it came from.
struct Message {
    std::string text;
    platform::FontRef font;
    platform::MaterialRef material;

    void showIn(platform::SpriteText& label) const;
};

/// Looks the message up and shows it. A missing one is logged, and leaves the label as it is.
void showMessage(platform::SpriteText& label, int msgID);

} // namespace casebook
