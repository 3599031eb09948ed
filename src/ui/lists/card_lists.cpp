/*
 * Plays the card log's appearing and disappearing clips and waits for them, with one helper
 * choosing the clip for both.
 */
#include "ui/lists/card_lists.h"

#include "frame/clips.h"

namespace casebook {
namespace {

std::string_view appearClip(bool isAppear) {
    return isAppear ? "card_up01" : "card_up02";
}

} // namespace

void SLLog::playAppearAnime(bool isAppear) {
    playClip(object(), appearClip(isAppear));
}

// Pass the `isAppear` that was played: for a clip that is not playing, the wait has nothing to
// wait for.
Routine SLLog::waitAppearAnime(bool isAppear) {
    co_await until([&] { return !isPlayingClip(object(), appearClip(isAppear)); });
}

} // namespace casebook
