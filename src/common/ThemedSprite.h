#pragma once
// ThemeManager::loadImagePath remembered per theme and path: the board asks for the same few
// sprites every time it creates an item or effect, and the packaged images do not change while
// the game runs.
#include <string>

#include "engine/render/Sprite.h"

engine::SpritePtr ThemedSprite(const std::string& path);
// The same picture drawn at `pixelsPerUnit` (effects shown at local scale 100 use 100, so that they
// keep their natural size); one copy per picture and density.
engine::SpritePtr ThemedSprite(const std::string& path, float pixelsPerUnit);
