#pragma once
// The player record as one JSON object whose member names are the field names.
#include <string>

#include "player/PlayerData.h"

std::string PlayerDataToJson(const PlayerData& data, const std::string& spinArm);
