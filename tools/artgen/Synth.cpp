/*
 * Renders tones, bells, plucked strings, filtered noise and voices one sample at a time and mixes
 * each into the caller's Sound through its Add. Times in seconds become sample positions first,
 * and Envelope shapes the level of every source except the voice, which brings its own envelope.
 * Bells are built from tones, while noise and voices run through Biquad filters that are retuned
 * at each sample and keep their history within one call. The random source is the one state that
 * outlives a call, so changing the order or length of calls that share one changes every later
 * random sound.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr double kTau = 2 * M_PI;
constexpr double kRate = Sound::kRate;
constexpr double kTop = 0.45 * kRate;  // Hz; partials above this are left out

// Rounds to the nearest sample. Start and length are rounded separately, so a note keeps the same
// number of samples wherever it is placed.
long At(double seconds) {
    return std::lround(seconds * kRate);
}

// Attack and release ramps with an exponential fall between, at t seconds into a note.
double Envelope(double t, double length, double attack, double release, double decay) {
    double a = decay > 0 ? std::exp(-decay * t) : 1;
    // An attack of zero never reaches the division, because t starts at 0 and is not below it.
    if (t < attack) a *= t / attack;
    // With length 0.2 and release 0.05, t = 0.175 gives 0.025 / 0.05 = 0.5. The ramps multiply, so
    // a note shorter than attack plus release peaks below full level instead of jumping.
    if (t > length - release) a *= std::max(0.0, (length - t) / release);
    return a;
}

// Maps the full 32-bit range onto -1 to 1: 0 gives -1 and 4294967295 gives 4294967295 /
// 2147483647.5 - 1 = 1. Each call uses up one random number.
double Noise1(engine::RandomSource& rng) {
    return double(rng.NextU32()) / 2147483647.5 - 1;
}

}  // namespace

// Twelve notes double the frequency, so 81 gives 880 Hz. Fractional notes work as detuning.
double Midi(double note) {
    return 440 * std::pow(2.0, (note - 69) / 12);
}

// Dividing by a0 here lets Process do without it. The stored samples are left alone, so a filter
// can be retuned in mid-sound without a click from a reset. a0 must not be zero.
void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::Lowpass(double freq, double q) {
    // The clamp to kTop holds w at 0.9 pi or less, so a sweep that runs too high stays at a valid
    // setting with a positive alpha. q must be above zero.
    const double w = kTau * std::min(freq, kTop) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Highpass(double freq, double q) {
    const double w = kTau * std::min(freq, kTop) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // The three b values add up to zero, so a constant offset is removed completely.
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::Bandpass(double freq, double q) {
    const double w = kTau * std::min(freq, kTop) / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    // b0 and b2 cancel for a constant input, and at the centre frequency the gain is 1 whatever q
    // is.
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slots must be filled first, or both would end up holding the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void AddTone(Sound& s, const Tone& t, bool wrap) {
    const long first = At(t.start), count = At(t.length);
    // The glide is even in pitch, not in Hz: from 440 to 880 it is ln 2, and halfway through the
    // note the frequency is 440 * 1.414, about 622 Hz.
    const double glide = t.freqEnd > 0 ? std::log(t.freqEnd / t.freq) : 0;
    // Indexed by harmonic number, so slot 0 stays unused. Working the powers out once keeps pow
    // out of the sample loop.
    std::vector<double> weight(size_t(std::max(1, t.harmonics)) + 1, 0.0);
    for (int k = 1; k <= t.harmonics; k += t.odd ? 2 : 1) weight[size_t(k)] = 1 / std::pow(double(k), t.tilt);
    double phase = 0;  // cycles of the fundamental
    for (long i = 0; i < count; ++i) {
        const double time = double(i) / kRate, u = time / t.length;
        double f = t.freq * std::exp(glide * u);
        if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12 * std::sin(kTau * t.vibratoRate * time));
        // Adding up small steps keeps the wave continuous while glide and vibrato change f.
        // Computing f * time instead would make the phase jump.
        phase += f / kRate;
        double v = 0;
        // The limit is tested at every sample, so harmonics drop out as a glide rises past kTop
        // instead of folding back as false tones. The sum is not normalised: more harmonics make a
        // louder note for the same amp.
        for (int k = 1; k <= t.harmonics && k * f < kTop; k += t.odd ? 2 : 1)
            v += std::sin(kTau * k * phase) * weight[size_t(k)];
        s.Add(first + i, t.amp * v * Envelope(time, t.length, t.attack, t.release, t.decay), wrap);
    }
}

void AddBell(Sound& s, double start, double freq, double amp, double length, bool wrap) {
    const double ratio[] = {1, 2.0, 3.01, 4.2, 5.43};
    const double level[] = {1, 0.45, 0.22, 0.12, 0.06};
    for (int p = 0; p < 5; ++p) {
        Tone t;
        t.start = start;
        t.length = length;
        t.freq = freq * ratio[p];
        t.amp = amp * level[p];
        t.attack = 0.003;
        t.release = std::min(0.1, length / 3);
        // At the end of the note the first partial is down to e^-2.5, about 0.08, and the fifth to
        // e^-14.5. Dividing by length keeps that shape for short and long bells alike.
        t.decay = (2.5 + 3.0 * p) / length;
        if (t.freq < kTop) AddTone(s, t, wrap);
    }
}

void AddPluck(Sound& s, double start, double freq, double amp, double length, double brightness,
              engine::RandomSource& rng, bool wrap) {
    const long count = At(length), first = At(start);
    // The averaging filter adds half a sample of delay to each trip round the loop.
    const double period = kRate / freq - 0.5;
    // The first computed sample looks back one period and one sample more. With two spare samples,
    // the lowest index read, i - 1, is at least 1.
    const long seed = long(std::ceil(period)) + 2;
    // A very short or low note can need more seed than it has samples, so the buffer holds the
    // longer of the two.
    std::vector<double> out(size_t(std::max(count, seed)), 0.0);
    double soft = 0;
    for (long i = 0; i < seed; ++i) {
        // A one-pole low-pass over the noise: brightness 1 gives a factor of 1 and leaves the
        // noise raw, 0 gives 0.25 and dulls it.
        soft += (Noise1(rng) - soft) * (0.25 + 0.75 * brightness);
        out[size_t(i)] = soft;
    }
    // No offset in the pluck, or the string would carry it for its whole ring.
    double mean = 0;
    for (long i = 0; i < seed; ++i) mean += out[size_t(i)] / double(seed);
    for (long i = 0; i < seed; ++i) out[size_t(i)] -= mean;
    // The loss applies once per trip round the loop. At 440 Hz there are 528 trips in 1.2 s, and
    // together they multiply to 0.5.
    const double loss = std::pow(0.5, 1.0 / (freq * 1.2));  // about -6 dB per 1.2 s at any pitch
    for (long n = seed; n < count; ++n) {
        // The period is rarely a whole number, so a and b are read between samples; rounding it
        // would put high notes out of tune. b lies one sample further back than a, and their
        // average darkens the string as it rings. The period must be at least 1, so that i + 1 is
        // already computed.
        const double d = double(n) - period;
        const long i = long(std::floor(d));
        const double f = d - double(i);
        const double a = out[size_t(i)] * (1 - f) + out[size_t(i + 1)] * f;
        const double b = out[size_t(i - 1)] * (1 - f) + out[size_t(i)] * f;
        out[size_t(n)] = loss * 0.5 * (a + b);
    }
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // No decay is passed, since the string loop already fades by itself.
        s.Add(first + i, amp * out[size_t(i)] * Envelope(t, length, 0.002, std::min(0.08, length / 4), 0),
              wrap);
    }
}

void AddNoise(Sound& s, const Noise& n, engine::RandomSource& rng, bool wrap) {
    const long first = At(n.start), count = At(n.length);
    const double glide = n.freqEnd > 0 ? std::log(n.freqEnd / n.freq) : 0;
    Biquad filter;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // Retuned at each sample, so the sweep has no steps. The filter's history carries over.
        filter.Bandpass(n.freq * std::exp(glide * t / n.length), n.q);
        const double v = filter.Process(Noise1(rng));
        s.Add(first + i, n.amp * v * Envelope(t, n.length, n.attack, n.release, n.decay), wrap);
    }
}

void AddVoice(Sound& s, const Voice& v, engine::RandomSource& rng) {
    const long first = At(v.start), count = At(v.length);
    std::array<Biquad, 3> filters;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        // Runs from 0 to just under 1. The pitch, shape and envelope functions are called with it
        // at each sample and must all be set, as calling an empty std::function throws.
        const double u = double(i) / double(count);
        const double f = v.pitch(u);
        phase += f / kRate;
        // A band-limited buzz (glottal-like: falling harmonics) plus breath.
        double buzz = 0;
        // Stops at 40 harmonics or at kTop, whichever comes first: a 100 Hz voice has nothing
        // above 4000 Hz.
        for (int k = 1; k <= 40 && k * f < kTop; ++k) buzz += std::sin(kTau * k * phase) / k;
        const double source = (1 - v.breath) * buzz + v.breath * 2 * Noise1(rng);
        const Formants shape = v.shape(u);
        double out = 0;
        for (int k = 0; k < 3; ++k) {
            // The three filters run side by side on the same source and their outputs are summed,
            // so each adds its own peak to the vowel.
            filters[size_t(k)].Bandpass(shape.freq[size_t(k)], shape.q[size_t(k)]);
            out += shape.gain[size_t(k)] * filters[size_t(k)].Process(source);
        }
        s.Add(first + i, v.amp * out * v.envelope(u));
    }
}

void AddEcho(Sound& s, double delay, double gain, int repeats, bool wrap) {
    // The echoes are taken from this copy. Reading s while adding to it would echo the echoes as
    // well.
    const std::vector<float> dry = [&] {
        std::vector<float> d(size_t(s.size()));
        for (int i = 0; i < s.size(); ++i) d[size_t(i)] = s[i];
        return d;
    }();
    double g = gain;
    for (int r = 1; r <= repeats; ++r, g *= gain) {
        // Worked out from the full delay each time, so rounding errors do not pile up over the
        // repeats. A gain of 0.5 with three repeats gives levels of 0.5, 0.25 and 0.125.
        const long shift = At(delay * r);
        for (int i = 0; i < s.size(); ++i) s.Add(long(i) + shift, g * dry[size_t(i)], wrap);
    }
}

}  // namespace artgen
