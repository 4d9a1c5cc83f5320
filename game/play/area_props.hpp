#pragma once
// The areas of a level, one entry per area at the same index in each list.

#include <algorithm>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/box_collider2d.hpp"

struct AreaProps {
  bool isPopable = false;
  std::vector<engine::Vec3> AreaPos;
  std::vector<int> AreaObjNum;  // cumulative: area a is complete when the level's finds reach it
  std::vector<engine::Ref<engine::physics::BoxCollider2D>> areaColliders;

  // Areas that have everything an area needs; lists of unequal length count only the complete ones.
  int area_count() const {
    return static_cast<int>(std::min({AreaPos.size(), AreaObjNum.size(), areaColliders.size()}));
  }
  // The threshold of an area, or 0 for an index outside the level.
  int threshold(int area) const {
    return area >= 0 && area < static_cast<int>(AreaObjNum.size())
               ? AreaObjNum[static_cast<std::size_t>(area)]
               : 0;
  }
};
