#pragma once
// Bounds-checked little-endian reading of an MS-NRBF byte stream.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace nrbf {

// Thrown for any malformed or refused input; the text says what and where.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : mBytes(bytes) {}

  size_t offset() const { return mOffset; }
  size_t remaining() const { return mBytes.size() - mOffset; }

  uint8_t ReadByte();
  int32_t ReadInt32();
  uint64_t ReadUInt(size_t width);  // 1, 2, 4 or 8 bytes, little-endian
  void Skip(size_t count);
  // Length prefix: 7 bits per byte, at most 5 bytes, below 2^31.
  size_t ReadLengthPrefix();
  // Length-prefixed UTF-8 text; invalid UTF-8 is refused.
  std::string ReadString();
  // One UTF-8 encoded character (the Char primitive).
  void SkipChar();

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void FailAt(size_t offset, const std::string& what) const;

 private:
  void Need(size_t count) const;

  std::span<const uint8_t> mBytes;
  size_t mOffset = 0;
};

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::span<const uint8_t> text);

}  // namespace nrbf
