/*
 * Draws small scenes into a recording renderer and checks the clip rectangle each image is drawn
 * under. ClipRecorder remembers the clip set last and copies it at every DrawTriangles() call, so
 * the entries of clips follow the draw order, one per image in these scenes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Drawable.h"
#include "engine/ui/RectMask2D.h"

namespace {

// Records the clip in force at each draw.
class ClipRecorder : public engine::NullRenderer {
 public:
  ClipRecorder() : NullRenderer(1080, 1920) {}
  void SetClipRect(const engine::PixelRect* clip) override {
    // A null clip means no clipping and is kept as nullopt. The rectangle is copied, so the record
    // does not rely on the pointer after the call.
    current = clip ? std::optional(*clip) : std::nullopt;
  }
  void DrawTriangles(const engine::Sprite*, engine::Vec2, const engine::Vertex*, int, const int*,
                     int) override {
    clips.push_back(current);
  }
  std::optional<engine::PixelRect> current;
  std::vector<std::optional<engine::PixelRect>> clips;
};

using RectMask = UiTest;

TEST_F(RectMask, GraphicsBelowAMaskAreClippedToItsOverlapWithOuterMasks) {
  auto& canvas = MakeCanvas("canvas", 0);
  MakeImage("before", canvas.gameObject(), {50, 50});
  engine::Image& outer = MakeImage("outer", canvas.gameObject(), {200, 100}, {0, 0});
  outer.gameObject().AddComponent<engine::RectMask2D>();
  engine::Image& inner = MakeImage("inner", outer.gameObject(), {100, 300}, {80, 0});
  inner.gameObject().AddComponent<engine::RectMask2D>();
  MakeImage("deep", inner.gameObject(), {500, 500});
  MakeImage("after", canvas.gameObject(), {50, 50});

  ClipRecorder renderer;
  engine::DrawScene(*scene, renderer);
  // Screen 1080 x 1920 at scale 1: canvas (0, 0) is pixel (540, 960), y down.
  const engine::PixelRect outerRect{440, 910, 200, 100};
  // In height the inner image would reach 810..1110, which the outer mask cuts to 910..1010.
  const engine::PixelRect innerRect{570, 910, 70, 100};  // x 570..670 cut to the outer 640
  ASSERT_EQ(renderer.clips.size(), 5u);
  EXPECT_EQ(renderer.clips[0], std::nullopt);
  // A mask clips its own image too, not only the children below it.
  EXPECT_EQ(renderer.clips[1], outerRect);
  EXPECT_EQ(renderer.clips[2], innerRect);
  EXPECT_EQ(renderer.clips[3], innerRect);
  // The clip ends with the masked subtree, so a later sibling is drawn without one.
  EXPECT_EQ(renderer.clips[4], std::nullopt);
  EXPECT_EQ(renderer.current, std::nullopt);
}

TEST_F(RectMask, AMaskWithoutAreaHidesWhatIsBelowIt) {
  auto& canvas = MakeCanvas("canvas", 0);
  engine::Image& outer = MakeImage("outer", canvas.gameObject(), {100, 100});
  outer.gameObject().AddComponent<engine::RectMask2D>();
  // This mask spans x 380..420 and the outer one -50..50. With no overlap, neither its own image
  // nor its child is drawn.
  engine::Image& apart = MakeImage("apart", outer.gameObject(), {40, 40}, {400, 0});
  apart.gameObject().AddComponent<engine::RectMask2D>();
  MakeImage("hidden", apart.gameObject(), {40, 40});
  ClipRecorder renderer;
  engine::DrawScene(*scene, renderer);
  EXPECT_EQ(renderer.clips.size(), 1u);  // only the outer image
}

}  // namespace
