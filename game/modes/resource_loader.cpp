/*
 * Load answers from the pool when it holds a real asset; otherwise it requests the resource, and
 * the completion parses the text, fills the pool and reports. GetResource only looks in the pool,
 * so its null can mean a path not loaded yet as well as one that failed.
 */
#include "game/modes/resource_loader.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/json/outside.hpp"
#include "engine/resources/resources.hpp"

namespace {

LevelAssetPtr parse(const engine::ResourceRequest& request) {
  if (!request.text()) {
    engine::log::error("Level resource " + request.path() + " was not found");
    return nullptr;
  }
  nlohmann::json doc;
  std::string problem;
  // Valid JSON with an array or a bare number at its root is refused too, so a non-null asset has
  // an object there.
  if (!engine::json::parse_outside(*request.text(), doc, problem) || !doc.is_object()) {
    engine::log::error("Level resource " + request.path() + " is not a level document" +
                       (problem.empty() ? std::string() : " (" + problem + ")"));
    return nullptr;
  }
  return std::make_shared<const LevelAsset>(LevelAsset{request.path(), std::move(doc)});
}

}  // namespace

void ResourceLoader::Load(const std::string& path, std::function<void(LevelAssetPtr)> callback) {
  // The pointer is tested as well as the key, because a failed load leaves a null entry that must
  // not count as an answer.
  if (auto cached = Pool->find(path); cached != Pool->end() && cached->second) {
    if (callback) callback(cached->second);
    return;
  }
  auto& resources = engine::Engine::current().service<engine::Resources>();
  resources.load_async(path, [path, callback = std::move(callback)](const engine::ResourceRequest& request) {
    LevelAssetPtr asset = parse(request);
    // Of two overlapping loads the first stored wins; an empty entry gives way to a real asset,
    // so a resource that appears later is cached once it loads.
    auto& slot = Pool.get()[path];
    if (!slot) slot = asset;
    if (callback) callback(slot ? slot : asset);
  });
}

LevelAssetPtr ResourceLoader::GetResource(const std::string& key) {
  const auto& pool = Pool.get();
  auto it = pool.find(key);
  return it == pool.end() ? nullptr : it->second;
}
