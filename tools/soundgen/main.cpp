// Writes the game's sound effects and its shop tune as WAV files (16-bit mono, 22.05 kHz),
// synthesised from sines, noise and envelopes, and prints each file's length, peak and RMS.
// Run by hand when a sound changes; the files it writes are committed.
//   sound-gen OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.7;  // about -3 dBFS, leaving the mixer room for several at once

using Samples = std::vector<double>;

// A small fixed generator (-1..1), so every run writes the same bytes.
double NextNoise(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
}

Samples Silence(double seconds) {
  return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

double Time(size_t i) {
  return static_cast<double>(i) / kRate;
}

// Exponential decay to 1/e after `tau` seconds, with a short attack against clicks.
double Decay(double t, double tau, double attack = 0.002) {
  return std::min(1.0, t / attack) * std::exp(-t / tau);
}

// Adds a sine gliding from f0 to f1 Hz over `seconds`, starting at `start`, shaped by `env`;
// `wrap` folds what passes the end back to the start, for loops.
void AddGlide(Samples& out, double start, double seconds, double f0, double f1, double level,
              const std::function<double(double)>& env, bool wrap = false) {
  double phase = 0;
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < count; ++i) {
    const double t = Time(i);
    const double f = f0 + (f1 - f0) * t / seconds;
    phase += kTwoPi * f / kRate;
    size_t at = first + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += std::sin(phase) * level * env(t);
  }
}

// Noise through a one-pole low-pass whose cutoff (Hz) follows `cutoff(t)`, shaped by `env`.
void AddNoise(Samples& out, uint32_t seed, const std::function<double(double)>& cutoff,
              const std::function<double(double)>& env, double level) {
  uint32_t noise = seed;
  double low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    const double a = 1.0 - std::exp(-kTwoPi * cutoff(t) / kRate);
    low += a * (NextNoise(noise) - low);
    out[i] += low * level * env(t);
  }
}

Samples Splash() {
  Samples out = Silence(0.6);
  AddNoise(
      out, 11, [](double t) { return 5000.0 * std::exp(-t / 0.15) + 300.0; },
      [](double t) { return Decay(t, 0.12, 0.004); }, 1.0);
  uint32_t place = 12;
  for (int b = 0; b < 6; ++b) {
    const double start = 0.05 + 0.08 * b + 0.02 * NextNoise(place);
    const double f = 500.0 + 250.0 * (NextNoise(place) + 1.0);
    AddGlide(out, start, 0.06, f, f * 1.8, 0.25, [](double t) { return Decay(t, 0.02); });
  }
  return out;
}

Samples Bubbles() {
  Samples out = Silence(2.0);
  uint32_t place = 21;
  for (int b = 0; b < 14; ++b) {
    const double start = 2.0 * b / 14.0 + 0.05 * NextNoise(place);
    const double f = 300.0 + 200.0 * (NextNoise(place) + 1.0);
    AddGlide(
        out, start < 0 ? start + 2.0 : start, 0.08, f, f * 2.2, 0.4,
        [](double t) { return Decay(t, 0.025, 0.005); }, true);
  }
  return out;
}

Samples GlassClink() {
  Samples out = Silence(0.4);
  const double partials[][2] = {{2900, 1.0}, {4350, 0.6}, {6100, 0.35}, {7800, 0.2}};
  for (const auto& partial : partials) {
    AddGlide(out, 0, 0.4, partial[0], partial[0], partial[1],
             [&](double t) { return Decay(t, 0.09 * 3000.0 / partial[0], 0.0005); });
  }
  return out;
}

Samples Pour() {
  Samples out = Silence(1.0);
  AddNoise(
      out, 31, [](double t) { return 1800.0 + 600.0 * std::sin(kTwoPi * 7.0 * t); },
      [](double t) { return std::min(1.0, t / 0.08) * std::min(1.0, (1.0 - t) / 0.2); }, 0.8);
  AddGlide(out, 0, 1.0, 180, 260, 0.25, [](double t) {
    return std::min(1.0, (1.0 - t) / 0.2) * (0.5 + 0.5 * std::sin(kTwoPi * 11.0 * t));
  });
  return out;
}

