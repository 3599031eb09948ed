#include "platform/desktop/drawing/offscreen.h"
#include "platform/desktop/movies/movie_painter.h"
#include "support/engine_test.h"
#include "support/pixel_matchers.h"
#include "support/sample_movie.h"

namespace casebook::test {
namespace {

using namespace platform;

class Movie : public EngineTest {
protected:
    Movie() { writeSampleMovie(file); }

    /// Nothing once the movie is over.
    std::optional<Image> draw(MoviePainter& movie, double seconds, glm::ivec2 size) {
        bool goesOn = false;
        const Image image = screen.render(size, [&] { goesOn = movie.paint(seconds, size); });
        return goesOn ? std::optional(image) : std::nullopt;
    }

    const std::filesystem::path file = folder.path() / "http:movie.mp4";
    Offscreen screen;
};

TEST_F(Movie, ShowsEachPictureInItsTimeUprightAndFittedOnBlack) {
    MoviePainter movie(file);

    const Image tall = draw(movie, 0.99, {200, 300}).value();
    EXPECT_THAT(tall.at(1, 198), IsAbout(red));
    EXPECT_THAT(tall.at(198, 101), IsAbout(green));
    EXPECT_THAT(tall.at(100, 201), IsAbout(dark));
    EXPECT_THAT(tall.at(100, 98), IsAbout(dark));

    const Image wide = draw(movie, 1.01, {400, 100}).value();
    EXPECT_THAT(wide.at(101, 98), IsAbout(blue));
    EXPECT_THAT(wide.at(98, 98), IsAbout(dark));
    EXPECT_THAT(wide.at(301, 1), IsAbout(dark));

    EXPECT_TRUE(draw(movie, 1.99, {40, 20}));
    EXPECT_FALSE(draw(movie, 2.01, {40, 20}));
}

TEST_F(Movie, AFileThatCannotBeDecodedIsAnError) {
    const std::string whole = bytesOf(file);
    const std::string headers = whole.substr(0, whole.find("mdat") + 4);
    for (const std::string& bytes : {std::string(), std::string("#EXTM3U\nhttp://example.org/a.mp4\n"), headers,
                                     headers + std::string(whole.size() - headers.size(), 'x')}) {
        folder.write("broken.mp4", bytes);
        EXPECT_THROW(MoviePainter(folder.path() / "broken.mp4"), MovieError) << bytes.size() << " bytes";
    }
}

} // namespace
} // namespace casebook::test
