#pragma once
// The full-screen picture of a simulated ad: a dark cover over the whole game, clearly marked as a
// test ad, with the network's name, a countdown to the reward and then a close button. It is an
// ordinary interface object kept across scene loads, so the window draws it over the game and
// headless scenarios can see it ("Kept/TestAd") and press its close button.

#include <memory>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class RewardedAdUnit;

engine::GameObject* open_test_ad_screen(engine::Engine& engine, RewardedAdUnit& unit,
                                        std::weak_ptr<bool> unit_alive);

}  // namespace sdk
