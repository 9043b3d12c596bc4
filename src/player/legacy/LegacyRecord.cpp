/*
 * Flattens a parsed object graph into a LegacyRecord: a class name, a library name and a map from
 * member name to plain value. ReadLegacyRecord has the bytes parsed into a graph, and
 * RecordResolver then walks the members of the root object, following references to strings and
 * integer dictionaries. A value of an unsupported kind becomes a LegacyOther with a description,
 * so it does not by itself refuse the record. Broken structure throws FormatError, which
 * ReadLegacyRecord turns into an error text.
 */
#include "player/legacy/LegacyRecord.h"

#include <bit>
#include <limits>

#include "player/legacy/NrbfCursor.h"

namespace {

using nrbf::FormatError;

using nrbf::IsInt32PairClass;

// Primitives arrive as raw 64-bit patterns. Signed types are narrowed to their own width first so
// that the sign survives: an SByte with bits 0xFF becomes -1, not 255. Unsigned types move to a
// signed type that can hold them, which is why UInt32 becomes an Int64.
LegacyValue FromPrimitive(const nrbf::Primitive& primitive) {
  const uint64_t bits = primitive.bits;
  switch (primitive.type) {
    case nrbf::PrimitiveType::Boolean:
      return bits != 0;
    case nrbf::PrimitiveType::Byte:
    case nrbf::PrimitiveType::UInt16:
      return static_cast<int32_t>(bits);
    case nrbf::PrimitiveType::SByte:
      return int32_t{static_cast<int8_t>(bits)};
    case nrbf::PrimitiveType::Int16:
      return int32_t{static_cast<int16_t>(bits)};
    case nrbf::PrimitiveType::Int32:
      return static_cast<int32_t>(static_cast<uint32_t>(bits));
    case nrbf::PrimitiveType::UInt32:
      return static_cast<int64_t>(bits);
    case nrbf::PrimitiveType::Int64:
      return static_cast<int64_t>(bits);
    case nrbf::PrimitiveType::UInt64:
      if (bits > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
        return LegacyOther{"UInt64 above the Int64 range"};
      }
      return static_cast<int64_t>(bits);
    case nrbf::PrimitiveType::Single:
      // Reinterprets the low 32 bits as a float; a numeric cast would turn the pattern 0x3F800000
      // into 1065353216 instead of 1.
      return std::bit_cast<float>(static_cast<uint32_t>(bits));
    case nrbf::PrimitiveType::Double:
      return std::bit_cast<double>(bits);
    default:
      return LegacyOther{std::string(nrbf::PrimitiveTypeName(primitive.type))};
  }
}

// Several members may refer to one object, and each reference copies its contents again. The two
// budgets therefore count what is copied over the whole record, not what the graph stores. The
// graph is held by reference and has to outlive the resolver.
class RecordResolver {
 public:
  RecordResolver(const nrbf::Graph& graph, const nrbf::Limits& limits)
      : mGraph(graph), mEntryBudget(limits.maxResolvedEntries), mTextBudget(limits.maxResolvedTextBytes) {}

  LegacyRecord Resolve() {
    const auto* root = std::get_if<nrbf::ClassObject>(&mGraph.objects.at(mGraph.rootId));
    if (!root) throw FormatError("root object is not a class");
    LegacyRecord record;
    record.className = Text(root->info->name);
    // A class without a known library is accepted, and libraryName then keeps its initial value.
    if (const auto library = mGraph.libraries.find(root->info->libraryId);
        library != mGraph.libraries.end()) {
      record.libraryName = Text(library->second);
    }
    for (size_t i = 0; i < root->values.size(); ++i) {
      const std::string_view name = nrbf::FieldNameOfMember(root->info->memberNames[i]);
      // Duplicates are judged by the name FieldNameOfMember returns, so two different raw names
      // that yield the same one are refused too.
      if (!record.members.emplace(Text(name), ToLegacy(root->values[i], name)).second) {
        throw FormatError("member " + nrbf::Abbreviate(name) + " appears twice");
      }
    }
    return record;
  }

 private:
  const nrbf::Object& ObjectAt(int32_t id) const { return mGraph.objects.at(id); }

  // Copies text into the record, within the text budget.
  std::string Text(std::string_view text) {
    // Compared before subtracting, because the budget is unsigned: with 10 bytes left, taking 11
    // would wrap to a huge number.
    if (text.size() > mTextBudget) throw FormatError("the record's texts exceed their limit");
    mTextBudget -= text.size();
    return std::string(text);
  }

  LegacyValue ToLegacy(const nrbf::Value& value, std::string_view member) {
    if (std::holds_alternative<nrbf::Null>(value)) return LegacyNull{};
    if (const auto* primitive = std::get_if<nrbf::Primitive>(&value)) return FromPrimitive(*primitive);
    const nrbf::Object& object = ObjectAt(std::get<nrbf::Reference>(value).id);
    if (const auto* text = std::get_if<nrbf::StringObject>(&object)) return Text(text->text);
    if (std::holds_alternative<nrbf::ArrayObject>(object)) return LegacyOther{"array"};
    const auto& instance = std::get<nrbf::ClassObject>(object);
    // Once a member is recognized as an integer dictionary, any defect in it refuses the whole
    // record, even if no caller wants that member.
    if (IsInt32PairClass(instance.info->name, nrbf::kInt32DictionaryPrefix))
      return ToDictionary(instance, member);
    return LegacyOther{"object of class " + Text(nrbf::Abbreviate(instance.info->name))};
  }

