/*
 * Opens the movie libraries at run time and looks up functions in them by name, turning a failure
 * of either into a `MovieError`.
 */
#include "platform/desktop/movies/movie_libraries.h"

#include "platform/base/format.h"
#include "platform/desktop/movies/movie_track.h"

#include <dlfcn.h>

namespace platform {

std::vector<void*> MovieLibraries::open() {
    // The versions are those of the headers. The codec and utility libraries come with the first.
    constexpr std::pair<const char*, int> versions[] = {{"avformat", LIBAVFORMAT_VERSION_MAJOR},
                                                        {"swresample", LIBSWRESAMPLE_VERSION_MAJOR},
                                                        {"swscale", LIBSWSCALE_VERSION_MAJOR}};
    std::vector<void*> libraries;
    for (const auto& [name, version] : versions) {
        // The new handle is tested in place; null means that loading failed, and `dlerror` then
        // has the reason.
        if (!libraries.emplace_back(dlopen(format("lib{}.so.{}", name, version).c_str(), RTLD_LAZY))) {
            throw MovieError(dlerror());
        }
    }
    return libraries;
}

void* MovieLibraries::find(const char* function) const {
    for (void* library : libraries_) {
        // `dlsym` also searches the libraries that this one depends on, which finds the codec and
        // utility functions.
        if (void* address = dlsym(library, function)) {
            return address;
        }
    }
    throw MovieError(format("the movie libraries lack {}", function));
}

const MovieLibraries& av() {
    // If the constructor throws, the next call tries again.
    static const MovieLibraries libraries;
    return libraries;
}

} // namespace platform
