#pragma once
// ThemeManager::loadImagePath remembered per theme and path: the board asks for the same few
// sprites every time it creates an item or effect, and the packaged images do not change while
// the game runs.
#include <string>

#include "engine/render/Sprite.h"

engine::SpritePtr ThemedSprite(const std::string& path);
