#pragma once
// The full-screen picture of a simulated ad of any format: a dark cover over the whole game,
// clearly marked as a test ad, with the format, network and placement, a countdown and a close
// button. While it shows, the game's clock and sound are paused as a phone pauses an app under a
// full-screen ad. It is an ordinary interface object kept across scene loads, so the window draws
// it over the game and headless scenarios can see it ("Kept/TestAd") and press its buttons.

#include <memory>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class ShownAd;

// `ad_alive` expires with the unit: the cover then goes too.
engine::GameObject* open_test_ad_screen(engine::Engine& engine, ShownAd& ad, std::weak_ptr<bool> ad_alive);

}  // namespace sdk
