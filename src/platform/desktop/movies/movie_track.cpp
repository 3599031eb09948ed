/*
 * Opens an MP4 file with FFmpeg, picks the best stream of the wanted type and decodes it one frame
 * per call. The constructor prepares the file and the decoder; after that `nextFrame` pulls from
 * the decoder and has `feedDecoder` read another packet whenever it runs dry. One packet and one
 * frame are reused throughout. Failed calls become a `MovieError` in `checkMovieCall`.
 */
#include "platform/desktop/movies/movie_track.h"

#include "platform/desktop/movies/movie_libraries.h"

namespace platform {

int checkMovieCall(int result) {
    if (result < 0) {
        char message[AV_ERROR_MAX_STRING_SIZE];
        av().av_strerror(result, message, sizeof message);
        throw MovieError(message);
    }
    return result;
}

void MovieTrack::Free::operator()(AVFormatContext* file) const {
    av().avformat_close_input(&file);
}

void MovieTrack::Free::operator()(AVCodecContext* decoder) const {
    av().avcodec_free_context(&decoder);
}

void MovieTrack::Free::operator()(AVPacket* packet) const {
    av().av_packet_free(&packet);
}

void MovieTrack::Free::operator()(AVFrame* frame) const {
    av().av_frame_free(&frame);
}

MovieTrack::MovieTrack(const std::filesystem::path& file, AVMediaType type)
    : packet_(av().av_packet_alloc()), frame_(av().av_frame_alloc()) {
    av().av_log_set_level(AV_LOG_QUIET);

    // With protocol and format named, neither the file's name nor its contents can send the library elsewhere.
    AVFormatContext* opened = nullptr;
    const std::string address = "file:" + file.string();
    checkMovieCall(av().avformat_open_input(&opened, address.c_str(), av().av_find_input_format("mp4"), nullptr));
    // Owned from here on, so a throw further down closes the file. When opening fails, FFmpeg
    // frees the context itself.
    file_.reset(opened);
    checkMovieCall(av().avformat_find_stream_info(opened, nullptr));

    const AVCodec* codec = nullptr;
    stream_ = av().av_find_best_stream(opened, type, -1, -1, &codec, 0);
    // A missing stream is no error: the decoder stays null and `nextFrame` returns null at once.
    // `frameEnd` must not be called then, since the stream index is negative.
    if (stream_ != AVERROR_STREAM_NOT_FOUND) {
        checkMovieCall(stream_);
        decoder_.reset(av().avcodec_alloc_context3(codec));
        checkMovieCall(av().avcodec_parameters_to_context(decoder_.get(), opened->streams[stream_]->codecpar));
        checkMovieCall(av().avcodec_open2(decoder_.get(), codec, nullptr));
    }
}

const AVFrame* MovieTrack::nextFrame() {
    if (!exists()) {
        return nullptr;
    }
    int result = 0;
    // One packet may give no frame or several, so the decoder is fed only when it asks.
    while ((result = av().avcodec_receive_frame(decoder_.get(), frame_.get())) == AVERROR(EAGAIN)) {
        feedDecoder();
    }
    if (result == AVERROR_EOF) {
        return nullptr;
    }
    checkMovieCall(result);
    return frame_.get();
}

double MovieTrack::frameEnd() const {
    const AVStream& stream = *file_->streams[stream_];
    // An unknown time counts as 0. With a time base of 1/30000, a start of 0, a timestamp of 30030
    // and a duration of 1001, the frame ends at 31031 / 30000, about 1.034 seconds.
    const auto ticks = [](std::int64_t time) { return time == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(time); };
    const double start = ticks(frame_->best_effort_timestamp) - ticks(stream.start_time);
    return (start + ticks(frame_->pkt_duration)) * av_q2d(stream.time_base);
}

void MovieTrack::feedDecoder() {
    int result = 0;
    do {
        av().av_packet_unref(packet_.get());
        result = av().av_read_frame(file_.get(), packet_.get());
    } while (result >= 0 && packet_->stream_index != stream_);

    // At the end of the file a null packet makes the decoder hand out the frames it still holds,
    // and then report the end to `nextFrame`.
    const bool atEnd = result == AVERROR_EOF;
    checkMovieCall(atEnd ? 0 : result);
    checkMovieCall(av().avcodec_send_packet(decoder_.get(), atEnd ? nullptr : packet_.get()));
}

} // namespace platform
