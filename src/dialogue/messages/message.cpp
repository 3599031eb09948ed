/*
 * Shows a text together with the font and material of its own message, so that one label can serve
 * messages from different tables.
 */
#include "dialogue/messages/message.h"

#include "dialogue/messages/message_resource.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook {

void Message::showIn(platform::SpriteText& label) const {
    label.setFont(font, material);
    label.setText(text);
}

void showMessage(platform::SpriteText& label, int msgID) {
    if (const auto message = MessageResource::Instance()->getMessage(msgID)) {
        message->showIn(label);
    }
}

} // namespace casebook
