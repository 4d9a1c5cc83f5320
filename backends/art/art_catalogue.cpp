/*
 * Holds one constexpr table that gives each named picture either an emoji code point or a drawn
 * shape, together with its pixel size and its drawing rules. No picture is loaded or drawn here.
 * The two small builders fill the rows, and the lookups hand out views of the same static rows, so
 * nothing is copied and what they return stays valid for the whole run. The order of the rows
 * matters: the emoji rows stand before all shape rows, and the emoji view is simply the front part
 * of the table. Registration walks the table once and passes only names and sizes on to the sprite
 * library.
 */
#include "backends/art/art_catalogue.hpp"

#include <algorithm>
#include <vector>

namespace engine::art {
namespace {

// Makes an emoji row: each one has the same glyph size, no slice border and no tint, because a
// colour glyph brings its own colours. The code must not be zero, since a zero code is what marks
// a row as a drawn shape when the emoji are counted. A new emoji row therefore needs just a unique
// name and its code point.
constexpr ArtEntry emoji(std::string_view name, char32_t code) {
  // The values are matched to the fields of ArtEntry by position. Width, height and border are all
  // plain ints, so reordering those fields in the struct would still compile and quietly swap
  // them; both builders have to change along with it. Placeholder is the shape used when the glyph
  // itself cannot be drawn.
  return ArtEntry{name, code, ShapeKind::Placeholder, emoji_width, emoji_height, 0, false};
}
// Makes a drawn row. The defaults suit a white picture that is scaled whole and coloured by its
// image. A picture with its own colours must pass false for the tint, and as that argument comes
// last, the border has to be written out too, as in the 0, false of ui_tick. The border counts on
// both sides: ui_panel_rounded is 128 wide with a border of 40, which leaves 128 - 80 = 48 pixels
// to stretch. For ui_bar, twice 24 is its full height of 48, so only its 256 - 48 = 208 middle
// columns lie between the margins.
constexpr ArtEntry shape(std::string_view name, ShapeKind kind, int w, int h, int border = 0,
                         bool tintable = true) {
  // The zero in the emoji field is what keeps this row out of emoji_count. The kind then says what
  // to draw.
  return ArtEntry{name, 0, kind, w, h, border, tintable};
}

// Grouped by the level themes they serve; a picture may serve several themes. Kept several to a
// line so a theme's pictures read together.
// clang-format off
constexpr ArtEntry entries[] = {
    // Plush toys
    emoji("emoji_teddy", 0x1F9F8), emoji("emoji_bear", 0x1F43B), emoji("emoji_bunny", 0x1F430),
    emoji("emoji_cat", 0x1F431), emoji("emoji_dog", 0x1F436), emoji("emoji_panda", 0x1F43C),
    emoji("emoji_koala", 0x1F428), emoji("emoji_monkey", 0x1F435), emoji("emoji_pig", 0x1F437),
    emoji("emoji_frog", 0x1F438), emoji("emoji_lion", 0x1F981), emoji("emoji_tiger", 0x1F42F),
    emoji("emoji_unicorn", 0x1F984), emoji("emoji_chick", 0x1F424), emoji("emoji_penguin", 0x1F427),
    emoji("emoji_owl", 0x1F989), emoji("emoji_fox", 0x1F98A), emoji("emoji_hamster", 0x1F439),
    emoji("emoji_elephant", 0x1F418), emoji("emoji_giraffe", 0x1F992), emoji("emoji_sloth", 0x1F9A5),
    emoji("emoji_dinosaur", 0x1F995), emoji("emoji_trex", 0x1F996), emoji("emoji_cow", 0x1F42E),
    emoji("emoji_hedgehog", 0x1F994),
    // Sweets
    emoji("emoji_candy", 0x1F36C), emoji("emoji_lollipop", 0x1F36D), emoji("emoji_chocolate", 0x1F36B),
    emoji("emoji_doughnut", 0x1F369), emoji("emoji_cookie", 0x1F36A), emoji("emoji_cupcake", 0x1F9C1),
    emoji("emoji_cake_slice", 0x1F370), emoji("emoji_birthday_cake", 0x1F382),
    emoji("emoji_ice_cream", 0x1F368), emoji("emoji_soft_serve", 0x1F366),
    emoji("emoji_shaved_ice", 0x1F367), emoji("emoji_custard", 0x1F36E), emoji("emoji_honey", 0x1F36F),
    emoji("emoji_pie", 0x1F967), emoji("emoji_dango", 0x1F361), emoji("emoji_popcorn", 0x1F37F),
    emoji("emoji_waffle", 0x1F9C7), emoji("emoji_cherries", 0x1F352), emoji("emoji_strawberry", 0x1F353),
    emoji("emoji_croissant", 0x1F950), emoji("emoji_pancakes", 0x1F95E),
    // Blocks and toys
    emoji("emoji_bricks", 0x1F9F1), emoji("emoji_puzzle", 0x1F9E9), emoji("emoji_kite", 0x1FA81),
    emoji("emoji_yoyo", 0x1FA80), emoji("emoji_balloon", 0x1F388), emoji("emoji_robot", 0x1F916),
    emoji("emoji_race_car", 0x1F3CE), emoji("emoji_car", 0x1F697), emoji("emoji_train", 0x1F682),
    emoji("emoji_rocket", 0x1F680), emoji("emoji_dice", 0x1F3B2), emoji("emoji_nesting_dolls", 0x1FA86),
    emoji("emoji_magic_wand", 0x1FA84), emoji("emoji_drum", 0x1F941), emoji("emoji_trumpet", 0x1F3BA),
    emoji("emoji_guitar", 0x1F3B8), emoji("emoji_joystick", 0x1F579), emoji("emoji_game_pad", 0x1F3AE),
    emoji("emoji_crayon", 0x1F58D), emoji("emoji_palette", 0x1F3A8), emoji("emoji_gift", 0x1F381),
    emoji("emoji_ribbon", 0x1F380), emoji("emoji_crown", 0x1F451), emoji("emoji_pinata", 0x1FA85),
    emoji("emoji_bowling", 0x1F3B3), emoji("emoji_basketball", 0x1F3C0), emoji("emoji_airplane", 0x2708),
    emoji("emoji_top_hat", 0x1F3A9),
    // Islands and the sea
    emoji("emoji_island", 0x1F3DD), emoji("emoji_volcano", 0x1F30B), emoji("emoji_palm", 0x1F334),
    emoji("emoji_whale", 0x1F433), emoji("emoji_dolphin", 0x1F42C), emoji("emoji_fish", 0x1F41F),
    emoji("emoji_tropical_fish", 0x1F420), emoji("emoji_blowfish", 0x1F421), emoji("emoji_shark", 0x1F988),
    emoji("emoji_octopus", 0x1F419), emoji("emoji_crab", 0x1F980), emoji("emoji_shrimp", 0x1F990),
    emoji("emoji_squid", 0x1F991), emoji("emoji_lobster", 0x1F99E), emoji("emoji_shell", 0x1F41A),
    emoji("emoji_turtle", 0x1F422), emoji("emoji_sailboat", 0x26F5), emoji("emoji_ship", 0x1F6A2),
    emoji("emoji_anchor", 0x2693), emoji("emoji_wave", 0x1F30A), emoji("emoji_seal", 0x1F9AD),
    emoji("emoji_coral", 0x1FAB8), emoji("emoji_compass", 0x1F9ED), emoji("emoji_map", 0x1F5FA),
    // Mice, cheese and the house
    emoji("emoji_mouse", 0x1F42D), emoji("emoji_rat", 0x1F400), emoji("emoji_cheese", 0x1F9C0),
    emoji("emoji_house", 0x1F3E0), emoji("emoji_cottage", 0x1F3E1), emoji("emoji_door", 0x1F6AA),
    emoji("emoji_chair", 0x1FA91), emoji("emoji_bed", 0x1F6CF), emoji("emoji_couch", 0x1F6CB),
    emoji("emoji_key", 0x1F511), emoji("emoji_old_key", 0x1F5DD), emoji("emoji_candle", 0x1F56F),
    emoji("emoji_teapot", 0x1FAD6), emoji("emoji_teacup", 0x2615), emoji("emoji_bread", 0x1F35E),
    emoji("emoji_apple", 0x1F34E), emoji("emoji_broom", 0x1F9F9), emoji("emoji_basket", 0x1F9FA),
    emoji("emoji_mousetrap", 0x1FAA4), emoji("emoji_window", 0x1FA9F), emoji("emoji_mirror", 0x1FA9E),
    emoji("emoji_mantel_clock", 0x1F570), emoji("emoji_alarm_clock", 0x23F0),
    emoji("emoji_picture", 0x1F5BC), emoji("emoji_books", 0x1F4DA), emoji("emoji_yarn", 0x1F9F6),
    emoji("emoji_thread", 0x1F9F5), emoji("emoji_lamp", 0x1FA94),
    // The beach
    emoji("emoji_beach_umbrella", 0x26F1), emoji("emoji_sun", 0x2600), emoji("emoji_sunglasses", 0x1F576),
    emoji("emoji_bikini", 0x1F459), emoji("emoji_swim_shorts", 0x1FA73), emoji("emoji_flip_flop", 0x1FA74),
    emoji("emoji_sandal", 0x1F461), emoji("emoji_volleyball", 0x1F3D0), emoji("emoji_bucket", 0x1FAA3),
    emoji("emoji_coconut", 0x1F965), emoji("emoji_watermelon", 0x1F349), emoji("emoji_pineapple", 0x1F34D),
    emoji("emoji_tropical_drink", 0x1F379), emoji("emoji_lifebuoy", 0x1F6DF), emoji("emoji_camera", 0x1F4F7),
    emoji("emoji_sun_hat", 0x1F452), emoji("emoji_surfboard", 0x1F3C4),
    // City park
    emoji("emoji_tree", 0x1F333), emoji("emoji_pine", 0x1F332), emoji("emoji_tulip", 0x1F337),
    emoji("emoji_sunflower", 0x1F33B), emoji("emoji_rose", 0x1F339), emoji("emoji_blossom", 0x1F33C),
    emoji("emoji_hibiscus", 0x1F33A), emoji("emoji_clover", 0x1F340), emoji("emoji_maple_leaf", 0x1F341),
    emoji("emoji_mushroom", 0x1F344), emoji("emoji_bird", 0x1F426), emoji("emoji_dove", 0x1F54A),
    emoji("emoji_duck", 0x1F986), emoji("emoji_swan", 0x1F9A2), emoji("emoji_parrot", 0x1F99C),
    emoji("emoji_chipmunk", 0x1F43F), emoji("emoji_snail", 0x1F40C), emoji("emoji_butterfly", 0x1F98B),
    emoji("emoji_bee", 0x1F41D), emoji("emoji_ladybug", 0x1F41E), emoji("emoji_fountain", 0x26F2),
    emoji("emoji_bicycle", 0x1F6B2), emoji("emoji_scooter", 0x1F6F4), emoji("emoji_skateboard", 0x1F6F9),
    emoji("emoji_soccer_ball", 0x26BD), emoji("emoji_baseball", 0x26BE), emoji("emoji_tennis", 0x1F3BE),
    emoji("emoji_frisbee", 0x1F94F), emoji("emoji_umbrella", 0x2602), emoji("emoji_hot_dog", 0x1F32D),
    emoji("emoji_pretzel", 0x1F968), emoji("emoji_newspaper", 0x1F4F0), emoji("emoji_bus", 0x1F68C),
    emoji("emoji_traffic_light", 0x1F6A6), emoji("emoji_postbox", 0x1F4EE),
    // Decor and rewards
    emoji("emoji_rainbow", 0x1F308), emoji("emoji_cloud", 0x2601), emoji("emoji_star", 0x2B50),
    emoji("emoji_glowing_star", 0x1F31F), emoji("emoji_sparkles", 0x2728), emoji("emoji_heart", 0x2764),
    emoji("emoji_gem", 0x1F48E), emoji("emoji_moon", 0x1F319), emoji("emoji_snowflake", 0x2744),
    emoji("emoji_trophy", 0x1F3C6), emoji("emoji_medal", 0x1F3C5), emoji("emoji_coin", 0x1FA99),
    emoji("emoji_money_bag", 0x1F4B0), emoji("emoji_lock", 0x1F512), emoji("emoji_magnifier", 0x1F50D),
    emoji("emoji_bell", 0x1F514), emoji("emoji_hourglass", 0x23F3), emoji("emoji_light_bulb", 0x1F4A1),
    emoji("emoji_bomb", 0x1F4A3), emoji("emoji_lightning", 0x26A1), emoji("emoji_fire", 0x1F525),
    emoji("emoji_party_popper", 0x1F389), emoji("emoji_confetti", 0x1F38A), emoji("emoji_target", 0x1F3AF),

    // Interface shapes
    shape("ui_white", ShapeKind::White, 8, 8),
    shape("ui_panel_rounded", ShapeKind::PanelRounded, 128, 128, 40),
    shape("ui_button_rounded", ShapeKind::ButtonRounded, 128, 128, 40),
    shape("ui_button_round", ShapeKind::ButtonRound, 160, 160),
    shape("ui_bar", ShapeKind::Bar, 256, 48, 24),
    shape("ui_circle", ShapeKind::Circle, 128, 128),
    shape("ui_ring", ShapeKind::Ring, 128, 128),
    shape("ui_glow", ShapeKind::Glow, 128, 128),
    shape("ui_star", ShapeKind::Star, 128, 128),
    shape("ui_sparkle", ShapeKind::Sparkle, 64, 64),
    shape("ui_arrow", ShapeKind::Arrow, 128, 128),
    shape("ui_heart", ShapeKind::Heart, 128, 128),
    shape("ui_tick", ShapeKind::Tick, 128, 128, 0, false),
    shape("ui_cross", ShapeKind::Cross, 128, 128, 0, false),
    shape("ui_hand", ShapeKind::Hand, 128, 128, 0, false),
    shape("ui_chest", ShapeKind::Chest, 160, 128, 0, false),
    shape("ui_chest_open", ShapeKind::ChestOpen, 160, 160, 0, false),
    shape("ui_chest_silver", ShapeKind::ChestSilver, 160, 128, 0, false),
    shape("ui_chest_silver_open", ShapeKind::ChestSilverOpen, 160, 160, 0, false),
    shape("ui_chest_gold", ShapeKind::ChestGold, 160, 128, 0, false),
    shape("ui_chest_gold_open", ShapeKind::ChestGoldOpen, 160, 160, 0, false),
    shape("ui_wheel", ShapeKind::Wheel, 512, 512, 0, false),
    shape("ui_wheel_pointer", ShapeKind::WheelPointer, 64, 96, 0, false),
    shape("ui_lock", ShapeKind::Lock, 128, 128, 0, false),
    shape("ui_ticket", ShapeKind::Ticket, 160, 112, 0, false),
    shape("decor_bench", ShapeKind::Bench, 192, 128, 0, false),
};
// clang-format on

constexpr std::size_t emoji_count = static_cast<std::size_t>(
    std::count_if(std::begin(entries), std::end(entries), [](const ArtEntry& e) { return e.emoji != 0; }));

}  // namespace

// The view covers the static table itself, so callers may keep it, or pointers into it, for as
// long as the program runs. Emoji rows come first, then the interface shapes and the bench.
std::span<const ArtEntry> catalogue() { return entries; }

// The length is counted at compile time from the rows with a non-zero code, but the view always
// starts at the first row. It is right only while no shape stands before an emoji. With the rows
// emoji, shape, emoji the count would be 2, and the view would hold the first emoji and the shape
// and miss the last emoji. Add new emoji above the interface shapes; the count then follows by
// itself.
std::span<const ArtEntry> emoji_entries() {
  // Emoji come first in the table.
  return std::span<const ArtEntry>(entries, emoji_count);
}

// Looks a picture up by its exact name, case included, by walking the table from the front. If a
// name stood twice, the earlier row would win and the later one could never be reached from here.
// The cost grows with the table, so code that needs a picture often can keep the pointer, which
// stays valid.
const ArtEntry* find(std::string_view name) {
  // The loop variable has to be a reference: its address is returned, and a copy would be gone
  // once the loop ends.
  for (const auto& e : entries)
    if (e.name == name) return &e;
  // An unknown or empty name ends here, so callers must test for null before they read the entry.
  return nullptr;
}

// Adds one sprite for each row, in table order. The slice border, the tint flag and the choice
// between glyph and shape are not passed on; code that draws has to read them from the catalogue
// entry, which it can find by the same name.
void register_sprites(SpriteLibrary& library) {
  for (const auto& e : entries) {
    Sprite s;
    // The table holds string views while the sprite gets a string of its own, so the conversion is
    // spelled out.
    s.name = std::string(e.name);
    // The casts are needed because braces do not accept an int variable where a float is expected.
    // An emoji row becomes 136 by 128.
    s.size_px = {static_cast<float>(e.width), static_cast<float>(e.height)};
    library.add(std::move(s));
  }
}

}  // namespace engine::art
