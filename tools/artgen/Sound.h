#pragma once
// A mono sound at 22,050 Hz in floats (-1..1), written as 16-bit PCM WAV.
#include <string>
#include <vector>

namespace artgen {

class Sound {
public:
    static constexpr int kRate = 22050;  // samples per second

    explicit Sound(double seconds);

    int size() const { return int(samples_.size()); }
    double seconds() const { return double(samples_.size()) / kRate; }
    float& operator[](int i) { return samples_[size_t(i)]; }
    float operator[](int i) const { return samples_[size_t(i)]; }
    // Adds v at sample i; outside the sound it is dropped, or with wrap folded back in (seamless loops).
    void Add(long i, double v, bool wrap = false);

    // Scales so the loudest sample has magnitude peak.
    void Normalize(double peak);
    bool SaveWav(const std::string& path, std::string& error) const;

private:
    std::vector<float> samples_;
};

}  // namespace artgen
