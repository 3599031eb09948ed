/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples as they lie in memory.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace casebook::test {

/// The bytes of a WAV file with one channel of floating-point samples.
inline std::string wavFile(std::span<const float> samples, std::uint32_t rate) {
    const auto bytes = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    const auto size = static_cast<std::uint32_t>(samples.size_bytes());
    constexpr std::uint16_t floatEncoding = 3, channels = 1, frameSize = 4, bits = 32;
    // The RIFF size leaves out its own first 8 bytes, so the header adds 44 - 8 = 36: ten samples
    // give 40 + 36 = 76.
    return "RIFF" + bytes(size + 36) + "WAVEfmt " + bytes(16) + bytes(floatEncoding) + bytes(channels) + bytes(rate) +
           bytes(rate * frameSize) + bytes(frameSize) + bytes(bits) + "data" + bytes(size) +
           std::string(reinterpret_cast<const char*>(samples.data()), size);
}

} // namespace casebook::test
