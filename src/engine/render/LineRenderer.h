#pragma once
// A polyline of positions with a width and a colour that go from the start to the end.
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  float startWidth = 1, endWidth = 1;  // units
  Color startColor = Color::White(), endColor = Color::White();
  bool useWorldSpace = true;  // else positions are local to the object
  std::string material;       // the look's name; drawing is flat colour

  int positionCount() const { return static_cast<int>(mPositions.size()); }
  void SetPositionCount(int count) { mPositions.resize(static_cast<size_t>(std::max(0, count))); }
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> positions) { mPositions = std::move(positions); }
  const std::vector<Vec3>& positions() const { return mPositions; }

  void Draw(DrawContext& context) override;

 private:
  std::vector<Vec3> mPositions;
};

}  // namespace engine