Samples CoinTick() {
  Samples out = Silence(0.12);
  AddGlide(out, 0, 0.12, 1900, 2500, 1.0, [](double t) { return Decay(t, 0.03, 0.001); });
  AddGlide(out, 0, 0.12, 3800, 5000, 0.3, [](double t) { return Decay(t, 0.02, 0.001); });
  return out;
}

Samples PoisonGulp() {
  Samples out = Silence(0.5);
  for (int g = 0; g < 2; ++g) {
    AddGlide(out, 0.22 * g, 0.2, 320, 120, 1.0, [](double t) {
      return Decay(t, 0.07, 0.01) * (0.6 + 0.4 * std::sin(kTwoPi * 30.0 * t));
    });
  }
  return out;
}

// A croak: a buzzy tone (odd harmonics) pulsing at 22 Hz, falling slightly in pitch.
void AddCroak(Samples& out, double start) {
  for (int h = 1; h <= 7; h += 2) {
    AddGlide(out, start, 0.25, 120.0 * h, 100.0 * h, 1.0 / h, [](double t) {
      const double pulse = 0.5 + 0.5 * std::sin(kTwoPi * 22.0 * t);
      return std::min(1.0, t / 0.02) * std::min(1.0, (0.25 - t) / 0.05) * pulse;
    });
  }
}

Samples FrogCroak() {
  Samples out = Silence(0.6);
  AddCroak(out, 0.0);
  AddCroak(out, 0.32);
  return out;
}

Samples DebrisThud() {
  Samples out = Silence(0.35);
  AddGlide(out, 0, 0.35, 90, 40, 1.0, [](double t) { return Decay(t, 0.08, 0.002); });
  AddNoise(
      out, 41, [](double) { return 900.0; }, [](double t) { return Decay(t, 0.02, 0.001); }, 0.8);
  return out;
}

// A light tap of something small on wood: a short knock with a little click of noise.
Samples HerbTick() {
  Samples out = Silence(0.08);
  AddGlide(out, 0, 0.08, 1500, 1200, 1.0, [](double t) { return Decay(t, 0.01, 0.0005); });
  AddGlide(out, 0, 0.08, 620, 560, 0.6, [](double t) { return Decay(t, 0.018, 0.0005); });
  AddNoise(
      out, 61, [](double) { return 4000.0; }, [](double t) { return Decay(t, 0.004, 0.0003); },
      0.5);
  return out;
}

Samples FireWhoosh() {
  Samples out = Silence(0.9);
  AddNoise(
      out, 51, [](double t) { return 300.0 + 3500.0 * std::sin(std::numbers::pi * t / 0.9); },
      [](double t) { return std::sin(std::numbers::pi * t / 0.9); }, 1.0);
  return out;
}

Samples ButtonTap() {
  Samples out = Silence(0.06);
  AddGlide(out, 0, 0.06, 1300, 1100, 1.0, [](double t) { return Decay(t, 0.012, 0.0005); });
  return out;
}

// A plucked note: a few decaying harmonics.
void AddPluck(Samples& out, double start, double seconds, double f, double level) {
  const double harmonics[][2] = {{1, 1.0}, {2, 0.45}, {3, 0.2}};
  for (const auto& harmonic : harmonics) {
    AddGlide(
        out, start, seconds, f * harmonic[0], f * harmonic[0], level * harmonic[1],
        [&](double t) { return Decay(t, 0.25 / harmonic[0], 0.004); }, true);
  }
}

// Sixteen beats at 150 per minute in a major pentatonic scale, with a bass on every second
// beat; notes that ring past the end wrap to the start, so the tune loops without a seam.
// A customer pleased with its potion: two bright notes, a fifth apart, rising.
Samples Pleased() {
  Samples out = Silence(0.7);
  AddPluck(out, 0.0, 0.5, 784.0, 0.8);
  AddPluck(out, 0.14, 0.56, 1175.0, 1.0);
  return out;
}

