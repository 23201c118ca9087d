/*
 * Synthesises 19 numbered effects and four looping pieces of music, and hands each to Output as a
 * WAV. Effect functions size a Sound, mix tones, bells, noise or a voice into it at times in
 * seconds, and return it. Music goes through Piece, which turns beats into seconds and mixes with
 * wrap on, so tails past the end land at the start of the loop. Levels inside a function set the
 * balance between its layers; the final loudness comes from Normalize just before writing. Random
 * draws follow call order, so reordering calls changes the noise.
 */
#include "tools/artgen/SoundArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/Output.h"
#include "tools/artgen/Synth.h"

namespace artgen {

namespace {

constexpr double kEffectPeak = 0.8;  // of full scale; music sits lower, under the effects
constexpr double kMusicPeak = 0.6;

// Fills in the basics and leaves the other members at Tone's defaults; callers adjust the returned
// tone before adding it.
Tone Sine(double start, double length, double freq, double amp, double decay = 0) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = freq;
    t.amp = amp;
    t.decay = decay;
    return t;
}

// Effects.

Sound MapTap(engine::RandomSource& rng) {
    Sound s(0.12);
    Tone pop = Sine(0, 0.1, 720, 0.8, 30);
    pop.freqEnd = 260;
    pop.attack = 0.002;
    AddTone(s, pop);
    // The noise settings are positional, starting with the start time and length, so a change to
    // the order of that struct's members would silently change these sounds.
    AddNoise(s, {0, 0.015, 2500, 0, 0.8, 0.2, 0.001, 0.01, 0}, rng);
    return s;
}

Sound Collected() {
    Sound s(0.8);
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    // Each bell starts 0.05 s later and is given 0.05 s less, so all four run out together at 0.75
    // s, inside the 0.8 s buffer.
    for (int i = 0; i < 4; ++i) AddBell(s, 0.05 * i, Midi(notes[i]), 0.35, 0.75 - 0.05 * i);
    return s;
}

Sound ContainerOpened(engine::RandomSource& rng) {
    Sound s(0.7);
    // A creak: a slow, uneven train of clicks through a wooden body resonance.
    Tone creak;
    creak.length = 0.45;
    creak.freq = 70;
    creak.freqEnd = 120;
    creak.amp = 0.5;
    creak.harmonics = 40;
    creak.tilt = 0.3;
    creak.attack = 0.03;
    creak.release = 0.1;
    creak.vibrato = 2;
    creak.vibratoRate = 9;
    // The creak is built in its own buffer so that the filter works on it alone; the noise added
    // to s later stays unfiltered.
    Sound raw(0.45);
    AddTone(raw, creak);
    Biquad body;
    body.Bandpass(900, 3);
    // The filter is fed one sample at a time in playing order, because its output depends on the
    // samples before.
    for (int i = 0; i < raw.size(); ++i) s.Add(i, body.Process(raw[i]));
    // Starts at 0.25 s, under the end of the creak, and runs to 0.7 s, the full length of the
    // buffer.
    AddNoise(s, {0.25, 0.45, 400, 2200, 1.2, 0.5, 0.15, 0.2, 0}, rng);
    return s;
}

Sound Win() {
    Sound s(1.4);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        // The first three notes are short steps 0.11 s apart; the fourth is held from 0.33 to 1.33
        // s, with a longer release and vibrato.
        Tone t = Sine(0.11 * i, i == 3 ? 1.0 : 0.2, Midi(notes[i]), 0.3);
        t.harmonics = 8;
        t.tilt = 1.6;
        t.release = i == 3 ? 0.5 : 0.06;
        t.vibrato = i == 3 ? 0.12 : 0;
        AddTone(s, t);
        // Doubles the note an octave (12 semitones) higher.
        AddBell(s, 0.11 * i, Midi(notes[i] + 12), 0.12, 0.5);
    }
    for (double n : {60.0, 64.0, 67.0}) {
        // The chord comes in at 0.33 s with the held fourth note and ends at 1.38 s, just inside
        // the 1.4 s buffer.
        Tone pad = Sine(0.33, 1.05, Midi(n), 0.12);
        pad.harmonics = 6;
        pad.tilt = 1.8;
        pad.attack = 0.05;
        pad.release = 0.5;
        AddTone(s, pad);
    }
    return s;
}

