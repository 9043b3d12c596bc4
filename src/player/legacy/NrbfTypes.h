#pragma once
// Record, type and value kinds of the MS-NRBF stream (.NET binary serialization).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

std::string_view PrimitiveTypeName(PrimitiveType type);

// A primitive value as stored: the little-endian bits (Char and Decimal keep none).
struct Primitive {
  PrimitiveType type;
  uint64_t bits;
};
struct Null {};
struct Reference {
  int32_t id;
};
using Value = std::variant<Null, Primitive, Reference>;

struct ClassInfo {
  std::string name;
  int32_t libraryId = 0;  // 0 for system classes
  std::vector<std::string> memberNames;
  std::vector<BinaryType> memberTypes;
  std::vector<PrimitiveType> primitiveTypes;  // meaningful where memberTypes is Primitive
};

struct ClassObject {
  std::shared_ptr<const ClassInfo> info;
  std::vector<Value> values;  // one per member
};
struct ArrayObject {
  std::vector<Value> elements;  // empty for arrays of primitives, whose values are not kept
};
struct StringObject {
  std::string text;
};
using Object = std::variant<ClassObject, ArrayObject, StringObject>;

// The field an auto-property member stands for: "<name>k__BackingField" -> "name".
inline std::string_view FieldNameOfMember(std::string_view member) {
  constexpr std::string_view suffix = ">k__BackingField";
  if (member.size() > suffix.size() + 1 && member.front() == '<' && member.ends_with(suffix)) {
    return member.substr(1, member.size() - suffix.size() - 1);
  }
  return member;
}

// Class names of the generic system types a player record holds with System.Int32 arguments.
inline constexpr std::string_view kInt32DictionaryPrefix =
    "System.Collections.Generic.Dictionary`2[[System.Int32,";
inline constexpr std::string_view kInt32KeyValuePairPrefix =
    "System.Collections.Generic.KeyValuePair`2[[System.Int32,";

// Whether `name` starts with `prefix` (a generic type whose first argument is System.Int32) and
// its second type argument is System.Int32 too.
inline bool IsInt32PairClass(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) && name.find("],[System.Int32,") != std::string_view::npos;
}

// Text taken from the data, shortened for messages (cut at a character boundary).
inline std::string Abbreviate(std::string_view text, size_t limit = 80) {
  if (text.size() <= limit) return std::string(text);
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace nrbf
