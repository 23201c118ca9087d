/*
 * Writes a 44-byte wave header and then the samples of a sine, one after another.
 */
#include "support/Wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace engine_tests {

bool WriteWav(const std::string& path, double seconds, int rate, double hertz) {
    auto frames = uint32_t(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, so the host must be
    // little-endian like the format.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The file's size less the first 8 bytes: 8000 frames give 16036.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);  // bytes a second
    u16(2);                   // bytes a frame
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(i * 2 * std::numbers::pi * hertz / rate))));
    // A failed open or write leaves the stream failed, so one test at the end covers them.
    return bool(out);
}

}  // namespace engine_tests
