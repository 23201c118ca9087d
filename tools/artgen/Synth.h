#pragma once
// Simple synthesis on a Sound: additive tones, bells, plucked strings, filtered noise and formant voices.
// Times are in seconds, frequencies in Hz, amplitudes linear (1 = full scale). With wrap, anything that
// runs past the end comes back in at the start, so a loop joins without a seam.
#include <array>
#include <functional>

#include "engine/runtime/Random.h"
#include "tools/artgen/Sound.h"

namespace artgen {

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double Midi(double note);

// A second-order filter (RBJ cookbook forms); set it again at any sample to sweep it.
class Biquad {
public:
    void Lowpass(double freq, double q = 0.707);
    void Highpass(double freq, double q = 0.707);
    void Bandpass(double freq, double q);  // 0 dB at the centre
    double Process(double x);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Tone {
    double start = 0, length = 0.2;
    double freq = 440, freqEnd = 0;  // glides exponentially to freqEnd when it is set
    double amp = 0.3;
    double attack = 0.005, release = 0.05;  // linear ramps at the two ends
    double decay = 0;                       // exponential fall per second between them
    int harmonics = 1;                      // 1: a sine; more: a band-limited saw (or square with odd)
    bool odd = false;
    double tilt = 1;                        // harmonic k has amplitude 1 / k^tilt
    double vibrato = 0, vibratoRate = 5.5;  // depth in semitones, rate in Hz
};
void AddTone(Sound& s, const Tone& t, bool wrap = false);

// A struck bell or music box tine: a few inharmonic partials, the high ones dying first.
void AddBell(Sound& s, double start, double freq, double amp, double length, bool wrap = false);

// A plucked string (Karplus-Strong); brightness 0..1 softens the pluck.
void AddPluck(Sound& s, double start, double freq, double amp, double length, double brightness,
              engine::RandomSource& rng, bool wrap = false);

// Noise through a band-pass swept from freq to freqEnd.
struct Noise {
    double start = 0, length = 0.2;
    double freq = 1000, freqEnd = 0, q = 1;
    double amp = 0.3;
    double attack = 0.005, release = 0.05, decay = 0;
};
void AddNoise(Sound& s, const Noise& n, engine::RandomSource& rng, bool wrap = false);

// A voiced sound: a buzzing source at pitch(t) through three formant filters, t from 0 to 1.
struct Formants {
    std::array<double, 3> freq, q, gain;
};
struct Voice {
    double start = 0, length = 0.4;
    std::function<double(double)> pitch;     // Hz
    std::function<Formants(double)> shape;   // the vowel over time
    std::function<double(double)> envelope;  // 0..1
    double amp = 0.5;
    double breath = 0.1;  // share of noise in the source
};
void AddVoice(Sound& s, const Voice& v, engine::RandomSource& rng);

// Copies of the sound fed back in, delay seconds apart, each gain times the one before.
void AddEcho(Sound& s, double delay, double gain, int repeats, bool wrap);

}  // namespace artgen