Sound SoftClick(engine::RandomSource& rng) {
    Sound s(0.06);
    AddTone(s, Sine(0, 0.05, 1100, 0.5, 80));
    AddNoise(s, {0, 0.01, 3000, 0, 1, 0.2, 0.001, 0.008, 0}, rng);
    return s;
}

Sound WheelSpin(engine::RandomSource& rng) {
    Sound s(1.4);
    // Ticks come fast, then slow as the wheel loses speed.
    double t = 0, gap = 0.045;
    // Each gap is 7% longer than the last: 0.045, 0.048, 0.052 s and so on, which gives 17 ticks,
    // the last at about 1.25 s. Stopping at 1.3 leaves room for a whole tick.
    while (t < 1.3) {
        AddNoise(s, {t, 0.012, 3500, 0, 2, 0.5, 0.0005, 0.008, 0}, rng);
        AddTone(s, Sine(t, 0.02, 1800, 0.25, 150));
        t += gap;
        gap *= 1.07;
    }
    return s;
}

Sound Button(engine::RandomSource& rng) {
    Sound s(0.07);
    AddTone(s, Sine(0, 0.04, 1500, 0.4, 90));
    // Enters 12 ms after the first tone and higher, so the click seems to flick upwards; it ends
    // at 0.062 s of 0.07.
    AddTone(s, Sine(0.012, 0.05, 2200, 0.3, 90));
    AddNoise(s, {0, 0.008, 4000, 0, 1.5, 0.15, 0.0005, 0.006, 0}, rng);
    return s;
}

Sound TrainHorn() {
    Sound s(1.0);
    // Each row is start, length and shift in semitones. The first blast plays 67 and 71, the
    // second 64 and 68 after a gap of 0.06 s, ending at 0.97 s.
    const double blasts[2][3] = {{0.0, 0.36, 0}, {0.42, 0.55, -3}};
    for (const auto& b : blasts) {
        for (double n : {67.0, 71.0}) {  // a major third, dropped for the second blast
            Tone t = Sine(b[0], b[1], Midi(n + b[2]), 0.2);
            t.harmonics = 24;
            t.tilt = 1.2;
            t.attack = 0.04;
            t.release = 0.1;
            t.vibrato = 0.05;
            AddTone(s, t);
        }
    }
    return s;
}

Sound GiftSparkle(engine::RandomSource& rng) {
    Sound s(1.0);
    const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100};  // a pentatonic run upwards
    // The random delay is at most 0.03 s, less than the 0.055 s between notes, so the run keeps
    // its order while sounding less mechanical.
    for (int i = 0; i < 8; ++i) AddBell(s, 0.055 * i + 0.01 * rng.Range(0, 3), Midi(scale[i]), 0.22, 0.45);
    AddNoise(s, {0, 0.8, 6000, 8000, 2, 0.08, 0.05, 0.4, 0}, rng);
    return s;
}

Sound Burst(engine::RandomSource& rng) {
    Sound s(0.45);
    // Lasts until 0.28 s while the pop starts at 0.26, so the two overlap and no gap is heard
    // between them.
    AddNoise(s, {0, 0.28, 500, 3000, 1.5, 0.6, 0.15, 0.05, 0}, rng);
    Tone pop = Sine(0.26, 0.15, 600, 0.9, 25);
    pop.freqEnd = 180;
    pop.attack = 0.002;
    AddTone(s, pop);
    AddNoise(s, {0.26, 0.05, 1800, 0, 1, 0.4, 0.001, 0.03, 0}, rng);
    return s;
}

// One soft note; Effects calls it once for each of four pitches, which become separate files.
Sound SoftTone(double note) {
    Sound s(0.45);
    Tone t = Sine(0, 0.42, Midi(note), 0.4, 5);
    t.harmonics = 3;
    t.tilt = 2.5;
    t.attack = 0.02;
    t.release = 0.15;
    AddTone(s, t);
    return s;
}

