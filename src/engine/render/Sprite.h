#pragma once
// A picture by asset path. Sprites are shared and cached by path; the pixels are rasterised by the
// renderer at the size they are drawn.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
  std::string name;            // the file stem ("ball_normal")
  std::filesystem::path path;  // the file on disk
  Vec2 size;                   // natural size in pixels (the SVG's width and height)
  float pixelsPerUnit = 1;     // pixels of `size` per unit of the object that shows it

  Vec2 unitSize() const { return size / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Loads "images/default/ball_normal" from the assets (".svg", then ".png"); null when missing.
// The same path gives the same sprite.
SpritePtr LoadSprite(std::string_view assetPath);

// A sprite for a file outside the assets folder (tests, tools); null when it cannot be read.
SpritePtr LoadSpriteFile(const std::filesystem::path& file);

// Natural size of an SVG (width/height, else viewBox) or PNG (header); nullopt when unreadable.
std::optional<Vec2> ReadImageSize(const std::filesystem::path& file);

}  // namespace engine
