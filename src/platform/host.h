#pragma once

#include "platform/scenes/content.h"

#include <optional>
#include <vector>

// What the game asks of the device outside its own picture.
namespace platform {

/// Opens a web page in the system's browser. Anything but an http or https address is reported and refused.
void openUrl(std::string_view url);

/// Plays the file of that name from the content's "movies" folder after this frame: full screen on black, to its end,
/// while the game stands still. Without a screen it is over at once. One that cannot be played is reported and skipped.
void playMovie(std::string_view fileName);

/// What was asked for in this run. The desktop carries each out once; a test reads them all.
template <class Request>
class Requests {
public:
    void add(Request request) { all_.push_back(std::move(request)); }
    const std::vector<Request>& all() const { return all_; }
    std::optional<Request> takeNext() { return taken_ < all_.size() ? std::optional(all_[taken_++]) : std::nullopt; }

private:
    std::vector<Request> all_;
    std::size_t taken_ = 0;
};

Requests<std::string>& urlRequests();
Requests<ContentFile>& movieRequests();

} // namespace platform
