#pragma once
// One serialized object read from a .NET binary serialization stream (MS-NRBF): the root
// object's members by name, with values reduced to the kinds a player record uses.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/IntDictionary.h"
#include "player/legacy/NrbfGraph.h"

struct LegacyNull {
  bool operator==(const LegacyNull&) const = default;
};
// A value of a kind the player record has no use for (arrays, other classes, Char, Decimal, ...).
struct LegacyOther {
  std::string description;
  bool operator==(const LegacyOther&) const = default;
};
using LegacyIntDictionary = IntDictionary;

// Byte, SByte, Int16 and UInt16 arrive as int32_t; UInt32 and UInt64 (when it fits) as int64_t.
using LegacyValue = std::variant<LegacyNull, bool, int32_t, int64_t, float, double, std::string,
                                 LegacyIntDictionary, LegacyOther>;

struct LegacyRecord {
  std::string className;    // as written, with its namespace
  std::string libraryName;  // the writing assembly
  // By member name; an auto-property's "<name>k__BackingField" is listed as "name".
  std::map<std::string, LegacyValue, std::less<>> members;
};

// Names a value's kind for messages: "Null", "Boolean", "Int32", "Dictionary", ...
std::string LegacyValueKind(const LegacyValue& value);

// Reads the stream's root object, which must be a class. `untypedPrimitives` gives the types of
// the root class's primitive members for streams written without member types. On failure
// returns nothing and sets `error` to a one-line reason with the byte offset where it applies.
// Never reads outside `bytes`; nesting, object and value counts are capped.
std::optional<LegacyRecord> ReadLegacyRecord(std::span<const uint8_t> bytes, std::string& error,
                                             const nrbf::PrimitiveMembers& untypedPrimitives = {});
