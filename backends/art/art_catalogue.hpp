#pragma once
// Every named picture of the game and how it is made: colour emoji glyphs for items and decor,
// drawn shapes for the interface. Headless runs read names and sizes from here without any
// rasteriser, so the game sees the same sprite library with or without a window.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/sprite.hpp"

namespace engine::art {

enum class ShapeKind {
  White,          // a plain square for flat colour fills
  PanelRounded,   // white rounded panel, drawn nine-sliced when stretched
  ButtonRounded,  // rounded panel with a darker lip along its lower edge
  ButtonRound,    // round button face with the same lip
  Bar,            // white capsule for progress bars, nine-sliced
  Circle,
  Ring,
  Glow,  // soft radial falloff for highlights
  Star,
  Ticket,  // the game's second currency
  Sparkle,  // four-pointed twinkle
  Tick,
  Cross,
  Arrow,  // points right
  Hand,   // pointing hand for the tutorial
  Chest,  // the copper chest, also the plain treasure chest of the levels
  ChestOpen,
  ChestSilver,
  ChestSilverOpen,
  ChestGold,
  ChestGoldOpen,
  Wheel,         // eight-segment prize wheel
  WheelPointer,  // the wheel's marker, points down
  Heart,
  Lock,
  Bench,        // park bench decor: no emoji exists for it
  Placeholder,  // what an emoji becomes when its font is missing
};

struct ArtEntry {
  std::string_view name;
  char32_t emoji = 0;  // non-zero: a colour emoji glyph
  ShapeKind shape = ShapeKind::Placeholder;
  int width = 0, height = 0;
  // Untouched margin in pixels for nine-sliced drawing; 0 draws the picture scaled whole.
  int slice_border = 0;
  // Tintable pictures are white so the image colour shows as it is.
  bool tintable = false;
};

// The size of one glyph of the colour emoji font's only bitmap strike.
inline constexpr int emoji_width = 136;
inline constexpr int emoji_height = 128;

std::span<const ArtEntry> catalogue();
const ArtEntry* find(std::string_view name);
// Names of the emoji pictures, for themed item lists.
std::span<const ArtEntry> emoji_entries();

// Registers every picture's name and pixel size in the sprite library.
void register_sprites(SpriteLibrary& library);

}  // namespace engine::art
