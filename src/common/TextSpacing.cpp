/*
 * Moves the vertices of a finished text mesh to spread its letters. ModifyMesh reads the mesh as a
 * triangle stream, cuts it into lines with LineLengths, shifts each letter by its place in its
 * line and writes the corners back. The stream must hold one six-vertex quad per character, line
 * feeds included.
 */
#include "common/TextSpacing.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace {

TextSpacing::HorizontalAligmentType AlignmentOf(engine::TextAnchor anchor) {
  using A = engine::TextAnchor;
  switch (anchor) {
    case A::UpperLeft:
    case A::MiddleLeft:
    case A::LowerLeft:
      return TextSpacing::HorizontalAligmentType::Left;
    case A::UpperCenter:
    case A::MiddleCenter:
    case A::LowerCenter:
      return TextSpacing::HorizontalAligmentType::Center;
    case A::UpperRight:
    case A::MiddleRight:
    case A::LowerRight:
      return TextSpacing::HorizontalAligmentType::Right;
  }
  return TextSpacing::HorizontalAligmentType::Left;
}

// Character counts of the text's lines, split at line feeds with empty parts kept.
std::vector<int> LineLengths(const std::string& text) {
  std::vector<int> lengths(1, 0);
  for (char32_t c : engine::Font::DecodeUtf8(text)) {
    if (c == U'\n')
      lengths.push_back(0);
    else
      ++lengths.back();
  }
  return lengths;
}

}  // namespace

void TextSpacing::ModifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled() || vh.currentVertCount() <= 0) return;
  const auto* label = GetComponent<engine::Text>();
  if (!label) return;

  const HorizontalAligmentType alignment = AlignmentOf(label->alignment);
  std::vector<engine::UIVertex> vertices;
  vh.GetUIVertexStream(vertices);

  const std::vector<int> lengths = LineLengths(label->text);
  const int n = static_cast<int>(lengths.size());
  std::vector<Line> lines;
  lines.reserve(lengths.size());
  // The extra 1 is the line feed's quad; in a single line it points past the stream and the range
  // check skips it.
  lines.emplace_back(0, lengths[0] + 1);
  for (int k = 1; k < n - 1; ++k) lines.emplace_back(lines.back().EndVertexIndex() + 1, lengths[k] + 1);
  if (n > 1) lines.emplace_back(lines.back().EndVertexIndex() + 1, lengths[n - 1]);

  const int count = static_cast<int>(vertices.size());
  for (int k = 0; k < n; ++k) {
    const Line& line = lines[k];
    const int s = line.StartVertexIndex();
    const bool builtAsLast = n > 1 && k == n - 1;
    // d is 6 * letters + 5 on the last line too, so d / 6 is the letter count.
    const int d = line.EndVertexIndex() - s + (builtAsLast ? 6 : 0);
    for (int j = s; j <= line.EndVertexIndex(); ++j) {
      if (j < 0 || j >= count) continue;
      float shift = 0;
      switch (alignment) {
        case HorizontalAligmentType::Left:
          shift = Spacing * static_cast<float>((j - s) / 6);
          break;
        case HorizontalAligmentType::Center: {
          // Three letters move by -1, 0 and 1 spacings, four by -1.5, -0.5, 0.5 and 1.5.
          const float h = (d / 6) % 2 == 1 ? 0.f : 0.5f;
          shift = Spacing * (h + static_cast<float>((j - s) / 6 - d / 12));
          break;
        }
        case HorizontalAligmentType::Right:
          // Division rounds towards zero: with three letters d is 23, so the last gets -11 / 6 + 1
          // = 0 and the first -2.
          shift = Spacing * static_cast<float>((j - d - s) / 6 + 1);
          break;
      }
      engine::UIVertex& v = vertices[static_cast<size_t>(j)];
      v.position.x += shift;
      // Vertices 3 and 5 of a quad repeat corners already written; vertex 10 becomes corner 7.
      if (j % 6 < 3)
        vh.SetUIVertex(v, j - 2 * (j / 6));
      else if (j % 6 == 4)
        vh.SetUIVertex(v, 4 * (j / 6) + 3);
    }
  }
}
