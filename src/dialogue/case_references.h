#pragma once

#include "frame/vocabulary.h"

namespace casebook {

/// In a development build, once a run for each mystery: reads the scenes of the mystery `id` as they stand in their
/// files, and warns, by file and line, of each talk and message that they name and that none of the mystery's scripts
/// and tables holds, nor the common table; and of each talk line whose talker is in none of the talker scenes that
/// they load, unless it speaks over the radio. What happens in play stays as it is. Reads one file a frame; start it
/// on the event runner.
Routine warnOfUnknownReferences(int id);

} // namespace casebook
