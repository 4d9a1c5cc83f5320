#pragma once
// The ad framework on an engine of its own: the service stand-ins, an in-memory store, every log
// line kept, and the placement documents read from the game's content folder.

#include <string>

#include "engine/resources/resources.hpp"
#include "game/ads/orvanta.hpp"
#include "game/ads/placeholder_reader.hpp"
#include "testing/game_run.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace ads_test {

// Pads a document past the shortest length a served copy may have.
inline std::string padded(std::string document) {
  while (document.size() < 50) document.insert(document.size() - 1, " ");
  return document;
}

class AdsTest : public services_test::ServicesTest {
 protected:
  AdsTest() { engine.service<engine::Resources>().set_root(game_support::game_content()); }

  PlaceholderReader& reader() { return PlaceholderReader::Instance(); }
  Orvanta& orvanta() { return Orvanta::Instance(); }
  // The game's one initialisation call, as the boot makes it.
  void initialise() {
    orvanta().initOrvanta(Orvanta::AdmobAdPosition::Bottom, Orvanta::MaxBannerPosition::BottomCenter, false);
  }

  // The framework started and initialised offline, so remote configuration serves no document over `document`.
  void start_offline_on(const std::string& document) {
    set_network(false);
    orvanta();
    run(0.1);
    initialise();
    set_network(true);
    reader().setRemoteJson(padded(document));
  }
};

}  // namespace ads_test
