#pragma once

#include "frame/overlays/render_bg.h"

/// The frozen picture behind a talk or a production. In the spot it holds the room too.
namespace casebook::TalkSnapshot {

Routine takeAndShow(RenderLayer::eLayer layer);
void hide();

} // namespace casebook::TalkSnapshot
