// Scenario dumps: one JSON object per line.

#include <nlohmann/json.hpp>

#include "backends/headless/scenario_runner.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace automation {
namespace {

nlohmann::json object_line(engine::GameObject& o) {
  nlohmann::json j;
  const engine::Vec3 p = o.transform().position();
  j["path"] = o.path();
  j["active"] = o.active_in_hierarchy();
  j["self"] = o.active_self();
  j["tag"] = o.tag();
  j["position"] = {p.x, p.y, p.z};
  // Setting the array first makes an object without components print [] and not null. The
  // reference points into j, so the names land in the result.
  auto& names = j["components"] = nlohmann::json::array();
  for (const auto& c : o.components()) names.push_back(c->type_name());
  return j;
}

}  // namespace

void ScenarioRunner::register_dump_commands() {
  commands_["dump"] = [this](const Command& c) {
    const std::string& what = c.args[0];
    if (what == "log") {
      for (const auto& l : host_.log_ring().since(log_mark_))
        emit(nlohmann::json{{"level", engine::log::level_name(l.level)}, {"text", l.text}}.dump());
    } else if (what == "tree") {
      // A null root stands for the whole tree. A path that was given but not found fails before
      // anything is printed.
      engine::GameObject* root = nullptr;
      if (c.args.size() == 2) {
        root = host_.engine().find_path(c.args[1]);
        if (!root) {
          fail(c, "no object at " + c.args[1]);
          return;
        }
      }
      host_.engine().for_each_object([&](engine::GameObject& o) {
        // The root is compared by address so that it is printed along with the objects below it.
        if (root && &o != root && !o.is_child_of(root)) return;
        nlohmann::json j = object_line(o);
        // The describers add their own keys to the same JSON object, so it must be emitted after
        // they have run.
        for (auto& describe : tree_describers_) describe(o, j);
        emit(j.dump());
      });
    } else {
      // Looked up when the command runs, so other groups may register their dumps before or after
      // this one.
      auto it = dumps_.find(what);
      if (it == dumps_.end()) {
        fail(c, "dump " + what + " is not available in this build");
        return;
      }
      it->second(c);
    }
  };
}

}  // namespace automation
