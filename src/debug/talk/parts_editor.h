#pragma once

namespace casebook {

class TalkResources;

/// One GUI pass of the editor that moves and scales the eyes and mouths of the talkers on stage. Beside each part it
/// writes the local position and scale, for copying into the talker's scene file.
void drawPartsEditor(const TalkResources& stage);

} // namespace casebook
