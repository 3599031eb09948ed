/*
 * Plays the shipped content with a real mouse on a virtual display, from the first launch to the
 * first page of a case, then kills the program and checks that the begun slot is there at the next
 * launch. Screens are recognised by the colour of one pixel, listed as landmarks. clickThrough
 * goes from landmark to landmark, and both launches share the fixture's data folder, which is how
 * the second finds the slot.
 */
#include "support/pixel_matchers.h"
#include "window/program_test.h"
#include "window/virtual_display.h"

#include <csignal>

namespace casebook::test {
namespace {

using namespace std::chrono_literals;
using platform::Pixel;

constexpr Pixel paper{0xf3, 0xe9, 0xd2, 255};
constexpr Pixel manila{0xe3, 0xc5, 0x8a, 255};
constexpr Pixel amber{0xe8, 0xa3, 0x3d, 255};
constexpr Pixel crimson{0xc0, 0x45, 0x3e, 255};
constexpr Pixel slate{0x34, 0x40, 0x5a, 255};

/// A patch of plain colour by which a screen is known. A click on it leads on, and does no harm on the next screen.
struct Landmark {
    std::string_view name;
    int x;
    int y;
    Pixel color;
};

constexpr Landmark notice{"the first launch's notice", 120, 500, paper};
constexpr Landmark titleStart{"the title's Start", 622, 390, amber};
constexpr Landmark firstNotebook{"the first notebook", 110, 170, crimson};
constexpr Landmark openNotebook{"the notebook's Open", 560, 325, amber};
constexpr Landmark firstCase{"the first case's file", 192, 142, manila};
constexpr Landmark caseStart{"the case's Start", 230, 572, paper};
constexpr Landmark firstPage{"the prologue's first page", 170, 90, slate};
// These two are the same spot on neighbouring notebooks, 284 pixels apart, so their colours tell a
// used slot from an empty one.
constexpr Landmark firstNotebookInUse{"the first notebook's lit number", 176, 204, amber};
constexpr Landmark secondNotebookBlank{"the second notebook's unlit number", 460, 204, paper};

class TheShippedGame : public ProgramTest {
protected:
    // launch puts the test folder's --content in front of these options, so this one relies on the
    // later value winning.
    Process launchHere() const { return launch({display.variable()}, {"--content", CASEBOOK_SOURCE_DIR "/content"}); }

    // Looks once and does not wait; clickThrough does the repeating.
    bool shows(const Landmark& landmark) const {
        return testing::Value(display.at(landmark.x, landmark.y), IsAbout(landmark.color));
    }

    /// Clicks from each screen to the next. A screen may show before it takes clicks, so a click that has done nothing
    /// is repeated.
    testing::AssertionResult clickThrough(std::initializer_list<Landmark> screens) const {
        const Landmark* last = nullptr;
        for (const Landmark& next : screens) {
            auto nextClick = std::chrono::steady_clock::now();
            const bool hasArrived = eventually([&] {
                // The first screen is only waited for, as there is nothing to click before it.
                // After that a click is sent at once and then at most once a second, and only
                // while the old screen still shows.
                if (last && shows(*last) && std::chrono::steady_clock::now() >= nextClick) {
                    display.click(last->x, last->y);
                    nextClick = std::chrono::steady_clock::now() + 1s;
                }
                return shows(next);
            });
            if (!hasArrived) {
                return testing::AssertionFailure() << next.name << " does not show";
            }
            last = &next;
        }
        return testing::AssertionSuccess();
    }

    VirtualDisplay display;
};

TEST_F(TheShippedGame, KeepsASlotThatWasBegunWithTheMouseThroughAKill) {
    Process first = launchHere();
    ASSERT_TRUE(clickThrough({notice, titleStart, firstNotebook, openNotebook, firstCase, caseStart, firstPage}))
        << first.output();
    // SIGKILL cannot be caught, so whatever the second launch finds was saved during play. The
    // exit status is taken before that launch because a store still in use is refused.
    first.signal(SIGKILL);
    ASSERT_EQ(first.exitStatus(), -SIGKILL) << first.output();

    Process second = launchHere();
    // The notice is left out, since it belongs to the first launch only.
    ASSERT_TRUE(clickThrough({titleStart, firstNotebookInUse})) << second.output();
    EXPECT_TRUE(shows(secondNotebookBlank));
    second.signal(SIGTERM);
    EXPECT_EQ(second.exitStatus(), 0);
    EXPECT_EQ(first.output() + second.output(), "");
}

} // namespace
} // namespace casebook::test
