/*
 * Renders notes into a mono float buffer, applies whole-buffer effects and encodes the result as
 * WAV. Notes are mixed by addition with no limit on the sum, so levels can pass 1 until normalise
 * rescales them; to_wav clips whatever still exceeds the range. The effects work in place, and
 * only wrap_tail changes the buffer's length, so notes and echoes that run past the end are cut
 * off. Noise comes from a per-note state, which keeps output repeatable.
 */
#include "tools/sounds/synth.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace tools::sounds {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

// Gain at t seconds into the note. With attack 0.005, decay 0.1 and sustain 0.6, t = 0.055 is
// halfway through the decay and gives 0.8. The release is a squared curve, so halfway through it a
// quarter of the level remains. Zero attack, decay or release skips that stage without dividing by
// it.
double envelope(const Note& n, double t) {
  if (t < 0) return 0;
  if (t < n.attack) return t / n.attack;
  double level;
  const double td = t - n.attack;
  level = td < n.decay ? 1 - (1 - n.sustain) * (td / n.decay) : n.sustain;
  if (t > n.length) {
    const double tr = t - n.length;
    if (tr >= n.release) return 0;
    // The release starts from wherever the envelope had got to.
    const double at_release = n.length < n.attack ? n.length / n.attack : level;
    return at_release * std::pow(1 - tr / n.release, 2);
  }
  return level;
}

float wave_sample(Wave w, double phase, std::uint32_t& noise_state) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return static_cast<float>(std::sin(two_pi * p));
    case Wave::Triangle: return static_cast<float>(4 * std::abs(p - 0.5) - 1);
    case Wave::Square: return p < 0.5 ? 0.6f : -0.6f;
    case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
    case Wave::Noise:
      // Unsigned wraparound is intended here. The top 24 bits of the state are then scaled to the
      // range -1 up to just below 1.
      noise_state = noise_state * 1664525u + 1013904223u;
      return static_cast<float>(noise_state >> 8) / static_cast<float>(1u << 23) - 1.f;
  }
  return 0;
}

}  // namespace

// Equal temperament around note 69 at 440 Hz: 12 steps double the pitch, so note 81 gives 880.
double midi_hz(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

void add(Buffer& out, const Note& n) {
  const auto first = static_cast<std::size_t>(std::max(0.0, n.start) * sample_rate);
  const double total = n.length + n.release;
  const auto count = static_cast<std::size_t>(total * sample_rate);
  // The multiplier is odd, so different seeds always start from different states.
  std::uint32_t noise = n.seed * 2654435761u + 1;
  double phase = 0;
  std::vector<double> partial_phase(n.partials.size(), 0);
  double filtered = 0;
  // An alpha of 1 makes the filter pass its input through unchanged.
  const double alpha = n.lowpass_hz > 0 ? 1 - std::exp(-two_pi * n.lowpass_hz / sample_rate) : 1;
  for (std::size_t i = 0; i < count && first + i < out.samples.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double f = n.freq;
    // The glide is geometric, so it sounds even in pitch: 400 to 100 Hz passes 200 at the
    // midpoint. It holds the end frequency during the release.
    if (n.freq_end > 0)
      f = n.freq * std::pow(n.freq_end / n.freq, std::min(1.0, t / std::max(1e-6, n.length)));
    if (n.vibrato_hz > 0) f *= 1 + n.vibrato_depth * std::sin(two_pi * n.vibrato_hz * t);
    // Phase is accumulated rather than computed as f * t, so a changing frequency never makes the
    // waveform jump.
    phase += f / sample_rate;
    double v = wave_sample(n.wave, phase, noise);
    for (std::size_t k = 0; k < n.partials.size(); ++k) {
      partial_phase[k] += f * n.partials[k].first / sample_rate;
      const double damp = std::exp(-n.partial_damping * static_cast<double>(k + 1) * t);
      v += n.partials[k].second * damp * std::sin(two_pi * partial_phase[k]);
    }
    filtered += alpha * (v - filtered);
    out.samples[first + i] += static_cast<float>(filtered * envelope(n, t) * n.amp);
  }
}

void echo(Buffer& out, double delay_seconds, float feedback, float mix) {
  const auto d = static_cast<std::size_t>(delay_seconds * sample_rate);
  if (d == 0 || d >= out.samples.size()) return;
  std::vector<float> wet(out.samples.size(), 0.f);
  // Reading wet[i - d] feeds each repeat into the next: feedback 0.5 gives repeats of 0.5, 0.25,
  // 0.125 before mix. Feedback must stay below 1 for them to die away.
  for (std::size_t i = d; i < out.samples.size(); ++i) wet[i] = (out.samples[i - d] + wet[i - d]) * feedback;
  for (std::size_t i = 0; i < out.samples.size(); ++i) out.samples[i] += wet[i] * mix;
}

void normalise(Buffer& out, float peak) {
  float loudest = 0;
  for (float s : out.samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale from and would divide by zero.
  if (loudest <= 0) return;
  const float gain = peak / loudest;
  for (float& s : out.samples) s *= gain;
}

void fade_edges(Buffer& out, double seconds) {
  // Capped at half the buffer so the two fades never overlap.
  const auto n = std::min(out.samples.size() / 2, static_cast<std::size_t>(seconds * sample_rate));
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    out.samples[i] *= g;
    out.samples[out.samples.size() - 1 - i] *= g;
  }
}

void wrap_tail(Buffer& out, double loop_seconds) {
  const auto loop = static_cast<std::size_t>(loop_seconds * sample_rate);
  if (loop == 0 || loop >= out.samples.size()) return;
  // The modulo lets a tail longer than the loop wrap round more than once.
  for (std::size_t i = loop; i < out.samples.size(); ++i) out.samples[(i - loop) % loop] += out.samples[i];
  out.samples.resize(loop);
}

std::vector<std::uint8_t> to_wav(const Buffer& buffer) {
  std::vector<std::uint8_t> out;
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // Byte by byte: a range insert of the literal trips a false overflow warning in optimised builds.
  const auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  const auto data_bytes = static_cast<std::uint32_t>(buffer.samples.size() * 2);
  tag("RIFF");
  // The size counts what follows this field: 36 header bytes plus the samples.
  put32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(sample_rate);
  put32(sample_rate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(data_bytes);
  for (float s : buffer.samples) {
    // Scaling by 32767 keeps both extremes within 16 bits; -1 becomes -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
    put16(static_cast<std::uint16_t>(v));
  }
  return out;
}

bool write_wav(const std::string& path, const Buffer& buffer) {
  const auto bytes = to_wav(buffer);
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace tools::sounds
