// The committed levels as the engine builds them: every part the engine reads is understood,
// and a tap on an item's free part picks that very item.

#include <gtest/gtest.h>

#include "content_paths.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/prefab/object_data.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/component_readers.hpp"
#include "engine/world/pick.hpp"
#include "tools/levelgen/level_view.hpp"

namespace levelgen {
namespace {

using testing::content_dir;
using testing::read_json;

// A point of the item's collider that no item drawn in front of it covers.
std::optional<Point> free_point(const LevelView& level, const ItemView& item) {
  for (const Point& p : item.collider->samples()) {
    const bool covered = std::any_of(level.items.begin(), level.items.end(), [&](const ItemView& other) {
      return &other != &item && other.collider->contains(p) &&
             level.in_front(level.sprites[other.sprite], level.sprites[item.sprite]);
    });
    if (!covered) return p;
  }
  return std::nullopt;
}

TEST(LevelInEngine, EveryItemIsPickedWhereItShows) {
  engine::Engine e;
  e.screen().set_size(1000, 2000);
  engine::GameObject* camera_object = e.create("Main Camera");
  camera_object->transform().set_position({0, 60, -10});
  auto* camera = camera_object->add_component<engine::world::Camera>();
  camera->orthographic_size = 70;

  engine::data::ComponentReaders readers;
  engine::world::add_world_component_readers(readers);
  // The game's own components are read by the game; here only their presence matters.
  for (const char* type : {"LevelInfo", "AreaHolder", "AreaWiseFindAbles", "AreaReveal", "Env_ObjectToFind",
                           "TreasureBox_Pickable", "TreasureBox_OnClick"})
    readers.add(type, [](engine::GameObject&, const nlohmann::json&, engine::data::LinkContext&) {});

  for (const auto& file : std::filesystem::directory_iterator(content_dir() / "levels")) {
    if (file.path().extension() != ".json") continue;
    SCOPED_TRACE(file.path().filename().string());
    const nlohmann::json document = read_json(file.path());
    const auto built = engine::data::ObjectBuilder(readers).build(document);
    ASSERT_NE(built.root, nullptr);
    EXPECT_TRUE(built.problems.empty()) << built.problems.front();
    e.step(1.0 / 60);

    const LevelView level = read_level(document);
    auto& physics = e.service<engine::physics::Physics2D>();
    for (const ItemView& item : level.items) {
      const auto at = free_point(level, item);
      ASSERT_TRUE(at) << item.id;
      const auto hit = engine::world::pick(
          *camera, physics,
          camera->world_to_screen({static_cast<float>(at->x), static_cast<float>(at->y), 0}));
      ASSERT_TRUE(hit) << item.id;
      const Point shown = level.sprites[item.sprite].world.position;
      const auto hit_at = hit->game_object->transform().position();
      EXPECT_EQ(hit->game_object->name(), item.name) << item.id;
      EXPECT_NEAR(hit_at.x, shown.x, 0.01) << item.id;
      EXPECT_NEAR(hit_at.y, shown.y, 0.01) << item.id;
    }
    e.destroy_immediate(built.root);
  }
}

}  // namespace
}  // namespace levelgen
