/*
 * Hands the members of styles and skins to `Fields` by name; a new member needs an entry here.
 */
#include "platform/gui/gui_skin.h"

#include "platform/scenes/fields.h"

namespace platform {

void GuiStyle::describe(Fields& fields) {
    fields("FontSize", FontSize)("TextColor", TextColor)("Background", Background);
}

void GuiSkin::describe(Fields& fields) {
    fields("Button", Button)("Box", Box)("TextField", TextField)("ScrollView", ScrollView);
}

} // namespace platform
