/*
 * Checks that requests to open an address or play a movie are passed on only when acceptable, and
 * that each refusal leaves an error report.
 */
#include "platform/host.h"

#include "support/engine_test.h"

namespace casebook::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

using Host = EngineTest;

TEST_F(Host, OpensWebAddressesOnly) {
    // The first three have no web scheme and are reported as errors; only the last is passed on.
    for (const char* url : {"", "--help", "file:///etc/passwd", "https://example.org/"}) {
        openUrl(url);
    }
    EXPECT_THAT(urlRequests().all(), ElementsAre("https://example.org/"));
    EXPECT_THAT(takeReports(Severity::Error), SizeIs(3));
}

TEST_F(Host, SkipsAMovieThatIsMissingOrOutsideTheContent) {
    writeContent("movies/opening.mp4", "");
    // Names are looked up below movies/, so the second climbs out of the content folder and is
    // refused for that, not as missing. Reports come in the order of the calls.
    for (const char* name : {"absent.mp4", "../../save/save.db", "opening.mp4"}) {
        playMovie(name);
    }
    EXPECT_THAT(movieRequests().all(), ElementsAre(Field(&ContentFile::name, "movies/opening.mp4")));
    EXPECT_THAT(takeReports(Severity::Error), ElementsAre(HasSubstr("absent.mp4"), HasSubstr("leaves the content")));
}

} // namespace
} // namespace casebook::test
