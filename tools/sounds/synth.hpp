#pragma once
// A small additive synthesiser for the game's sound cues and music: enveloped notes with glides
// and bell partials, filtered noise, an echo, and 16-bit mono WAV output. Deterministic: the same
// recipe always gives the same samples.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tools::sounds {

inline constexpr int sample_rate = 44100;

struct Buffer {
  std::vector<float> samples;
  explicit Buffer(double seconds) : samples(static_cast<std::size_t>(seconds * sample_rate), 0.f) {}
  double seconds() const { return static_cast<double>(samples.size()) / sample_rate; }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
  double start = 0;     // seconds
  double length = 0.2;  // until the release begins
  double freq = 440;
  double freq_end = 0;  // glides from freq to this over the note when non-zero
  float amp = 0.5f;
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.1;
  float sustain = 0.6f;
  double release = 0.1;
  // Extra sine partials as (frequency ratio, gain); bells and plucks live on these.
  std::vector<std::pair<float, float>> partials;
  // Each partial above the first fades this many times faster: bright attack, soft tail.
  float partial_damping = 0;
  double lowpass_hz = 0;  // one-pole low-pass; 0 leaves the note unfiltered
  double vibrato_hz = 0;
  float vibrato_depth = 0;  // fraction of the frequency
  std::uint32_t seed = 1;   // for noise
};

double midi_hz(int midi_note);

void add(Buffer& out, const Note& note);
// A feedback echo: a cheap sense of space.
void echo(Buffer& out, double delay_seconds, float feedback, float mix);
// Scales so the loudest sample reaches `peak` (0..1).
void normalise(Buffer& out, float peak);
// Short fades at both ends so playback never starts or stops on a step.
void fade_edges(Buffer& out, double seconds);
// Folds everything after `loop_seconds` back onto the start, then cuts there: tails of the last
// bar ring on into the first and the loop has no seam.
void wrap_tail(Buffer& out, double loop_seconds);

std::vector<std::uint8_t> to_wav(const Buffer& buffer);
bool write_wav(const std::string& path, const Buffer& buffer);

}  // namespace tools::sounds