Sound EventLost() {
    Sound s(1.6);
    const double notes[] = {67, 66, 65};
    // Three notes step down by a semitone every 0.3 s, each cut at 0.28 s to leave a small breath
    // before the next.
    for (int i = 0; i < 3; ++i) {
        Tone t = Sine(0.3 * i, 0.28, Midi(notes[i]), 0.3, 3);
        t.harmonics = 10;
        t.tilt = 1.4;
        t.attack = 0.02;
        t.release = 0.08;
        AddTone(s, t);
    }
    // Continues the descent on 64, held from 0.9 to 1.55 s with a wide, slow vibrato for the
    // drooping end.
    Tone last = Sine(0.9, 0.65, Midi(64), 0.3, 1.5);
    last.harmonics = 10;
    last.tilt = 1.4;
    last.attack = 0.02;
    last.release = 0.3;
    last.vibrato = 0.35;
    last.vibratoRate = 5;
    AddTone(s, last);
    return s;
}

Sound LightTick(engine::RandomSource& rng) {
    Sound s(0.03);
    AddTone(s, Sine(0, 0.025, 2900, 0.3, 200));
    AddNoise(s, {0, 0.006, 6000, 0, 2, 0.1, 0.0005, 0.004, 0}, rng);
    return s;
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
// Eases from 0 to 1 with a flat slope at both ends: 0.25 gives 0.156 and 0.5 gives 0.5. It doesn't
// clamp, so t has to be within 0..1.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}
// Vowels differ in their three resonance frequencies alone; sharpness and gain are the same for
// all made here.
Formants Vowel(double f1, double f2, double f3) {
    return {{f1, f2, f3}, {5, 8, 10}, {1.0, 0.7, 0.3}};
}
// Mixes each resonance with its counterpart by index, so the frequencies slide from one vowel to
// the next instead of the two sounds being cross-faded.
Formants Blend(const Formants& a, const Formants& b, double t) {
    Formants out;
    for (size_t k = 0; k < 3; ++k) {
        out.freq[k] = Lerp(a.freq[k], b.freq[k], t);
        out.q[k] = Lerp(a.q[k], b.q[k], t);
        out.gain[k] = Lerp(a.gain[k], b.gain[k], t);
    }
    return out;
}

Sound Mew(engine::RandomSource& rng) {
    Sound s(0.6);
    Voice v;
    v.length = 0.55;
    // "mi-a-ow": rising then falling pitch, the vowel opening and then rounding.
    v.pitch = [](double u) {
        // u runs from 0 to 1 over the voice. Both halves meet at 880 where u is 0.35, so the pitch
        // has no jump; change the peak in both places.
        return u < 0.35 ? Lerp(620, 880, Smooth(u / 0.35)) : Lerp(880, 520, Smooth((u - 0.35) / 0.65));
    };
    v.shape = [](double u) {
        const Formants i = Vowel(400, 2400, 3300), a = Vowel(900, 1500, 3000), o = Vowel(600, 1000, 2700);
        // The vowel reaches its most open point at 0.4, slightly after the pitch peak, and both
        // branches give a there.
        return u < 0.4 ? Blend(i, a, Smooth(u / 0.4)) : Blend(a, o, Smooth((u - 0.4) / 0.6));
    };
    // Rises over the first 12% and falls over the last 30%: at u 0.85 it is 0.5. Being 0 at both
    // ends avoids clicks.
    v.envelope = [](double u) { return std::min(1.0, u / 0.12) * std::min(1.0, (1 - u) / 0.3); };
    v.amp = 0.5;
    v.breath = 0.08;
    AddVoice(s, v, rng);
    return s;
}

Sound Quack(engine::RandomSource& rng) {
    Sound s(0.32);
    Voice v;
    v.length = 0.28;
    v.pitch = [](double u) { return Lerp(260, 200, u); };
    // Nasal and buzzy: a narrow high first formant.
    v.shape = [](double u) {
        return Formants{{Lerp(1100, 900, u), 1700, 2700}, {9, 9, 10}, {1.0, 0.8, 0.5}};
    };
    // Quick attack, then a long fall that keeps 0.62 of the level half-way. u must not pass 1, as
    // pow of a negative base with this exponent is NaN.
    v.envelope = [](double u) { return std::min(1.0, u / 0.06) * std::pow(1 - u, 0.7); };
    v.amp = 0.7;
    v.breath = 0.15;
    AddVoice(s, v, rng);
    return s;
}

Sound Woof(engine::RandomSource& rng) {
    Sound s(0.36);
    Voice v;
    v.length = 0.32;
    // A fast rise to 240 in the first fifth, then a long fall; the branches meet at 240.
    v.pitch = [](double u) { return u < 0.2 ? Lerp(160, 240, u / 0.2) : Lerp(240, 130, (u - 0.2) / 0.8); };
    v.shape = [](double u) {
        const Formants w = Vowel(350, 800, 2400), o = Vowel(650, 1150, 2600), f = Vowel(400, 850, 2400);
        return u < 0.25 ? Blend(w, o, Smooth(u / 0.25)) : Blend(o, f, Smooth((u - 0.25) / 0.75));
    };
    // The exponent above 1 makes it die away faster than the quack: 0.44 is left half-way.
    v.envelope = [](double u) { return std::min(1.0, u / 0.08) * std::pow(1 - u, 1.2); };
    v.amp = 0.8;
    v.breath = 0.3;
    AddVoice(s, v, rng);
    return s;
}

void Effects(Output& out) {
    // One generator with a fixed seed serves all effects in turn, so the same code gives the same
    // files. Adding or moving a call that uses it changes the noise in the effects after it.
    engine::RandomSource rng(7);
    std::vector<Sound> sfx;
    sfx.push_back(MapTap(rng));                                                  // 0
    sfx.push_back(Collected());                                                  // 1
    sfx.push_back(ContainerOpened(rng));                                         // 2
    sfx.push_back(Win());                                                        // 3
    sfx.push_back(SoftClick(rng));                                               // 4
    sfx.push_back(WheelSpin(rng));                                               // 5
    sfx.push_back(Button(rng));                                                  // 6
    sfx.push_back(TrainHorn());                                                  // 7
    sfx.push_back(GiftSparkle(rng));                                             // 8
    sfx.push_back(Burst(rng));                                                   // 9
    for (double note : {72.0, 76.0, 79.0, 84.0}) sfx.push_back(SoftTone(note));  // 10-13
    sfx.push_back(EventLost());                                                  // 14
    sfx.push_back(LightTick(rng));                                               // 15
    sfx.push_back(Mew(rng));                                                     // 16
    sfx.push_back(Quack(rng));                                                   // 17
    sfx.push_back(Woof(rng));                                                    // 18
    // The position in sfx is both the number in the file name and what picks the level below, so
    // inserting a sound shifts both; append new ones at the end.
    for (size_t i = 0; i < sfx.size(); ++i) {
        // Clicks, ticks and spare tones sit lower; the long sustained sad tune too.
        const bool quiet = i == 4 || i == 6 || i == 15 || (i >= 10 && i <= 13);
        sfx[i].Normalize(quiet ? 0.5 : i == 14 ? 0.65 : kEffectPeak);
        out.Wav("Audio/Sfx/sfx" + std::to_string(i) + ".wav", sfx[i]);
    }
}

// Music: each piece is a whole number of bars, rendered round a loop so its ends meet.

struct Note {
    // Start counted in beats from the beginning of the piece, length in beats, and MIDI note
    // number.
    double beat, beats, midi;
};

// One piece of music being mixed into a single loop-length buffer. Each voice adds to what is
// there, so voices may be added in any musical order, and anything that rings past the end is
// folded back to the start. Pluck, Shaker and Tek share rng_, so the order of those calls affects
// the result.
class Piece {
public:
    // 100 bpm and 16 beats give 0.6 s per beat and a 9.6 s loop. The seed comes from the tempo
    // (here 10000), so a piece renders the same each time. beatsLong has to match the bars
    // written, or the loop would fold notes onto each other or leave a gap.
    Piece(double bpm, int beatsLong)
        : beat_(60 / bpm), sound_(beatsLong * 60 / bpm), rng_(uint64_t(bpm * 100)) {}

    double Time(double beat) const { return beat * beat_; }
    Sound& sound() { return sound_; }

    void Pad(double at, double beats, std::initializer_list<double> chord, double amp) {
        for (double n : chord) {
            Tone t;
            t.start = Time(at);
            // Rings 0.4 s past its beats, so each chord overlaps the next, and the last one
            // overlaps the first round the loop.
            t.length = Time(beats) + 0.4;
            t.freq = Midi(n);
            t.amp = amp;
            t.attack = 0.25;
            t.release = 0.6;
            t.harmonics = 5;
            t.tilt = 2.2;
            t.vibrato = 0.04;
            t.vibratoRate = 4.5;
            AddTone(sound_, t, true);
        }
    }
    // Ends exactly on its beats, unlike the pad, so low notes don't blur together.
    void Bass(double at, double beats, double midi, double amp) {
        Tone t;
        t.start = Time(at);
        t.length = Time(beats);
        t.freq = Midi(midi);
        t.amp = amp;
        t.attack = 0.01;
        t.release = 0.08;
        t.decay = 2.5;
        t.harmonics = 8;
        t.tilt = 1.3;
        AddTone(sound_, t, true);
    }
    void Bell(const Note& n, double amp) {
        // The extra 0.5 s lets the bell ring over the following notes.
        AddBell(sound_, Time(n.beat), Midi(n.midi), amp, Time(n.beats) + 0.5, true);
    }
    void Pluck(const Note& n, double amp, double brightness) {
        AddPluck(sound_, Time(n.beat), Midi(n.midi), amp, Time(n.beats) + 0.6, brightness, rng_, true);
    }
    void Flute(const Note& n, double amp) {
        Tone t;
        t.start = Time(n.beat);
        // Overlaps the next note by 0.05 s for a smooth, joined line.
        t.length = Time(n.beats) + 0.05;
        t.freq = Midi(n.midi);
        t.amp = amp;
        t.attack = 0.06;
        t.release = 0.12;
        t.harmonics = 3;
        t.tilt = 2.5;
        t.vibrato = 0.12;
        t.vibratoRate = 5;
        AddTone(sound_, t, true);
    }
    // A drum made from a tone alone: the pitch falls from 150 to 60 Hz in 0.2 s while the level
    // decays quickly.
    void Kick(double at, double amp) {
        Tone t;
        t.start = Time(at);
        t.length = 0.2;
        t.freq = 150;
        t.freqEnd = 60;
        t.amp = amp;
        t.attack = 0.002;
        t.decay = 14;
        AddTone(sound_, t, true);
    }
    void Shaker(double at, double amp) {
        AddNoise(sound_, {Time(at), 0.05, 7000, 0, 1.2, amp, 0.004, 0.03, 30}, rng_, true);
    }
    void Tek(double at, double amp) {
        AddNoise(sound_, {Time(at), 0.06, 2500, 0, 2, amp, 0.001, 0.04, 40}, rng_, true);
        // A short pitched knock at half the noise's level gives the hit some body.
        Tone t;
        t.start = Time(at);
        t.length = 0.05;
        t.freq = 420;
        t.amp = amp * 0.5;
        t.decay = 60;
        AddTone(sound_, t, true);
    }

private:
    double beat_;  // seconds per beat
    Sound sound_;
    engine::RandomSource rng_;
};

// C major, bright and bouncy: C Am F G.
Sound Map1() {
    Piece p(100, 16);
    const double chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62}};
    const double roots[4] = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        // Bars are four beats, so bar * 4 is the bar's first beat, and four bars fill the 16 beats
        // of the piece.
        p.Pad(bar * 4, 4, {chords[bar][0], chords[bar][1], chords[bar][2]}, 0.05);
        p.Bass(bar * 4, 1.5, roots[bar], 0.14);
        p.Bass(bar * 4 + 2, 1, roots[bar], 0.11);
        // Seven semitones up is the fifth, which leads into the next bar's root.
        p.Bass(bar * 4 + 3, 1, roots[bar] + 7, 0.09);
        for (int b = 0; b < 4; ++b) {
            // The kick falls on the first and third beats, the shaker half-way between all beats.
            if (b % 2 == 0) p.Kick(bar * 4 + b, 0.1);
            p.Shaker(bar * 4 + b + 0.5, 0.12);
        }
    }
    const Note melody[] = {{0, 1, 76},     {1, 0.5, 79},    {1.5, 0.5, 76}, {2, 1, 72},      {3, 0.5, 74},
                           {3.5, 0.5, 76}, {4, 0.5, 76},    {4.5, 1, 81},   {5.5, 0.5, 79},  {6, 1.5, 76},
                           {7.5, 0.5, 72}, {8, 1, 77},      {9, 0.5, 81},   {9.5, 0.5, 79},  {10, 1, 77},
                           {11, 0.5, 76},  {11.5, 0.5, 77}, {12, 1.5, 79},  {13.5, 0.5, 74}, {14, 1, 71},
                           {15, 1, 74}};
    for (const Note& n : melody) p.Bell(n, 0.16);
    // Doubles the bell melody an octave lower with a plucked string.
    for (const Note& n : melody) p.Pluck({n.beat, n.beats, n.midi - 12}, 0.12, 0.6);
    // sound() returns a reference, so without the move the whole buffer would be copied; p is
    // finished with after this.
    return std::move(p.sound());
}

