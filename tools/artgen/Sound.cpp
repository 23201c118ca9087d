/*
 * Holds a sound as float samples and writes it as a WAV file. Sums may pass full scale while
 * layers are added, and SaveWav clips what is left over, so Normalize belongs between the last Add
 * and SaveWav.
 */
#include "tools/artgen/Sound.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace artgen {

// At least one sample, so the modulo in Add cannot divide by zero.
Sound::Sound(double seconds) : samples_(size_t(std::max(1L, std::lround(seconds * kRate))), 0.0f) {}

void Sound::Add(long i, double v, bool wrap) {
    const long n = long(samples_.size());
    // The % of a negative number is negative in C++: with n 100, -30 becomes 70.
    if (wrap) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) samples_[size_t(i)] += float(v);
}

void Sound::Normalize(double peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by and stays as it is.
    if (loudest <= 0) return;
    const float k = float(peak / loudest);
    for (float& s : samples_) s *= k;
}

namespace {
void Put16(std::string& out, uint16_t v) {
    // Low byte first, as WAV needs, whatever the host's byte order.
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xFFFF));
    Put16(out, uint16_t(v >> 16));
}
}  // namespace

bool Sound::SaveWav(const std::string& path, std::string& error) const {
    const uint32_t dataBytes = uint32_t(samples_.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 44 header bytes less 8, plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);  // bytes per second
    Put16(out, 2);          // bytes per frame
    Put16(out, 16);         // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples_) {
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        Put16(out, uint16_t(int16_t(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = std::string("cannot open for writing: ") + std::strerror(errno);
        return false;
    }
    file.write(out.data(), std::streamsize(out.size()));
    file.close();
    // Closing flushes, so a late write error shows up here.
    if (!file) {
        error = "cannot finish writing";
        return false;
    }
    return true;
}

}  // namespace artgen
