#pragma once
// Asynchronous loads of level resources through a cache that lasts the whole run. A path loaded
// once is answered at once afterwards; a path that gave nothing is loaded again next time.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/core/run_scoped.hpp"

// A parsed level resource: the object data of one level hierarchy.
struct LevelAsset {
  std::string path;
  nlohmann::json document;
};

using LevelAssetPtr = std::shared_ptr<const LevelAsset>;

class ResourceLoader {
 public:
  // Path → asset; an empty entry marks a path whose load gave nothing.
  static inline RunScoped<std::map<std::string, LevelAssetPtr>> Pool;

  // Calls `callback` with the asset, or with none when the resource is missing or does not parse
  // (logged). Never calls it inside this call unless the path is cached.
  static void Load(const std::string& path, std::function<void(LevelAssetPtr)> callback);
  static LevelAssetPtr GetResource(const std::string& key);
};
