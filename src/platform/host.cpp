/*
 * Checks the game's requests for web pages and movies and adds them to two lists that last for the
 * run. A request that fails its check is reported and not added.
 */
#include "platform/host.h"

#include "platform/base/per_run.h"
#include "platform/base/report.h"

namespace platform {

void openUrl(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://")) {
        urlRequests().add(std::string(url));
    } else {
        report(Severity::Error, "\"{}\" is not opened: it is no web address", url);
    }
}

void playMovie(std::string_view fileName) {
    try {
        // If this throws a `ContentError`, nothing has been added and the game goes on.
        movieRequests().add(ContentFile::named(format("movies/{}", fileName)));
    } catch (const ContentError& error) {
        report(Severity::Error, "a movie is skipped: {}", error.what());
    }
}

Requests<std::string>& urlRequests() {
    return perRun<Requests<std::string>>();
}

Requests<ContentFile>& movieRequests() {
    return perRun<Requests<ContentFile>>();
}

} // namespace platform
