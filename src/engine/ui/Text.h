#pragma once
// A text label in the default font: one line per line feed (no wrapping), aligned in the element's
// rectangle by one of nine anchors. Its geometry is one quad per character, line feeds included
// (zero width), rebuilt whenever it is asked for; mesh effects on the same object
// (BaseMeshEffect) then modify it, in the order they were added.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }  // labels do not block touches unless asked to

  std::string text;   // UTF-8
  int fontSize = 40;  // in the element's units
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  // Best fit: when above 0 and the widest line does not fit the rectangle's width at fontSize,
  // the label is laid out at the largest size down to this one at which it fits.
  int minFontSize = 0;
  // An outline this many units wide, drawn under the characters; 0 for none. It fades with the
  // label's own colour.
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  // The size the label is laid out and drawn at (fontSize unless best fit shrinks it).
  int layoutFontSize() const;

  // The laid-out geometry before mesh effects.
  void BuildGeometry(VertexHelper& out) const;
  // The geometry as drawn: BuildGeometry, then every enabled mesh effect of the object.
  void BuildMesh(VertexHelper& out) const;
  // Width of the widest line at fontSize, in units.
  float preferredWidth() const;

  void DrawGraphic(DrawContext& context, const Canvas& canvas) override;
  void PrepareGraphic(DrawContext& context, const Canvas& canvas) override;

 private:
  // The glyphs' size in pixels.
  int PixelSize(float pixelsPerUnit) const;
  // preferredWidth of the text and size it was last measured for
  mutable std::string mMeasuredText;
  mutable int mMeasuredSize = -1;
  mutable float mMeasuredWidth = 0;
};

}  // namespace engine
