#pragma once
// The game's interface look in one place: its colours, text sizes and the catalogue pictures the
// kit draws with. A screen that wants another shade says so in its description; everything else
// takes these.

#include "engine/core/math.hpp"

namespace kit::theme {

using engine::Color;

// Text on light cards, and the softer line under it.
inline const Color ink = Color::rgba8(40, 44, 70);
inline const Color ink_soft = Color::rgba8(104, 98, 132);
// Light cards and dialogs.
inline const Color paper = Color::rgba8(255, 250, 236);
// Dark strips, chips and the night-blue screens behind the lists.
inline const Color night = Color::rgba8(26, 34, 64);
inline const Color chip = Color::rgba8(20, 24, 44, 220);
inline const Color sky = Color::rgba8(40, 60, 100);
// Dims the screen behind a dialog.
inline const Color dim = Color::rgba8(8, 10, 24, 190);
// Button faces: the main action, the way back, going on, and a warning.
inline const Color primary = Color::rgba8(255, 168, 46);
inline const Color secondary = Color::rgba8(84, 112, 206);
inline const Color go = Color::rgba8(76, 182, 92);
inline const Color alert = Color::rgba8(232, 72, 77);
// Progress bars.
inline const Color track = Color::rgba8(20, 24, 44, 190);
inline const Color fill = Color::rgba8(96, 206, 110);
inline const Color gold = Color::rgba8(255, 196, 64);

// Text sizes in canvas units.
inline constexpr int title_size = 72;
inline constexpr int heading_size = 52;
inline constexpr int body_size = 44;
inline constexpr int caption_size = 32;

// Catalogue pictures.
namespace art {
inline constexpr const char* panel = "ui_panel_rounded";
inline constexpr const char* button = "ui_button_rounded";
inline constexpr const char* round_button = "ui_button_round";
inline constexpr const char* bar = "ui_bar";
inline constexpr const char* circle = "ui_circle";
inline constexpr const char* flat = "ui_white";
}  // namespace art

}  // namespace kit::theme
