#include "engine/render/Renderer.h"

namespace engine {

void Renderer::DrawQuad(const Sprite* sprite, Vec2 drawnSize, const Vec2 corners[4], Color color, Vec2 uvMin,
                        Vec2 uvMax) {
  const Vertex v[4] = {
      {corners[0], color, {uvMin.x, uvMin.y}},
      {corners[1], color, {uvMax.x, uvMin.y}},
      {corners[2], color, {uvMax.x, uvMax.y}},
      {corners[3], color, {uvMin.x, uvMax.y}},
  };
  static const int kIndices[6] = {0, 1, 2, 2, 3, 0};
  DrawTriangles(sprite, drawnSize, v, 4, kIndices, 6);
}

}  // namespace engine