// D harmonic minor, a desert lilt: Dm Gm A Dm over a drone, plucked melody and hand drum.
Sound Map2() {
    Piece p(96, 16);
    const double chords[4][3] = {{62, 65, 69}, {62, 67, 70}, {61, 64, 69}, {62, 65, 69}};
    for (int bar = 0; bar < 4; ++bar) {
        p.Pad(bar * 4, 4, {chords[bar][0], chords[bar][1], chords[bar][2]}, 0.035);
        p.Kick(bar * 4, 0.14);
        p.Kick(bar * 4 + 2.5, 0.1);
        for (double b : {1.0, 1.5, 3.0, 3.5}) p.Tek(bar * 4 + b, 0.2);
    }
    // The drone lasts the whole piece: at 96 bpm that is 10 s plus the pad's 0.4 s, so its tail
    // covers its own start at the loop point.
    p.Pad(0, 16, {50, 57}, 0.035);
    const Note melody[] = {{0, 0.5, 74},   {0.5, 0.5, 76},  {1, 1, 77},   {2, 0.5, 76},   {2.5, 0.5, 74},
                           {3, 1, 73},     {4, 1, 79},      {5, 0.5, 77}, {5.5, 0.5, 76}, {6, 0.5, 77},
                           {6.5, 0.5, 79}, {7, 1, 81},      {8, 0.5, 82}, {8.5, 0.5, 81}, {9, 0.5, 79},
                           {9.5, 0.5, 77}, {10, 1, 76},     {11, 1, 73},  {12, 1.5, 74},  {13.5, 0.5, 76},
                           {14, 0.5, 77},  {14.5, 0.5, 76}, {15, 1, 74}};
    for (const Note& n : melody) p.Pluck(n, 0.55, 0.5);
    // The flute joins on notes of a beat or more, an octave down, leaving the quick ones to the
    // pluck.
    for (const Note& n : melody)
        if (n.beats >= 1) p.Flute({n.beat, n.beats, n.midi - 12}, 0.06);
    // The echo comes after all voices so that it repeats the full mix, 0.75 beats or about 0.47 s
    // later; with wrap its late repeats land at the loop's start.
    AddEcho(p.sound(), p.Time(0.75), 0.3, 2, true);
    return std::move(p.sound());
}

