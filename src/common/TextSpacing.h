#pragma once
// Widens (or, negative, narrows) the gap between the letters of the text label on its object by
// `Spacing` units per letter, keeping each line's alignment: left-aligned lines grow to the right,
// right-aligned ones to the left, centred ones evenly on both sides.
#include "engine/ui/VertexHelper.h"

class TextSpacing : public engine::BaseMeshEffect {
 public:
  enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

  // The vertices of one text line in the label's 6-per-quad triangle list.
  class Line {
   public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + length * 6 - 1),
          _vertexCount(length * 6) {}
    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

   private:
    int _startVertexIndex;
    int _endVertexIndex;
    int _vertexCount;
  };

  float Spacing = 1;

  void ModifyMesh(engine::VertexHelper& vh) override;
};
