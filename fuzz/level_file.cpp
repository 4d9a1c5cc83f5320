// Level files are outside input: whatever one holds, it parses within the nesting cap and builds
// into objects, or is refused, with problems reported and nothing crashing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/json/outside.hpp"
#include "engine/prefab/object_data.hpp"
#include "engine/world/component_readers.hpp"
#include "game/play/level_thresholds.hpp"

namespace {

// The world's readers, and the game's check of the area thresholds every level carries.
engine::data::ComponentReaders level_readers() {
  engine::data::ComponentReaders readers;
  engine::world::add_world_component_readers(readers);
  readers.add("AreaHolder",
              [](engine::GameObject&, const nlohmann::json& fields, engine::data::LinkContext& ctx) {
                const auto props = fields.find("areaProps");
                if (props == fields.end() || !props->is_object()) return;
                const auto list = props->find("AreaObjNum");
                std::string problem;
                if (list != props->end() && list->is_array() && !read_area_thresholds(*list, problem))
                  ctx.problem(problem);
              });
  return readers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::data::ComponentReaders readers = level_readers();
  nlohmann::json document;
  std::string error;
  if (!engine::json::parse_outside(std::string_view(reinterpret_cast<const char*>(data), size), document,
                                   error))
    return 0;
  engine::Engine engine;
  const engine::data::BuildResult built = engine::data::ObjectBuilder(readers).build(document);
  if (built.root) engine.destroy(built.root);
  engine.step(1.0 / 60);
  return 0;
}