// A customer let down: a falling "wah-wah" of two sagging tones.
Samples Disappointed() {
  Samples out = Silence(0.9);
  const auto sag = [](double t) { return std::min(1.0, t / 0.03) * Decay(t, 0.3, 0.01); };
  for (int h = 1; h <= 5; h += 2) {
    AddGlide(out, 0.0, 0.35, 330.0 * h, 290.0 * h, 1.0 / h, sag);
    AddGlide(out, 0.36, 0.5, 280.0 * h, 190.0 * h, 1.0 / h, sag);
  }
  return out;
}

// A glow coming on: a shimmer of high notes that swells and fades.
Samples GlowChime() {
  Samples out = Silence(1.0);
  const double notes[] = {1568.0, 1976.0, 2349.0, 2637.0};
  for (int i = 0; i < 4; ++i)
    AddPluck(out, 0.09 * i, 1.0 - 0.09 * i, notes[i], 0.6);
  return out;
}

// A body made light lifting off: soft noise that rises in pitch.
Samples FloatWhoosh() {
  Samples out = Silence(1.0);
  AddNoise(
      out, 71, [](double t) { return 400.0 + 2400.0 * t; },
      [](double t) { return std::sin(std::numbers::pi * t); }, 0.7);
  AddGlide(out, 0, 1.0, 300, 900, 0.25, [](double t) { return std::sin(std::numbers::pi * t); });
  return out;
}

Samples ShopTune() {
  constexpr double kBeat = 60.0 / 150.0;
  Samples out = Silence(16 * kBeat);
  const double scale[] = {392.0, 440.0, 493.9, 587.3, 659.3, 784.0};  // G A B D E G
  const int melody[16] = {0, 2, 3, 4, 3, 2, 1, 2, 3, 5, 4, 3, 2, 1, 0, 1};
  const double bass[4] = {98.0, 130.8, 146.8, 98.0};  // G C D G
  for (int beat = 0; beat < 16; ++beat) {
    AddPluck(out, beat * kBeat, 0.8, scale[melody[beat]], 0.5);
    if (beat % 2 == 0) AddPluck(out, beat * kBeat, 1.2, bass[beat / 4], 0.6);
  }
  return out;
}

struct Measure {
  double seconds;
  double peak;
  double rms;
};

Measure Normalise(Samples& samples) {
  double peak = 0;
  for (double s : samples)
    peak = std::max(peak, std::abs(s));
  double sum = 0;
  for (double& s : samples) {
    s = peak > 0 ? s * kPeak / peak : 0.0;
    sum += s * s;
  }
  return {static_cast<double>(samples.size()) / kRate, peak > 0 ? kPeak : 0.0,
          std::sqrt(sum / static_cast<double>(samples.size()))};
}

void PutU32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kRate);
  PutU32(out, kRate * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  for (double s : samples)
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0))));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound-gen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::pair<const char*, Samples (*)()> sounds[] = {
      {"splash", Splash},          {"bubbles", Bubbles},
      {"glass-clink", GlassClink}, {"pour", Pour},
      {"coin-tick", CoinTick},     {"poison-gulp", PoisonGulp},
      {"frog-croak", FrogCroak},   {"debris-thud", DebrisThud},
      {"fire-whoosh", FireWhoosh}, {"button-tap", ButtonTap},
      {"herb-tick", HerbTick},     {"shop-tune", ShopTune},
      {"pleased", Pleased},        {"disappointed", Disappointed},
      {"glow-chime", GlowChime},   {"float-whoosh", FloatWhoosh},
  };
  for (const auto& [name, make] : sounds) {
    Samples samples = make();
    const Measure measure = Normalise(samples);
    const std::filesystem::path path = folder / (std::string(name) + ".wav");
    if (!WriteWav(path, samples)) {
      std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%-12s %5.2f s  peak %5.1f dBFS  rms %5.1f dBFS\n", name, measure.seconds,
                20.0 * std::log10(measure.peak), 20.0 * std::log10(measure.rms));
  }
  return 0;
}
