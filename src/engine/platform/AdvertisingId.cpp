/*
 * Returns the identifier kept in the data directory, or makes a random one and stores it when the
 * file is missing or its first line is malformed.
 */
#include "engine/platform/AdvertisingId.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>

namespace engine::AdvertisingId {
namespace {
constexpr const char* kFileName = "advertising_id";

// Lays out 128 random bits as a version 4 UUID: the masks fix the version digit to 4 and the
// variant digit to 8..b. With words[1] = 0x1234abcd the middle reads 1234-4bcd.
std::string MakeId() {
  std::random_device rd;
  std::array<unsigned, 4> words{rd(), rd(), rd(), rd()};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16,
                (words[1] & 0x0fff) | 0x4000, ((words[2] >> 16) & 0x3fff) | 0x8000, words[2] & 0xffff,
                words[3]);
  return buf;
}

bool LooksValid(const std::string& id) {
  if (id.size() != 36) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
  }
  return true;
}
}  // namespace

Answer Request(const std::filesystem::path& dataDir) {
  const auto file = dataDir / kFileName;
  {
    std::ifstream in(file);
    std::string id;
    if (in && std::getline(in, id) && LooksValid(id)) return {id, true, ""};
  }
  Answer answer{MakeId(), true, ""};
  std::ofstream out(file, std::ios::trunc);
  out << answer.id << '\n';
  out.close();  // a full disk shows only here
  // The new identifier is still returned, but the next run may find no valid file and make
  // another.
  if (!out) answer.error = "could not keep the advertising identifier";
  return answer;
}

}  // namespace engine::AdvertisingId
