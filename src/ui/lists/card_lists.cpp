#include "ui/lists/card_lists.h"

#include "platform/motion/clip_player.h"

namespace casebook {
namespace {

std::string_view appearClip(bool isAppear) {
    return isAppear ? "card_up01" : "card_up02";
}

} // namespace

void SLLog::playAppearAnime(bool isAppear) {
    object().get<platform::ClipPlayer>()->play(appearClip(isAppear));
}

Routine SLLog::waitAppearAnime(bool isAppear) {
    const auto clips = object().get<platform::ClipPlayer>();
    co_await until([=] { return !clips || !clips->isPlaying(appearClip(isAppear)); });
}

} // namespace casebook
