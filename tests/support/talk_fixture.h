#pragma once

#include "support/small_stage.h"
#include "support/talk_watch.h"

namespace casebook::test {

/// The small stage with all else that a talk needs: the snapshot and the system window.
class TalkFixture : public SmallStage {
protected:
    TalkFixture();

    /// A root object that stores these talks, which are `EventParserArray` records.
    static std::string talkStore(std::string_view talks);

    void waitForPage(std::string_view text);
    void sendPage(std::string_view text);
};

} // namespace casebook::test
