/*
 * Measures how far letter spacing moves each letter of a label, by building the label's geometry
 * with and without the effect and comparing the two. Each letter is one quad of four corners, and
 * a line feed has a quad too. One test goes through alignments and spacings in a table, the other
 * covers a disabled effect, geometry with too few quads and an object without a label.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../engine/ui/UiFixture.h"
#include "common/TextSpacing.h"
#include "engine/ui/Text.h"

namespace {

class TextSpacingTest : public UiTest {
 protected:
  // The 800 by 400 rectangle leaves far more room than these short texts need at size 40, so the
  // line breaks are the ones written in the text.
  engine::Text& Label(const char* text, engine::TextAnchor alignment) {
    engine::Canvas& canvas = MakeCanvas("canvas", 0);
    auto& go = scene->CreateGameObject("label", &canvas.gameObject());
    go.AddComponent<engine::RectTransform>().SetCentered({800, 400});
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = 40;
    label.alignment = alignment;
    return label;
  }

  // Shift of each quad's four corners between the plain and the spaced geometry; all four corners
  // of a quad must move alike.
  static std::vector<float> Shifts(const engine::Text& label) {
    // BuildGeometry gives the plain quads and BuildMesh the quads after the effects on the object
    // have run.
    engine::VertexHelper plain, spaced;
    label.BuildGeometry(plain);
    label.BuildMesh(spaced);
    std::vector<float> out;
    for (int q = 0; q < plain.quadCount(); ++q) {
      // The first corner sets the quad's shift and the other three must match it, since any
      // difference would stretch the letter. Heights must not change at all.
      const float dx = spaced.corner(q * 4).position.x - plain.corner(q * 4).position.x;
      for (int k = 1; k < 4; ++k)
        EXPECT_FLOAT_EQ(spaced.corner(q * 4 + k).position.x - plain.corner(q * 4 + k).position.x, dx);
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(spaced.corner(q * 4 + k).position.y, plain.corner(q * 4 + k).position.y);
      out.push_back(dx);
    }
    return out;
  }
};

struct SpacingCase {
  const char* text;
  engine::TextAnchor alignment;
  float spacing;
  std::vector<float> shifts;  // per quad, line feeds included
};

}  // namespace

TEST_F(TextSpacingTest, ShiftsLettersKeepingEachLinesAlignment) {
  using A = engine::TextAnchor;
  // Letter i of a line moves by i times the spacing, less an offset that keeps the alignment:
  // nothing for left, half the line's growth for centre, all of it for right. For "abcd" centred
  // with spacing 1 the growth is 3, so the shifts start at -1.5. A line feed does not count
  // towards the growth: "ab" aligned right grows by 1, giving -1, 0 and then 1 for the line feed.
  const SpacingCase cases[] = {
      {"abcd", A::UpperLeft, 2, {0, 2, 4, 6}},
      {"abc\nxy", A::LowerLeft, 2, {0, 2, 4, 6, 0, 2}},  // the line feed moves with its line
      {"abcde", A::MiddleCenter, 1, {-2, -1, 0, 1, 2}},
      {"abcd", A::UpperCenter, 1, {-1.5f, -0.5f, 0.5f, 1.5f}},
      {"abc", A::MiddleRight, 1, {-2, -1, 0}},
      {"abc", A::LowerRight, -1, {2, 1, 0}},
      {"ab\nabc", A::UpperRight, 1, {-1, 0, 1, -2, -1, 0}},  // the line feed ends line one
      {"abcd", A::MiddleLeft, 0, {0, 0, 0, 0}},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" spacing " << c.spacing);
    engine::Text& label = Label(c.text, c.alignment);
    label.gameObject().AddComponent<TextSpacing>().Spacing = c.spacing;
    const std::vector<float> shifts = Shifts(label);
    // Stops here on a mismatch, because the loop below indexes both lists by the same count.
    ASSERT_EQ(shifts.size(), c.shifts.size());
    for (size_t i = 0; i < shifts.size(); ++i) EXPECT_NEAR(shifts[i], c.shifts[i], 1e-4) << "quad " << i;
  }
}

TEST_F(TextSpacingTest, DoesNothingWhenDisabledOrWithoutLabel) {
  engine::Text& label = Label("abc", engine::TextAnchor::UpperLeft);
  auto& spacing = label.gameObject().AddComponent<TextSpacing>();
  spacing.Spacing = 5;
  spacing.SetEnabled(false);
  for (float s : Shifts(label)) EXPECT_EQ(s, 0);

  // Fewer quads than characters (geometry cut short): only existing vertices move.
  engine::VertexHelper vh;
  label.BuildGeometry(vh);
  engine::VertexHelper cut;
  // Corners 0 to 3 are the first letter and 4 to 7 the second. The third letter is left out, so
  // the mesh is shorter than the label's text.
  const engine::UIVertex first[4] = {vh.corner(0), vh.corner(1), vh.corner(2), vh.corner(3)};
  const engine::UIVertex second[4] = {vh.corner(4), vh.corner(5), vh.corner(6), vh.corner(7)};
  cut.AddQuad(first);
  cut.AddQuad(second);
  spacing.SetEnabled(true);
  // Called directly, because BuildMesh would produce all the quads again.
  spacing.ModifyMesh(cut);
  EXPECT_EQ(cut.currentVertCount(), 8);
  // The second letter moves by one spacing, 1 * 5, just as it would in a complete mesh.
  EXPECT_FLOAT_EQ(cut.corner(4).position.x - vh.corner(4).position.x, 5);

  // An effect on an object without a text label leaves the geometry alone.
  auto& bare = scene->CreateGameObject("bare").AddComponent<TextSpacing>();
  engine::VertexHelper other;
  other.AddQuad(second);
  bare.ModifyMesh(other);
  EXPECT_EQ(other.corner(0).position.x, second[0].position.x);
}
