#pragma once
// The geometry of a text label handed to mesh effects: 4 corners per quad (top left, top right,
// bottom right, bottom left), and the same as a triangle list of 6 vertices per quad
// (corners 0, 1, 2, 2, 3, 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
  Vec3 position;  // local units of the label's object
  Color color;
  Vec2 uv;
};

class VertexHelper {
 public:
  // Number of stored corners (4 per quad).
  int currentVertCount() const { return static_cast<int>(mCorners.size()); }
  int quadCount() const { return currentVertCount() / 4; }

  void AddQuad(const UIVertex (&corners)[4]) { mCorners.insert(mCorners.end(), corners, corners + 4); }
  void Clear() { mCorners.clear(); }

  // The triangle list, 6 vertices per quad.
  void GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(mCorners.size() / 4 * 6);
    static constexpr int kOrder[6] = {0, 1, 2, 2, 3, 0};
    for (size_t q = 0; q + 3 < mCorners.size(); q += 4)
      for (int k : kOrder) out.push_back(mCorners[q + k]);
  }

  const UIVertex& corner(int index) const { return mCorners.at(static_cast<size_t>(index)); }
  // Overwrites one corner; out-of-range indices are ignored.
  void SetUIVertex(const UIVertex& vertex, int index) {
    if (index >= 0 && index < currentVertCount()) mCorners[static_cast<size_t>(index)] = vertex;
  }

 private:
  std::vector<UIVertex> mCorners;
};

// A component that changes a text label's geometry each time the label builds it.
class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
