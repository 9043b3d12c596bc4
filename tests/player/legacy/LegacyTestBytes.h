#pragma once
// Fixture files and byte-level edits for the legacy record tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline std::string LegacyFixturePath(std::string_view name) {
  return std::string(BRICKFALL_TEST_DATA_DIR) + "/player/legacy/" + std::string(name);
}

inline Bytes ReadLegacyFixture(std::string_view name) {
  std::ifstream in(LegacyFixturePath(name), std::ios::binary);
  EXPECT_TRUE(in) << "missing fixture " << name;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Offset of the first occurrence of `pattern`; fails the test when absent.
inline size_t FindBytes(const Bytes& haystack, const Bytes& pattern) {
  const auto found = std::search(haystack.begin(), haystack.end(), pattern.begin(), pattern.end());
  EXPECT_NE(found, haystack.end()) << "pattern not found";
  return static_cast<size_t>(found - haystack.begin());
}

inline void AppendInt32(Bytes& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Stream header naming `rootId` as the root object, version 1.0.
inline Bytes StreamHeader(int32_t rootId) {
  Bytes bytes{0x00};
  AppendInt32(bytes, rootId);
  AppendInt32(bytes, -1);
  AppendInt32(bytes, 1);
  AppendInt32(bytes, 0);
  return bytes;
}
