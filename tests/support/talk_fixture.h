#pragma once

#include "dialogue/talk/script/talk_param.h"
#include "support/talk_watch.h"
#include "support/window_fixture.h"

namespace casebook::test {

/// Adds a small talk stage to the resident scene, with the snapshot and the system window. The scene "talkers" brings
/// talkers 1 to 3, who have the poses Normal and Delight on both sides and the voice "voice". Talker 3 has a heart
/// face.
class TalkFixture : public WindowFixture {
protected:
    using Position = TalkParam::eTalkPosition;

    TalkFixture();

    /// A root object that stores these talks, which are `EventParserArray` records.
    static std::string talkStore(std::string_view talks);
    void loadTalkers();

    void waitForPage(std::string_view text);
    void sendPage(std::string_view text);
};

} // namespace casebook::test
