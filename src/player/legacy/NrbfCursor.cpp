/*
 * Every read checks that enough bytes remain and then moves one shared offset forward, so a short
 * stream ends in a FormatError instead of a read past the span. Integers are put together byte by
 * byte, and text is checked as UTF-8 before it is accepted. Methods that read a variable-length
 * item save its start first, so that the error points at the item and not at the byte where it
 * went wrong.
 */
#include "player/legacy/NrbfCursor.h"

namespace nrbf {

void Cursor::FailAt(size_t offset, const std::string& what) const {
  throw FormatError(what + " at byte " + std::to_string(offset));
}

void Cursor::Fail(const std::string& what) const { FailAt(mOffset, what); }

// Compares with what is left instead of adding to the offset, so a huge count cannot wrap around
// and pass.
void Cursor::Need(size_t count) const {
  if (count > remaining()) {
    Fail("unexpected end of data (" + std::to_string(count) + " bytes needed, " +
         std::to_string(remaining()) + " left)");
  }
}

uint8_t Cursor::ReadByte() {
  Need(1);
  return mBytes[mOffset++];
}

uint64_t Cursor::ReadUInt(size_t width) {
  Need(width);
  uint64_t value = 0;
  // Shifting makes the result independent of the host's byte order: bytes 34 12 give 0x1234.
  for (size_t i = 0; i < width; ++i) value |= uint64_t{mBytes[mOffset + i]} << (8 * i);
  mOffset += width;
  return value;
}

int32_t Cursor::ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadUInt(4))); }

void Cursor::Skip(size_t count) {
  Need(count);
  mOffset += count;
}

size_t Cursor::ReadLengthPrefix() {
  const size_t start = mOffset;
  uint32_t length = 0;
  for (int i = 0; i < 5; ++i) {
    const uint8_t byte = ReadByte();
    // The fifth byte supplies bits 28 and up, so 0x07 is the most that keeps the length below
    // 2^31. A set continuation bit is refused here too.
    if (i == 4 && byte > 0x07) FailAt(start, "length prefix of 2^31 or more");
    length |= uint32_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80) == 0) return length;
  }
  FailAt(start, "length prefix longer than 5 bytes");
}

std::string Cursor::ReadString() {
  const size_t start = mOffset;
  const size_t length = ReadLengthPrefix();
  Need(length);
  const auto text = mBytes.subspan(mOffset, length);
  if (!IsValidUtf8(text)) FailAt(start, "text that is not valid UTF-8");
  mOffset += length;
  return std::string(text.begin(), text.end());
}

void Cursor::SkipChar() {
  const size_t start = mOffset;
  const uint8_t lead = ReadByte();
  // A stray continuation byte (0x80 to 0xBF) gets length 2 here and is then refused by the UTF-8
  // check.
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  Need(length - 1);
  if (!IsValidUtf8(mBytes.subspan(start, length))) FailAt(start, "character that is not valid UTF-8");
  mOffset = start + length;
}

bool IsValidUtf8(std::span<const uint8_t> text) {
  size_t i = 0;
  while (i < text.size()) {
    const uint8_t lead = text[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((text[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (text[i + k] & 0x3F);
    }
    // Refuses overlong forms: E0 80 80 decodes to 0, below the 0x800 that a three-byte form must
    // reach.
    const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace nrbf
