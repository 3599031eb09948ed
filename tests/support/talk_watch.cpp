/*
 * Reads the state of a talk from the live scene: the page that waits for a tap, and who stands
 * where.
 */
#include "support/talk_watch.h"

#include "dialogue/talk/stage/talk_resources.h"
#include "platform/graphics/text/sprite_text.h"

namespace casebook::test {

std::string shownPage() {
    for (const auto& drawer : findComponents<MessageDrawer>()) {
        // An active send_icon marks the drawer that waits; the first one found wins.
        if (const auto icon = drawer->object().child("send_icon"); icon && icon->isActive()) {
            std::string words = drawer->object().get<platform::SpriteText>()->text();
            // A page broken as "Who\nWhen" compares equal to "Who When".
            std::ranges::replace(words, '\n', ' ');
            return words;
        }
    }
    return {};
}

std::vector<int> onStage() {
    std::vector<int> talkers;
    for (const auto pos : TalkResources::AllPositions) {
        talkers.push_back(TalkResources::Instance()->getTalker(pos));
    }
    return talkers;
}

} // namespace casebook::test
