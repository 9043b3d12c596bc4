#pragma once
// The advertising identifier: a random identifier made once per install and kept in the data
// directory. Reading it touches the disk: call it off the main thread, with the directory taken on
// the main thread.
#include <filesystem>
#include <string>

namespace engine::AdvertisingId {

struct Answer {
  std::string id;
  bool trackingEnabled = true;
  std::string error;  // empty on success
};

Answer Request(const std::filesystem::path& dataDir);

}  // namespace engine::AdvertisingId