// A minor waltz, spooky but playful: music box over oom-pah-pah.
Sound Map3() {
    // Eight bars of three beats make the 24, so bars start at bar * 3 here.
    Piece p(144, 24);
    const double roots[8] = {45, 40, 45, 40, 38, 45, 40, 45};
    const double chords[8][3] = {{60, 64, 69}, {59, 64, 68}, {60, 64, 69}, {59, 64, 68},
                                 {62, 65, 69}, {60, 64, 69}, {59, 64, 68}, {60, 64, 69}};
    for (int bar = 0; bar < 8; ++bar) {
        p.Bass(bar * 3, 1, roots[bar], 0.15);
        // Bass on the first beat, chord on the other two. The 3.0 keeps the beat a double, since
        // an int there would be a narrowing error in the braces.
        for (int b = 1; b < 3; ++b)
            for (double n : chords[bar]) p.Pluck({bar * 3.0 + b, 0.5, n - 12}, 0.09, 0.4);
    }
    const Note melody[] = {{0, 1, 69},  {1, 1, 72},  {2, 1, 76},  {3, 1.5, 75}, {4.5, 0.5, 76}, {5, 1, 71},
                           {6, 1, 72},  {7, 1, 76},  {8, 1, 81},  {9, 2, 80},   {11, 1, 76},    {12, 1, 77},
                           {13, 1, 81}, {14, 1, 77}, {15, 1, 76}, {16, 1, 72},  {17, 1, 69},    {18, 1, 71},
                           {19, 1, 68}, {20, 1, 71}, {21, 2, 69}, {23, 1, 64}};
    // The bell plays the tune an octave above the written notes, and the flute quietly fills it in
    // at pitch.
    for (const Note& n : melody) p.Bell({n.beat, n.beats, n.midi + 12}, 0.14);
    for (const Note& n : melody) p.Flute({n.beat, n.beats, n.midi}, 0.05);
    AddEcho(p.sound(), p.Time(1), 0.25, 2, true);
    return std::move(p.sound());
}

