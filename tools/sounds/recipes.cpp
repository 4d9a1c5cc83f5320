/*
 * Composes the game's sounds from code instead of recordings. Small makers such as bell, pluck,
 * pad, noise_burst and glide fill in a Note, and each cue function sizes a Buffer in seconds,
 * mixes its notes in, may add an echo and passes the result through finish. The music loops take
 * another path: render_song turns a Song's chords and arpeggio into a buffer that can repeat. A
 * table at the end ties each name to its function. Nothing is shared between renders and the noise
 * seeds are fixed.
 */
#include "tools/sounds/recipes.hpp"

#include <array>

namespace tools::sounds {
namespace {

// C major pentatonic around the fifth octave: every pair of these sounds well together.
constexpr std::array<int, 5> pentatonic{72, 74, 76, 79, 81};

// A very short attack and a drop to a third of the level give the strike, and the release gives
// the ring. The top partial, at 4.16 times the pitch, is not a whole multiple, which makes the
// tone metallic rather than string-like.
Note bell(double start, int midi, float amp, double length = 0.05, double release = 0.6) {
  Note n;
  n.start = start;
  n.freq = midi_hz(midi);
  n.amp = amp;
  n.attack = 0.002;
  n.decay = 0.08;
  n.sustain = 0.35f;
  n.length = length;
  n.release = release;
  n.partials = {{2.0f, 0.35f}, {3.0f, 0.15f}, {4.16f, 0.08f}};
  n.partial_damping = 6;
  return n;
}

// Softer than bell: a triangle wave under a low-pass, with one partial. The held part is fixed at
// 0.12 s, so callers shape a note only by its release.
Note pluck(double start, int midi, float amp, double release = 0.5) {
  Note n;
  n.start = start;
  n.freq = midi_hz(midi);
  n.amp = amp;
  n.wave = Wave::Triangle;
  n.attack = 0.004;
  n.decay = 0.15;
  n.sustain = 0.25f;
  n.length = 0.12;
  n.release = release;
  n.partials = {{2.0f, 0.25f}};
  n.partial_damping = 8;
  n.lowpass_hz = 2600;
  return n;
}

// Attack, decay and release are shares of `length`, so the swell keeps its shape at any duration.
// A pad of 0.6 s rises for 0.21 s and releases over 0.27 s, while one of several seconds swells
// slowly.
Note pad(double start, double length, int midi, float amp) {
  Note n;
  n.start = start;
  n.freq = midi_hz(midi);
  n.amp = amp;
  n.wave = Wave::Triangle;
  n.attack = length * 0.35;
  n.decay = length * 0.2;
  n.sustain = 0.8f;
  n.length = length;
  n.release = length * 0.45;
  n.partials = {{1.003f, 0.6f}, {2.0f, 0.15f}};  // a slightly detuned twin makes it breathe
  n.lowpass_hz = 900;
  n.vibrato_hz = 0.3;
  n.vibrato_depth = 0.0015f;
  return n;
}

// With a sustain of 0 and a decay as long as the note, the noise dies away by itself instead of
// being cut. Callers that want a whoosh raise the attack afterwards. A fixed seed per cue keeps
// the noise the same from render to render.
Note noise_burst(double start, double length, float amp, double lowpass, std::uint32_t seed) {
  Note n;
  n.start = start;
  n.wave = Wave::Noise;
  n.amp = amp;
  n.attack = 0.001;
  n.decay = length;
  n.sustain = 0;
  n.length = length;
  n.release = 0.01;
  n.lowpass_hz = lowpass;
  n.seed = seed;
  return n;
}

// Slides from one frequency to the other, both in hertz rather than MIDI numbers, and fades to a
// fifth of its level over the same time.
Note glide(double start, double length, double from, double to, float amp, Wave w = Wave::Sine) {
  Note n;
  n.start = start;
  n.length = length;
  n.freq = from;
  n.freq_end = to;
  n.amp = amp;
  n.wave = w;
  n.attack = 0.003;
  n.decay = length;
  n.sustain = 0.2f;
  n.release = 0.04;
  return n;
}

// The last step of a cue. The peak is set after the mix, so the amplitudes in a cue matter only
// relative to each other, and `peak` decides its loudness. The short fades keep a cue that is
// still ringing at its end from clicking.
Buffer finish(Buffer b, float peak = 0.7f) {
  normalise(b, peak);
  fade_edges(b, 0.004);
  return b;
}

// Two bells a fifth apart, 84 and then 91, with the second starting while the first still rings.
Buffer find_cue() {
  Buffer b(0.6);
  add(b, bell(0.0, 84, 0.5f));
  add(b, bell(0.07, 91, 0.45f));
  echo(b, 0.09, 0.3f, 0.3f);
  return finish(b);
}

Buffer miss_cue() {
  Buffer b(0.35);
  Note n = glide(0, 0.18, 220, 150, 0.6f, Wave::Triangle);
  n.lowpass_hz = 900;
  add(b, n);
  add(b, noise_burst(0, 0.03, 0.15f, 1500, 7));
  return finish(b, 0.55f);
}

Buffer area_unlock_cue() {
  Buffer b(1.4);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) add(b, bell(i * 0.09, notes[i], 0.4f, 0.05, 0.8));
  add(b, pad(0.1, 0.6, 60, 0.25f));
  add(b, pad(0.1, 0.6, 67, 0.2f));
  echo(b, 0.12, 0.3f, 0.3f);
  return finish(b);
}

Buffer level_win_cue() {
  Buffer b(2.8);
  const int melody[] = {72, 76, 79, 84, 79, 84};
  const double at[] = {0, 0.14, 0.28, 0.42, 0.7, 0.84};
  // The last note gets a longer release, 1.4 s against 0.4 s, so the tune ends on a held tone
  // under the pads.
  for (int i = 0; i < 6; ++i) add(b, pluck(at[i], melody[i], 0.45f, i == 5 ? 1.4 : 0.4));
  for (int m : {60, 64, 67, 72}) add(b, pad(0.8, 1.0, m, 0.18f));
  // The remainder cycles the pitches 88, 91, 94 twice over the closing chord.
  for (int i = 0; i < 6; ++i) add(b, bell(0.9 + i * 0.11, 88 + (i % 3) * 3, 0.12f, 0.03, 0.4));
  echo(b, 0.16, 0.3f, 0.25f);
  return finish(b);
}

Buffer level_fail_cue() {
  Buffer b(2.0);
  const int melody[] = {67, 65, 62, 60};
  for (int i = 0; i < 4; ++i) add(b, pluck(i * 0.22, melody[i], 0.45f, i == 3 ? 1.0 : 0.35));
  // Starts at 0.66 s, exactly with the fourth plucked note (3 * 0.22), and lies an octave below
  // it.
  add(b, pad(0.66, 0.6, 48, 0.25f));
  echo(b, 0.2, 0.25f, 0.25f);
  return finish(b, 0.6f);
}

Buffer button_cue() {
  Buffer b(0.09);
  add(b, glide(0, 0.05, 1400, 700, 0.6f));
  return finish(b, 0.5f);
}

Buffer typing_cue() {
  Buffer b(0.045);
  add(b, noise_burst(0, 0.02, 0.5f, 4000, 3));
  add(b, glide(0, 0.015, 2400, 1800, 0.25f));
  return finish(b, 0.4f);
}

Buffer tutorial_tap_cue() {
  Buffer b(0.2);
  Note n = bell(0, 81, 0.5f, 0.02, 0.15);
  add(b, n);
  return finish(b, 0.5f);
}

Buffer tutorial_zoom_cue() {
  Buffer b(0.55);
  Note whoosh = noise_burst(0, 0.45, 0.4f, 1800, 11);
  // Attack and decay add up to the note's 0.45 s, so the noise swells and then falls away within
  // its length.
  whoosh.attack = 0.2;
  whoosh.decay = 0.25;
  add(b, whoosh);
  Note rise = glide(0, 0.45, 400, 900, 0.3f);
  rise.attack = 0.15;
  add(b, rise);
  return finish(b, 0.5f);
}

Buffer bar_appear_cue() {
  Buffer b(0.4);
  Note whoosh = noise_burst(0, 0.3, 0.35f, 2500, 5);
  whoosh.attack = 0.1;
  add(b, whoosh);
  add(b, glide(0.05, 0.2, 500, 1000, 0.25f, Wave::Triangle));
  return finish(b, 0.5f);
}

Buffer chest_appear_cue() {
  Buffer b(0.8);
  Note thump = glide(0, 0.12, 140, 60, 0.7f);
  add(b, thump);
  add(b, noise_burst(0, 0.05, 0.2f, 600, 9));
  // Subtracting 72 turns the scale into steps above its first note: 0, 2, 4, 7 here, giving 88,
  // 90, 92 and 95.
  for (int i = 0; i < 4; ++i) add(b, bell(0.12 + i * 0.07, 88 + pentatonic[i % 5] - 72, 0.15f, 0.02, 0.3));
  return finish(b);
}

Buffer chest_open_cue() {
  Buffer b(1.4);
  Note creak = glide(0, 0.25, 180, 320, 0.25f, Wave::Saw);
  creak.lowpass_hz = 1200;
  creak.vibrato_hz = 30;
  creak.vibrato_depth = 0.03f;
  add(b, creak);
  for (int m : {72, 76, 79, 84}) add(b, bell(0.25, m, 0.25f, 0.1, 1.0));
  // Multiplying by 5 modulo 7 scatters the steps without repeating one: 91, 96, 94, 92, 97, 95.
  for (int i = 0; i < 6; ++i) add(b, bell(0.3 + i * 0.08, 91 + (i * 5) % 7, 0.1f, 0.02, 0.35));
  echo(b, 0.13, 0.3f, 0.3f);
  return finish(b);
}

Buffer item_appear_cue() {
  Buffer b(0.2);
  add(b, glide(0, 0.1, 300, 900, 0.6f));
  return finish(b, 0.5f);
}

Buffer item_collect_cue() {
  Buffer b(0.5);
  add(b, bell(0, 88, 0.45f, 0.03, 0.4));
  Note swish = noise_burst(0, 0.2, 0.15f, 5000, 13);
  swish.attack = 0.05;
  add(b, swish);
  return finish(b);
}

Buffer spin_tick_cue() {
  Buffer b(0.03);
  add(b, noise_burst(0, 0.012, 0.5f, 3000, 17));
  add(b, glide(0, 0.01, 1800, 1200, 0.3f));
  return finish(b, 0.4f);
}

Buffer spin_stop_cue() {
  Buffer b(0.9);
  add(b, bell(0, 79, 0.45f, 0.05, 0.5));
  add(b, bell(0.16, 84, 0.45f, 0.05, 0.7));
  echo(b, 0.1, 0.3f, 0.25f);
  return finish(b);
}

Buffer sparkles_cue() {
  Buffer b(1.1);
  std::uint32_t state = 99;
  for (int i = 0; i < 12; ++i) {
    // A small generator of its own, relying on unsigned wrap-around. It starts from a fixed state,
    // so the sparkle is the same on each render. The pitch comes from the upper bits because the
    // lowest bits of such a generator repeat quickly.
    state = state * 1664525u + 1013904223u;
    const int note = 91 + pentatonic[(state >> 16) % 5] - 72;
    // The remainder of 3 picks one of three loudnesses: 0.12, 0.16 or 0.20.
    add(b, bell(i * 0.065, note, 0.12f + 0.04f * static_cast<float>((state >> 8) % 3), 0.01, 0.25));
  }
  echo(b, 0.09, 0.35f, 0.35f);
  return finish(b, 0.55f);
}

// A template rather than a parameter, so that each note is a function without arguments, as the
// recipe table needs. Index must lie in 0..4, the bounds of the scale.
template <int Index>
Buffer relax_note() {
  Buffer b(1.3);
  Note n = bell(0, pentatonic[Index], 0.5f, 0.1, 1.1);
  n.partials = {{2.0f, 0.2f}, {3.0f, 0.05f}};
  add(b, n);
  echo(b, 0.18, 0.3f, 0.25f);
  return finish(b, 0.5f);
}

// The first zoom of a new player: a softer, longer rise than the tutorial hand's zoom.
Buffer first_zoom_cue() {
  Buffer b(0.8);
  Note whoosh = noise_burst(0, 0.6, 0.3f, 1400, 21);
  whoosh.attack = 0.3;
  whoosh.decay = 0.3;
  add(b, whoosh);
  Note rise = glide(0, 0.6, 330, 660, 0.3f, Wave::Triangle);
  rise.attack = 0.25;
  add(b, rise);
  add(b, bell(0.5, 84, 0.2f, 0.03, 0.3));
  return finish(b, 0.5f);
}

// A found item flying into the bar: a quick upward sparkle.
Buffer item_fly_cue() {
  Buffer b(0.35);
  add(b, bell(0, 86, 0.3f, 0.02, 0.2));
  add(b, bell(0.06, 91, 0.3f, 0.02, 0.25));
  return finish(b, 0.5f);
}

// The end of a relaxing level: the pentatonic notes of its finds resolved into one chord.
Buffer relax_complete_cue() {
  Buffer b(3.0);
  for (int i = 0; i < 5; ++i) add(b, bell(i * 0.12, pentatonic[i], 0.3f, 0.1, 1.6));
  // Enters at 0.5 s, just after the fifth bell at 0.48 s, so the run lands on the C major chord.
  for (int m : {48, 55, 60, 64}) add(b, pad(0.5, 1.4, m, 0.16f));
  echo(b, 0.2, 0.35f, 0.3f);
  return finish(b, 0.6f);
}

// A music loop: pads on the chords, an arpeggio over them, a bell now and then.
struct Song {
  // Sets the length of the loop too: 32 beats at this tempo.
  double bpm;
  std::array<std::array<int, 4>, 4> chords;  // two bars each
  std::array<int, 8> arpeggio;               // indexes into the chord, -1 rests; one bar of eighths
  float arp_gain, bell_gain;
  int arp_octave;
};

// Four chords of two bars each make eight bars. At 72 beats a minute a beat lasts 0.83 s, a bar
// 3.33 s and the loop 26.67 s.
Buffer render_song(const Song& s) {
  const double beat = 60.0 / s.bpm;
  const double bar = 4 * beat;
  const double loop = 8 * bar;
  // The 4 spare seconds catch releases and echoes that run past the end of the loop, for wrap_tail
  // to work on.
  Buffer b(loop + 4);
  for (int c = 0; c < 4; ++c) {
    const double start = c * 2 * bar;
    // Only the three lower chord notes are held. The fourth is left to the arpeggio and the bell,
    // and the root is doubled an octave down on the next line.
    for (int k = 0; k < 3; ++k) add(b, pad(start, 2 * bar - 0.3, s.chords[c][k], 0.12f));
    add(b, pad(start, 2 * bar - 0.3, s.chords[c][0] - 12, 0.14f));
    for (int barno = 0; barno < 2; ++barno) {
      for (int e = 0; e < 8; ++e) {
        const int which = s.arpeggio[e];
        // Rests must be skipped before `which` is used, as -1 is no index into the chord.
        if (which < 0) continue;
        const double at = start + barno * bar + e * beat / 2;
        add(b, pluck(at, s.chords[c][which] + 12 * s.arp_octave, s.arp_gain, 0.7));
      }
    }
    // Falls on the fourth beat of each chord's first bar, two octaves above the chord's top note.
    add(b, bell(start + 3 * beat, s.chords[c][3] + 24, s.bell_gain, 0.1, 1.6));
  }
  // The order counts. The echo comes before the wrap so that its repeats are carried over too, and
  // normalise comes after it because wrapping can raise the peak. `finish` is not used: its edge
  // fades would leave a dip at each repeat.
  echo(b, beat * 0.75, 0.35f, 0.3f);
  wrap_tail(b, loop);
  normalise(b, 0.55f);
  return b;
}

Buffer music_calm() {
  return render_song({72,
                      {{{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 65}}},
                      {0, 2, 1, 3, 2, 1, -1, 1},
                      0.1f,
                      0.08f,
                      1});
}
Buffer music_bright() {
  return render_song({88,
                      {{{65, 69, 72, 76}, {62, 65, 69, 72}, {58, 62, 65, 69}, {60, 64, 67, 70}}},
                      {0, 1, 2, 3, 2, 1, 0, 1},
                      0.09f,
                      0.07f,
                      1});
}
// The first level's own theme: slow and soft, so the tutorial's voice and cues stay on top.
Buffer music_plush() {
  // At 60 beats a minute the loop lasts 32 s. A rest on each second eighth leaves one plucked note
  // per beat.
  return render_song({60,
                      {{{60, 64, 67, 72}, {65, 69, 72, 76}, {57, 60, 64, 69}, {55, 59, 62, 67}}},
                      {0, -1, 1, -1, 2, -1, 1, -1},
                      0.08f,
                      0.06f,
                      1});
}
Buffer music_dreamy() {
  return render_song({64,
                      {{{57, 60, 64, 67}, {53, 57, 60, 64}, {48, 52, 55, 59}, {55, 59, 62, 66}}},
                      {0, -1, 2, -1, 3, -1, 1, -1},
                      0.11f,
                      0.1f,
                      1});
}

// Names must be unique, as find_recipe returns the first match, and make_sounds uses them as file
// names. The fourth field marks the music loops, which make_sounds skips unless asked.
constexpr Recipe all[] = {
    {"find", find_cue},
    {"miss", miss_cue},
    {"area_unlock", area_unlock_cue},
    {"level_win", level_win_cue},
    {"level_fail", level_fail_cue},
    {"button", button_cue},
    {"typing", typing_cue},
    {"tutorial_tap", tutorial_tap_cue},
    {"tutorial_zoom", tutorial_zoom_cue},
    {"bar_appear", bar_appear_cue},
    {"chest_appear", chest_appear_cue},
    {"chest_open", chest_open_cue},
    {"item_appear", item_appear_cue},
    {"item_collect", item_collect_cue},
    {"spin_tick", spin_tick_cue},
    {"spin_stop", spin_stop_cue},
    {"sparkles", sparkles_cue},
    {"relax_1", relax_note<0>},
    {"relax_2", relax_note<1>},
    {"relax_3", relax_note<2>},
    {"relax_4", relax_note<3>},
    {"relax_5", relax_note<4>},
    {"relax_complete", relax_complete_cue},
    {"first_zoom", first_zoom_cue},
    {"item_fly", item_fly_cue},
    {"music_calm", music_calm, true},
    {"music_bright", music_bright, true},
    {"music_dreamy", music_dreamy, true},
    {"music_plush", music_plush, true},
};

}  // namespace

// The table has static storage, so the span, and the pointers find_recipe returns, stay valid for
// the whole run.
std::span<const Recipe> recipes() { return all; }

// Needs an exact match and returns null for an unknown name, so callers must test the result.
const Recipe* find_recipe(std::string_view name) {
  for (const auto& r : all)
    if (r.name == name) return &r;
  return nullptr;
}

std::string_view recipes_version() { return FINDABLES_SOUND_RECIPES_VERSION; }

}  // namespace tools::sounds
