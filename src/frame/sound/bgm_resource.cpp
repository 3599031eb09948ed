/*
 * Lists the music entry among the fields under "BGM".
 */
#include "frame/sound/bgm_resource.h"

#include "platform/audio/audio_clip.h"

namespace casebook {

void BGMResource::describe(Fields& fields) {
    fields("BGM", BGM);
}

} // namespace casebook
