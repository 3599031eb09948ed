#pragma once

#include "dialogue/talk/stage/talk_resources.h"
#include "support/window_fixture.h"

namespace casebook::test {

/// A talk stage without pictures, at its default measures, within a case.
///
/// The scene "cast" has the talkers 1 to 4, each with the poses Normal and Distress for both sides; an arrow that hurts
/// distresses them. They stand at x = +-250 in front and +-100 behind. Talker 4 has a heart face of three states.
/// Effect pack 0 is a star and pack 1 a shock, 0.3 seconds each. The messages 10, 11, 12 and 20 are single words.
class SmallStage : public WindowFixture {
protected:
    using Position = TalkParam::eTalkPosition;

    SmallStage();

    /// Starts the case and loads the cast.
    void raiseCurtain();
    /// Runs it on the event runner, and gives the seconds that it took.
    double finish(Routine routine);
    /// Without a slide.
    void enter(int talker, Position pos, TalkParam::ePose pose = TalkParam::ePose::Normal);

    /// The names of the talker's poses that are shown.
    std::vector<std::string> shownPoses(int talker) const;
    Vec3 placeOf(int talker) const;

    Handle<TalkResources> stage;
};

} // namespace casebook::test