// F major, calm: harp arpeggios under a soft flute. F Dm Bb C.
Sound Menu() {
    Piece p(84, 16);
    const double arps[4][4] = {{53, 60, 65, 69}, {50, 57, 62, 65}, {46, 53, 58, 62}, {48, 55, 60, 64}};
    for (int bar = 0; bar < 4; ++bar) {
        p.Pad(bar * 4, 4, {arps[bar][1], arps[bar][2], arps[bar][3]}, 0.04);
        // An octave below the lowest harp note, let go half a beat before the bar ends.
        p.Bass(bar * 4, 3.5, arps[bar][0] - 12, 0.12);
        // Eight half-beat steps through the four chord notes, up, part of the way back and up
        // again: bar 0 plays 53, 60, 65, 69, 65, 60, 65, 69. Each rings for at least a beat, so
        // neighbours overlap.
        const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e) p.Pluck({bar * 4 + e * 0.5, 1, arps[bar][order[e]]}, 0.16, 0.5);
    }
    const Note melody[] = {{0, 1.5, 81},   {1.5, 0.5, 79}, {2, 1, 77},  {3, 1, 72},   {4, 1.5, 74},
                           {5.5, 0.5, 76}, {6, 1, 77},     {7, 1, 81},  {8, 1.5, 82}, {9.5, 0.5, 81},
                           {10, 1, 79},    {11, 1, 77},    {12, 2, 79}, {14, 1, 76},  {15, 1, 79}};
    for (const Note& n : melody) p.Flute(n, 0.13);
    AddEcho(p.sound(), p.Time(1.5), 0.2, 1, true);
    return std::move(p.sound());
}

}  // namespace

// Writes the effects first, then each piece of music in turn. Nothing is returned and a failed
// file doesn't stop the rest; the caller can look at out.failed() afterwards. Each piece has its
// own generator, so the table's order doesn't change how they sound.
void WriteSoundArt(Output& out) {
    Effects(out);
    const struct {
        const char* name;
        Sound (*make)();
    } music[] = {{"Map1", Map1}, {"Map2", Map2}, {"Map3", Map3}, {"Menu", Menu}};
    for (const auto& m : music) {
        Sound s = m.make();
        s.Normalize(kMusicPeak);
        out.Wav(std::string("Audio/Music/") + m.name + ".wav", s);
    }
}

}  // namespace artgen
