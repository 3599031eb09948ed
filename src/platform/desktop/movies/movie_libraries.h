#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace platform {

/// The functions of the movie libraries, looked up when the first movie is played. Linking them would bring in over a
/// hundred more libraries at every launch, which takes a third of the time to the first frame.
class MovieLibraries {
    MovieLibraries() = default;
    friend const MovieLibraries& av();

    static std::vector<void*> open();
    void* find(const char* function) const;

    /// Never closed.
    std::vector<void*> libraries_ = open();

public:
#define FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(find(#name))
    FUNCTION(av_channel_layout_default);
    FUNCTION(av_find_best_stream);
    FUNCTION(av_find_input_format);
    FUNCTION(av_frame_alloc);
    FUNCTION(av_frame_free);
    FUNCTION(av_frame_unref);
    FUNCTION(av_log_set_level);
    FUNCTION(av_packet_alloc);
    FUNCTION(av_packet_free);
    FUNCTION(av_packet_unref);
    FUNCTION(av_read_frame);
    FUNCTION(av_strerror);
    FUNCTION(avcodec_alloc_context3);
    FUNCTION(avcodec_free_context);
    FUNCTION(avcodec_open2);
    FUNCTION(avcodec_parameters_to_context);
    FUNCTION(avcodec_receive_frame);
    FUNCTION(avcodec_send_packet);
    FUNCTION(avformat_close_input);
    FUNCTION(avformat_find_stream_info);
    FUNCTION(avformat_open_input);
    FUNCTION(swr_alloc);
    FUNCTION(swr_convert_frame);
    FUNCTION(swr_free);
    FUNCTION(sws_freeContext);
    FUNCTION(sws_getCachedContext);
    FUNCTION(sws_getCoefficients);
    FUNCTION(sws_scale);
    FUNCTION(sws_setColorspaceDetails);
#undef FUNCTION
};

/// Throws `MovieError` when the libraries cannot be loaded.
const MovieLibraries& av();

} // namespace platform
