#pragma once
// A circle in the object's space. Under a non-uniform scale it keeps its round shape and takes
// the larger of the two scale factors.

#include "engine/physics/collider2d.hpp"

namespace engine::physics {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);

 protected:
  void local_pieces(std::vector<ConvexPiece>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine::physics
