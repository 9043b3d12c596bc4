/*
 * Checks the quads a text component builds, the width it prefers and the calls its mesh effects
 * get. BuildGeometry() fills a VertexHelper with four corners per character, so quad n starts at
 * corner 4n, running top left, top right, bottom right, bottom left. BuildMesh() also hands the
 * result to the effects on the same object, which CountEffect observes.
 */
#include "UiFixture.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace {
// Counts its calls and keeps the vertex count of the latest one, leaving the mesh as it is.
struct CountEffect : engine::BaseMeshEffect {
  int calls = 0;
  int seen = 0;
  void ModifyMesh(engine::VertexHelper& vh) override {
    ++calls;
    seen = vh.currentVertCount();
  }
};
}  // namespace

TEST_F(UiTest, TextLaysOutOneQuadPerCharacterIncludingLineFeeds) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  auto& go = scene->CreateGameObject("label", &canvas.gameObject());
  // Centred on the origin, this rect has its edges at x -300 and 300 and y -150 and 150.
  go.AddComponent<engine::RectTransform>().SetCentered({600, 300});
  auto& label = go.AddComponent<engine::Text>();
  label.fontSize = 50;

  struct Case {
    const char* text;
    int quads;
  };
  // Each line feed takes a quad, even at the end of the text. The last case is five bytes of UTF-8
  // but three characters, so three quads.
  for (const Case& c : {Case{"", 0}, Case{"abc", 3}, Case{"ab\ncd", 5}, Case{"a\n\nb", 4}, Case{"x\n", 2},
                        Case{"\xC3\xA9t\xC3\xA9", 3}}) {
    SCOPED_TRACE(c.text);
    label.text = c.text;
    engine::VertexHelper vh;
    label.BuildGeometry(vh);
    EXPECT_EQ(vh.quadCount(), c.quads);
    EXPECT_EQ(vh.currentVertCount(), 4 * c.quads);
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The stream holds two separate triangles per quad, so 6 vertices instead of 4.
    EXPECT_EQ(stream.size(), 6u * c.quads);
  }

  // "ab\ncd": the line feed quad has no width and sits at the end of line one; the second line
  // starts one line lower, left-aligned under the first.
  label.text = "ab\ncd";
  label.alignment = engine::TextAnchor::UpperLeft;
  engine::VertexHelper vh;
  label.BuildGeometry(vh);
  const float a = engine::Font::Advance(U'a', 50), b = engine::Font::Advance(U'b', 50);
  EXPECT_NEAR(vh.corner(0).position.x, -300, 1e-3);      // rect left edge
  EXPECT_NEAR(vh.corner(0).position.y, 150, 1e-3);       // rect top edge
  EXPECT_NEAR(vh.corner(4).position.x, -300 + a, 1e-3);  // 'b' follows 'a'
  // Corner 8 opens quad 2, the line feed, after the widths of 'a' and 'b'.
  EXPECT_NEAR(vh.corner(8).position.x, -300 + a + b, 1e-3);
  EXPECT_NEAR(vh.corner(9).position.x, vh.corner(8).position.x, 1e-6);  // zero-width line feed
  EXPECT_NEAR(vh.corner(12).position.x, -300, 1e-3);
  EXPECT_NEAR(vh.corner(12).position.y, 150 - engine::Font::LineHeight(50), 1e-3);
  EXPECT_GT(vh.corner(0).position.y, vh.corner(3).position.y);  // corner 0 top left, 3 bottom left

  // Right alignment ends every line at the right edge; centred lines are centred on the rect.
  label.alignment = engine::TextAnchor::MiddleRight;
  // The helper is reused without clearing, so the build has to replace the old quads for these
  // corner numbers to hold.
  label.BuildGeometry(vh);
  EXPECT_NEAR(vh.corner(5).position.x, 300, 1e-3);  // 'b' ends line one
  // Corner 17 is the top right of quad 4, the 'd' that ends line two.
  EXPECT_NEAR(vh.corner(17).position.x, 300, 1e-3);
  label.alignment = engine::TextAnchor::LowerCenter;
  label.text = "abc";
  label.BuildGeometry(vh);
  // These are the left end of 'a' and the right end of 'c'; a sum of 0 means the line is symmetric
  // about x = 0.
  EXPECT_NEAR(vh.corner(0).position.x + vh.corner(9).position.x, 0, 1e-3);
  EXPECT_NEAR(vh.corner(3).position.y, -150, 1e-3);
}

TEST_F(UiTest, PreferredWidthFollowsTheTextAndItsSize) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  auto& go = scene->CreateGameObject("label", &canvas.gameObject());
  auto& label = go.AddComponent<engine::Text>();
  label.fontSize = 40;
  label.text = "12";
  const float two = label.preferredWidth();
  EXPECT_GT(two, 0);
  label.text = "1234";
  const float four = label.preferredWidth();
  EXPECT_GT(four, two);
  label.fontSize = 80;
  EXPECT_FLOAT_EQ(label.preferredWidth(), four * 2);
  label.text = "12";
  EXPECT_FLOAT_EQ(label.preferredWidth(), two * 2);
  label.text.clear();
  EXPECT_EQ(label.preferredWidth(), 0);
}

TEST_F(UiTest, MeshEffectsRunOnEveryBuild) {
  engine::Canvas& canvas = MakeCanvas("canvas", 0);
  auto& go = scene->CreateGameObject("label", &canvas.gameObject());
  go.AddComponent<engine::RectTransform>().SetCentered({600, 300});
  auto& label = go.AddComponent<engine::Text>();
  auto& effect = go.AddComponent<CountEffect>();
  label.text = "hi\n";
  engine::VertexHelper vh;
  label.BuildMesh(vh);
  label.BuildMesh(vh);
  EXPECT_EQ(effect.calls, 2);
  // Three characters with 4 corners each make 12, and the second build does not add to the first.
  EXPECT_EQ(effect.seen, 12);
  effect.SetEnabled(false);
  label.BuildMesh(vh);
  EXPECT_EQ(effect.calls, 2);
}