  // Relies on values and memberNames running in parallel. The result points into the graph, and
  // null means that the member is absent.
  static const nrbf::Value* MemberValue(const nrbf::ClassObject& object, std::string_view name) {
    for (size_t i = 0; i < object.values.size(); ++i) {
      if (object.info->memberNames[i] == name) return &object.values[i];
    }
    return nullptr;
  }

  // Accepts Int32 alone, without widening. An absent member and one of another type both give an
  // empty result.
  static std::optional<int32_t> Int32Member(const nrbf::ClassObject& object, std::string_view name) {
    const auto* value = MemberValue(object, name);
    const auto* primitive = value ? std::get_if<nrbf::Primitive>(value) : nullptr;
    if (!primitive || primitive->type != nrbf::PrimitiveType::Int32) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(primitive->bits));
  }

  // Dictionary<int, int>: its pairs are in the member KeyValuePairs, an array of
  // KeyValuePair<int, int>; an empty dictionary is written without that member.
  LegacyIntDictionary ToDictionary(const nrbf::ClassObject& dictionary, std::string_view member) {
    const std::string where = "dictionary " + nrbf::Abbreviate(member);
    const auto* pairsValue = MemberValue(dictionary, "KeyValuePairs");
    const auto* pairsRef = pairsValue ? std::get_if<nrbf::Reference>(pairsValue) : nullptr;
    if (!pairsRef) {
      if (pairsValue && !std::holds_alternative<nrbf::Null>(*pairsValue)) {
        throw FormatError(where + ": KeyValuePairs is not an array");
      }
      // Without pairs the dictionary must also claim to be empty: a HashSize of 0, or none, gives
      // an empty result, while 7 means that entries were lost.
      if (Int32Member(dictionary, "HashSize").value_or(0) != 0) {
        throw FormatError(where + ": its key/value pairs are missing");
      }
      return {};
    }
    const auto* pairs = std::get_if<nrbf::ArrayObject>(&ObjectAt(pairsRef->id));
    if (!pairs) throw FormatError(where + ": KeyValuePairs is not an array");
    // The whole array is charged before its first element is read, and the budget is shared by all
    // dictionaries of the record.
    if (pairs->elements.size() > mEntryBudget)
      throw FormatError("the record's dictionaries exceed their limit");
    mEntryBudget -= pairs->elements.size();
    LegacyIntDictionary result;
    for (const nrbf::Value& element : pairs->elements) {
      const auto* pairRef = std::get_if<nrbf::Reference>(&element);
      const auto* pair = pairRef ? std::get_if<nrbf::ClassObject>(&ObjectAt(pairRef->id)) : nullptr;
      if (!pair || !IsInt32PairClass(pair->info->name, nrbf::kInt32KeyValuePairPrefix)) {
        throw FormatError(where + ": an element of KeyValuePairs is not an integer key/value pair");
      }
      const auto key = Int32Member(*pair, "key");
      const auto value = Int32Member(*pair, "value");
      if (!key || !value) throw FormatError(where + ": a key/value pair lacks an Int32 key or value");
      // emplace leaves an existing key alone and reports it, so a repeated key is refused rather
      // than one value silently winning.
      if (!result.emplace(*key, *value).second) {
        throw FormatError(where + ": key " + std::to_string(*key) + " appears twice");
      }
    }
    return result;
  }

  const nrbf::Graph& mGraph;
  size_t mEntryBudget;
  size_t mTextBudget;
};

}  // namespace

std::string LegacyValueKind(const LegacyValue& value) {
  // Has to come first: LegacyOther carries its own description and has no entry in kNames, whose
  // order must match the alternatives of LegacyValue.
  if (const auto* other = std::get_if<LegacyOther>(&value)) return other->description;
  static constexpr std::string_view kNames[] = {"Null",   "Boolean", "Int32",  "Int64",
                                                "Single", "Double",  "String", "Dictionary"};
  return std::string(kNames[value.index()]);
}

std::optional<LegacyRecord> ReadLegacyRecord(std::span<const uint8_t> bytes, std::string& error,
                                             const nrbf::PrimitiveMembers& untypedPrimitives) {
  try {
    const nrbf::Limits limits;
    const nrbf::Graph graph = nrbf::ReadGraph(bytes, untypedPrimitives, limits);
    // The record owns copies of its texts, so it stays valid when the graph is destroyed on
    // return.
    return RecordResolver(graph, limits).Resolve();
  } catch (const FormatError& failure) {
    error = failure.what();
    return std::nullopt;
  }
}
