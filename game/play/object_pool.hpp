#pragma once
// Reusable objects of the level screen: the bar's icons and the two effects shown at a found
// item. Everything is made once, hidden, and handed out again and again; an exhausted pool hands
// out nothing and the caller does without.

#include <cstddef>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/prefab/prefab.hpp"
#include "game/core/run_scoped.hpp"

class SV_ObjectIcon;

class ObjectPool : public engine::Component {
 public:
  static inline RunScoped<ObjectPool*> Instance;

  std::vector<engine::Ref<engine::GameObject>> SwordHitObjects, PoofObjects;
  std::vector<engine::Ref<SV_ObjectIcon>> HiddenObjects;
  engine::Ref<engine::GameObject> PoolContainer;
  engine::Prefab SwordHitObj, PoofObj, HiddenObj;
  int amountToPoolEach = 4;
  float deactivateObjectTimeInSeconds = 1;
  // More than the distinct item names of any shipped level.
  int amountOfPoolForHiddenObjects = 40;

  // The first hidden icon in pool order, shown; null when every icon is in use.
  SV_ObjectIcon* GetHiddenObject();
  // The first idle effect, shown for `deactivateObjectTimeInSeconds`; null when all are busy.
  engine::GameObject* GetSwordHitObject();
  engine::GameObject* GetPoofObject();
  // Hides an icon and puts it back under the pool, named as returned.
  void ReturnHiddenObject(SV_ObjectIcon& icon);
  void turnEveryHiddentFalse();

  // Makes the copies now if the first frame has not come yet (the bar may be rebuilt first).
  void fill();

 protected:
  void on_created() override;
  void on_first_frame() override { fill(); }
  void on_destroyed() override;

 private:
  engine::GameObject* take_effect(std::vector<engine::Ref<engine::GameObject>>& pool);

  bool filled_ = false;
  // Icons before this index were in use when last looked at; a rebuild takes icons in order,
  // so each lookup resumes where the previous one stopped instead of rescanning the pool.
  std::size_t free_hint_ = 0;
};
