/*
 * Builds the cover for one simulated full-screen ad and keeps it in step with that ad.
 * open_test_ad_screen() assembles the canvas, card and buttons and attaches a component that stops
 * the game clock, then on each frame feeds real time to the ad and copies its countdown and close
 * state to the screen. The ad is held by plain pointer, so frame and tap code asks a weak token
 * whether it still exists before touching it. Once the token has expired, the component destroys
 * the canvas, which gives clock and sound back.
 */
#include "sdk/ads/test_ad_screen.hpp"

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/device/audio_listener.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "sdk/ads/shown_ad.hpp"
#include "sdk/ads/test_ad_pieces.hpp"

namespace sdk {
namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Above every screen of the game, toasts included.
constexpr int test_ad_sort_order = 30000;

using test_ad::caption;
using test_ad::element;
using test_ad::picture;

// Holds the game's clock and sound for as long as the cover lives, and gives back exactly what
// was there before (a no-internet dialog may have slowed the clock already).
class TestAdScreen : public engine::Component {
 public:
  // Valid only while ad_alive has not expired.
  ShownAd* ad = nullptr;
  std::weak_ptr<bool> ad_alive;
  // This and close_button are filled in by the opener; on_frame() uses both without a null check,
  // so they must be set before the first frame.
  ui::Text* countdown = nullptr;
  GameObject* close_button = nullptr;

  // To be called once per screen: a second call would save the zero scale and the paused sound as
  // the state to restore.
  void hold_the_game() {
    held_time_scale_ = engine().time().time_scale();
    engine().time().set_time_scale(0);
    auto& listener = engine().service<engine::AudioListener>();
    sound_was_paused_ = listener.paused();
    listener.set_paused(true);
  }

 protected:
  void on_frame() override {
    if (ad_alive.expired()) {
      engine().destroy(&game_object());
      return;
    }
    // Unscaled time, because the time scale is 0 under the ad and scaled time would never move the
    // countdown.
    ad->advance(engine().time().unscaled_delta_time());
    // Advancing may end the ad or its owner, so both are asked again, the token first: showing()
    // must not be called on an ad that is gone.
    if (ad_alive.expired() || !ad->showing()) return;
    countdown->text = ad->countdown_text();
    close_button->set_active(ad->can_close());
  }
  // Restores the saved values instead of fixed ones: a clock that ran at 0.5 before the ad goes
  // back to 0.5, not to 1.
  void on_destroyed() override {
    engine().time().set_time_scale(held_time_scale_);
    engine().service<engine::AudioListener>().set_paused(sound_was_paused_);
  }

 private:
  double held_time_scale_ = 1;
  bool sound_was_paused_ = false;
};

// The format is told from its title: one containing "Rewarded", such as "Rewarded video", gets the
// blue stage and the gift, any other the violet stage and the star.
void build_ad_card(GameObject& cover, ShownAd& ad, std::weak_ptr<bool> alive) {
  const bool rewarded = ad.format_title().find("Rewarded") != std::string::npos;
  auto* card = element(cover, "Video", {0.5f, 0.5f}, {900, 760}, {0, 120});
  picture(*card, "ui_panel_rounded", Color::rgba8(34, 38, 58));
  GameObject& c = card->game_object();
  auto* stage = element(c, "Stage", {0.5f, 0.5f}, {820, 440}, {0, 70});
  picture(*stage, "ui_panel_rounded", rewarded ? Color::rgba8(70, 110, 190) : Color::rgba8(120, 80, 170), true);
  // A tap on the advert itself is a click, as on a phone.
  ShownAd* target = &ad;
  // The button can outlive the ad until the next frame notices, so the token is captured with the
  // pointer and a tap in between does nothing.
  stage->game_object().add_component<ui::Button>()->on_click.add([target, alive] {
    if (!alive.expired()) target->click();
  });
  auto* glow = element(stage->game_object(), "Glow", {0.5f, 0.5f}, {420, 420});
  picture(*glow, "ui_glow", Color::rgba8(255, 230, 150, 160));
  auto* art = element(stage->game_object(), "Art", {0.5f, 0.5f}, {240, 226});
  picture(*art, rewarded ? "emoji_gift" : "emoji_star", Color::white());
  caption(c, "Network", {820, 70}, {0, -230}, ad.format_title() + " \xC2\xB7 " + ad.network(), 40,
          Color::rgba8(200, 210, 235));
  caption(c, "Placement", {820, 60}, {0, -300}, "Placement: " + ad.placement(), 32, Color::rgba8(150, 160, 190));
}

}  // namespace

GameObject* open_test_ad_screen(engine::Engine& engine, ShownAd& ad, std::weak_ptr<bool> ad_alive) {
  engine::Engine::Batch batch(engine);
  auto* canvas = ui::create_canvas(engine, "TestAd", test_ad_sort_order);
  GameObject& root = canvas->game_object();
  engine.keep_across_loads(&root);

  auto* cover = element(root, "Cover", {0.5f, 0.5f}, {0, 0});
  cover->stretch_to_parent();
  // The cover catches every tap: nothing of the game underneath may be pressed while an ad shows.
  picture(*cover, "ui_white", Color::rgba8(12, 14, 24), true);
  GameObject& c = cover->game_object();

  auto* ribbon = element(c, "TestAdLabel", {0.5f, 1}, {620, 130}, {0, -230});
  picture(*ribbon, "ui_button_rounded", Color::rgba8(235, 70, 70));
  caption(ribbon->game_object(), "Text", {600, 110}, {0, 6}, "TEST AD", 72);
  build_ad_card(c, ad, ad_alive);

  // Sits on the root, so that destroying its own object takes the whole cover with it.
  auto* screen = root.add_component<TestAdScreen>();
  screen->ad = &ad;
  screen->ad_alive = ad_alive;
  screen->countdown =
      caption(c, "Countdown", {800, 100}, {0, -420}, ad.countdown_text(), 56, Color::rgba8(255, 220, 90));
  screen->hold_the_game();

  auto* close = element(c, "CloseButton", {1, 1}, {150, 150}, {-110, -110});
  picture(*close, "ui_circle", Color::rgba8(240, 240, 245), true);
  auto* cross = element(close->game_object(), "Cross", {0.5f, 0.5f}, {80, 80});
  picture(*cross, "ui_cross", Color::rgba8(40, 44, 70));
  auto* button = close->game_object().add_component<ui::Button>();
  ShownAd* target = &ad;
  button->on_click.add([target, alive = ad_alive] {
    if (!alive.expired()) target->close();
  });
  screen->close_button = &close->game_object();
  // Set here as well as in on_frame(), so that the button has the right state before the first
  // frame runs.
  screen->close_button->set_active(ad.can_close());
  return &root;
}

}  // namespace sdk
