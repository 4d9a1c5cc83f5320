#pragma once
// An axis-aligned box in the object's space, turned and scaled with the object.

#include "engine/physics/collider2d.hpp"

namespace engine::physics {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 size);

 protected:
  void local_pieces(std::vector<ConvexPiece>& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine::physics
