#pragma once
// Install attribution as an attribution service delivers it; its fields are the keys of that
// data. Nothing in the game fills or reads it yet: PlayerManager::SetOrganic takes the state.
#include <string>

struct ConversionData {
  bool is_first_launch = false;  // the data comes with the first launch after install
  std::string install_time;      // as the service reports it
  std::string af_message;        // the service's message
  std::string af_status;         // the attribution status: organic or not
};
