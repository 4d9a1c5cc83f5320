#pragma once
// The full-screen picture of a simulated app-open ad: the test-ad cover with the network's name,
// a "welcome back" card and a "Continue to app" button that closes it. Kept across scene loads
// ("Kept/TestOpenAd"), so it shows over the splash and over the game alike.

#include <memory>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class AppOpenAdUnit;

engine::GameObject* open_app_open_ad_screen(engine::Engine& engine, AppOpenAdUnit& unit,
                                            std::weak_ptr<bool> unit_alive);

}  // namespace sdk
