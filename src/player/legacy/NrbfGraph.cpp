/*
 * Reads the stream by recursive descent. A top-level loop takes one record after another, and
 * class and array records read their nested values through the same dispatcher. Each finished
 * object goes into one map under its id, while the place where it was nested keeps just a
 * Reference to that id. Class layouts are remembered by id so that later records can reuse them,
 * and references are checked once the whole stream has been read. A failure throws and abandons
 * the partly built graph.
 */
#include "player/legacy/NrbfGraph.h"

#include <optional>
#include <utility>

#include "player/legacy/NrbfCursor.h"

namespace nrbf {

std::string_view PrimitiveTypeName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Char:
      return "Char";
    case PrimitiveType::Decimal:
      return "Decimal";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::TimeSpan:
      return "TimeSpan";
    case PrimitiveType::DateTime:
      return "DateTime";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
    case PrimitiveType::Null:
      return "Null";
    case PrimitiveType::String:
      return "String";
  }
  // Reached by a value cast from a byte that has no enumerator, such as 4.
  return "unknown";
}

namespace {

constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";

// Size in bytes of a fixed-size primitive, 0 for Char and Decimal (variable) .
size_t FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    // Null, String and unknown bytes also end up here, which is how ReadPrimitiveType tells that
    // they cannot be read as values.
    default:
      return 0;
  }
}

// Member types of the untyped system class records a player record holds.
std::optional<PrimitiveType> SystemMemberType(std::string_view className, std::string_view member) {
  // Both type arguments must be Int32. A pair with any other key or value type gets no built-in
  // types, so its members are read as records.
  if (IsInt32PairClass(className, kInt32KeyValuePairPrefix) && (member == "key" || member == "value")) {
    return PrimitiveType::Int32;
  }
  // These two are Int32 whatever the key and value types are, so the prefix stops before the type
  // arguments.
  if (className.starts_with(kDictionaryPrefix) && (member == "Version" || member == "HashSize")) {
    return PrimitiveType::Int32;
  }
  return std::nullopt;
}

// Good for one Read, which moves the graph out. Nesting runs in a circle: ReadRecord calls
// ReadClass or an array reader, these call AppendRecordValue, and that comes back to ReadRecord
// through ReadValueRecord. The map of user members is held by reference and must outlive the
// reader.
class GraphReader {
 public:
  GraphReader(std::span<const uint8_t> bytes, const PrimitiveMembers& userMembers, const Limits& limits)
      : mIn(bytes), mUserMembers(userMembers), mLimits(limits) {}

  Graph Read() {
    ReadHeader();
    while (true) {
      const size_t offset = mIn.offset();
      const auto type = static_cast<RecordType>(mIn.ReadByte());
      // Bytes after the end marker are not looked at. A stream without the marker fails in
      // ReadByte when the data runs out.
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      // Nulls, references and bare primitives have meaning just as values inside an object, so
      // they are refused at the top level.
      if (!DefinesObject(type)) {
        mIn.FailAt(offset,
                   "unexpected record type " + std::to_string(static_cast<int>(type)) + " between objects");
      }
      // The returned slot can be dropped because the object has already been stored under its id.
      ReadRecord(type, offset);
    }
    // Checked after the loop because a reference may name an object defined later. The list is in
    // stream order, so the error names the earliest dangling reference.
    for (const auto& [id, offset] : mReferences) {
      if (!mGraph.objects.contains(id)) {
        mIn.FailAt(offset, "reference to object " + std::to_string(id) + ", which the data never defines");
      }
    }
    if (!mGraph.objects.contains(mGraph.rootId)) {
      mIn.FailAt(0, "root object " + std::to_string(mGraph.rootId) + " is missing");
    }
    return std::move(mGraph);
  }

 private:
  // A record read where a value belongs: the value and how many consecutive values it fills.
  struct Slot {
    Value value;
    size_t count = 1;
  };

  // Holds one level of nesting for the duration of a ReadRecord call. Since nesting is real
  // recursion, the limit also bounds stack use: with maxDepth 64, the 65th nested record fails. If
  // the constructor throws, the destructor does not run and mDepth stays raised, but that
  // exception ends the whole read.
  class DepthGuard {
   public:
    DepthGuard(GraphReader& reader, size_t offset) : mReader(reader) {
      if (++mReader.mDepth > mReader.mLimits.maxDepth) {
        mReader.mIn.FailAt(offset, "records nested deeper than " + std::to_string(mReader.mLimits.maxDepth));
      }
    }
    ~DepthGuard() { --mReader.mDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    GraphReader& mReader;
  };

  // Accepts the records that carry an id of their own; these are the ones allowed between objects.
  static bool DefinesObject(RecordType type) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  void ReadHeader() {
    if (static_cast<RecordType>(mIn.ReadByte()) != RecordType::SerializedStreamHeader) {
      mIn.FailAt(0, "missing stream header");
    }
    mGraph.rootId = mIn.ReadInt32();
    mIn.ReadInt32();  // header id
    const int32_t major = mIn.ReadInt32();
    const int32_t minor = mIn.ReadInt32();
    if (major != 1 || minor != 0) {
      // The major version starts at byte 9: one type byte, then two four-byte integers.
      mIn.FailAt(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }
  }

  void ReadLibrary() {
    const size_t offset = mIn.offset();
    const int32_t id = mIn.ReadInt32();
    std::string name = mIn.ReadString();
    if (!mGraph.libraries.emplace(id, std::move(name)).second) {
      mIn.FailAt(offset, "library id " + std::to_string(id) + " defined twice");
    }
  }

  // A library record may stand in front of the value that needs it. It is stored and passed over,
  // since it fills no member or element itself.
  Slot ReadValueRecord() {
    while (true) {
      const size_t offset = mIn.offset();
      const auto type = static_cast<RecordType>(mIn.ReadByte());
      if (type != RecordType::BinaryLibrary) return ReadRecord(type, offset);
      ReadLibrary();
    }
  }

  // The type byte has already been consumed, and `offset` is its position. The readers called here
  // start at the byte after it, and several step back by one to report the same place.
  Slot ReadRecord(RecordType type, size_t offset) {
    DepthGuard depth(*this, offset);
    switch (type) {
      case RecordType::ClassWithId:
        return Slot{Reference{ReadClassWithId()}};
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return Slot{Reference{ReadClass(type)}};
      case RecordType::BinaryObjectString:
        return Slot{Reference{ReadObjectString()}};
      case RecordType::BinaryArray:
        return Slot{Reference{ReadBinaryArray()}};
      case RecordType::ArraySinglePrimitive:
        return Slot{Reference{ReadArraySinglePrimitive()}};
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return Slot{Reference{ReadArraySingleRecords()}};
      case RecordType::MemberPrimitiveTyped:
        return Slot{ReadPrimitive(ReadPrimitiveType())};
      case RecordType::MemberReference: {
        const int32_t id = mIn.ReadInt32();
        // Remembered for the check at the end of Read; the target may not have been read yet.
        mReferences.emplace_back(id, offset);
        return Slot{Reference{id}};
      }
      case RecordType::ObjectNull:
        return Slot{Null{}};
      case RecordType::ObjectNullMultiple256:
        return NullRun(mIn.ReadByte(), offset);
      case RecordType::ObjectNullMultiple:
        return NullRun(mIn.ReadInt32(), offset);
      default:
        mIn.FailAt(offset, "unexpected record type " + std::to_string(static_cast<int>(type)));
    }
  }

  // The signed parameter lets a negative count be caught before the cast to size_t would make it
  // enormous. Zero is refused as well, so a record in a value position fills at least one value.
  Slot NullRun(int64_t count, size_t offset) {
    if (count < 1) mIn.FailAt(offset, "null run of " + std::to_string(count));
    return Slot{Null{}, static_cast<size_t>(count)};
  }

  // Accepts exactly the types ReadPrimitive can handle, so FixedSize is not 0 by the time
  // ReadPrimitive passes it to ReadUInt.
  PrimitiveType ReadPrimitiveType() {
    const size_t offset = mIn.offset();
    const auto type = static_cast<PrimitiveType>(mIn.ReadByte());
    const bool valid = FixedSize(type) != 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
    if (!valid) mIn.FailAt(offset, "invalid primitive type " + std::to_string(static_cast<int>(type)));
    return type;
  }

  // Bits are zero-extended, not sign-extended: an Int16 of -1 is kept as 0xFFFF, and the type
  // beside it tells the user of the value how to restore the sign. Char and Decimal are read just
  // to move past them.
  Primitive ReadPrimitive(PrimitiveType type) {
    if (type == PrimitiveType::Char) {
      mIn.SkipChar();
      return Primitive{type, 0};
    }
    if (type == PrimitiveType::Decimal) {
      mIn.ReadString();
      return Primitive{type, 0};
    }
    return Primitive{type, mIn.ReadUInt(FixedSize(type))};
  }

  void SkipPrimitives(PrimitiveType type, size_t count) {
    if (const size_t size = FixedSize(type)) {
      // Dividing avoids an overflow in count * size. With 100 bytes left, at most 12 values of 8
      // bytes pass.
      if (count > mIn.remaining() / size)
        mIn.Fail("array of " + std::to_string(count) + " values runs past the end");
      mIn.Skip(count * size);
      return;
    }
    // Char and Decimal vary in size and must be walked one by one. Each takes at least one byte,
    // so a false count soon runs out of data.
    for (size_t i = 0; i < count; ++i) ReadPrimitive(type);
  }

  size_t ReadCount(const char* what) {
    const size_t offset = mIn.offset();
    const int32_t count = mIn.ReadInt32();
    if (count < 0) mIn.FailAt(offset, std::string("negative ") + what);
    return static_cast<size_t>(count);
  }

  // Must run before memory is reserved for the values, so that a declared length cannot demand
  // more than the cap. The subtraction cannot wrap because mValueCount never passes maxValues.
  // Primitive arrays are not counted, as their values are not kept.
  void CountValues(size_t count) {
    if (count > mLimits.maxValues - mValueCount) {
      mIn.Fail("more than " + std::to_string(mLimits.maxValues) + " values");
    }
    mValueCount += count;
  }

  // Called once an object's contents are complete, so nested objects are stored before the one
  // that holds them. An id that is already present is an error and does not replace the earlier
  // object.
  void AddObject(int32_t id, Object object, size_t offset) {
    if (mGraph.objects.size() >= mLimits.maxObjects) {
      mIn.FailAt(offset, "more than " + std::to_string(mLimits.maxObjects) + " objects");
    }
    if (!mGraph.objects.emplace(id, std::move(object)).second) {
      mIn.FailAt(offset, "object id " + std::to_string(id) + " defined twice");
    }
  }

  // Reads the type of one member or array element: the BinaryType and its additional information.
  // Returns the primitive type for Primitive and PrimitiveArray, Null otherwise.
  PrimitiveType ReadAdditionalInfo(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return ReadPrimitiveType();
      // Names and library ids are not used, but they must be consumed or the next read would start
      // in the middle of them.
      case BinaryType::SystemClass:
        mIn.ReadString();
        break;
      case BinaryType::Class:
        mIn.ReadString();
        mIn.ReadInt32();  // library id
        break;
      default:
        break;
    }
    return PrimitiveType::Null;
  }

  BinaryType ReadBinaryType() {
    const size_t offset = mIn.offset();
    const uint8_t type = mIn.ReadByte();
    // The enumerators run from 0 to 7 without a gap, so one upper bound is enough.
    if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
      mIn.FailAt(offset, "invalid member type " + std::to_string(type));
    }
    return static_cast<BinaryType>(type);
  }

  // The order follows the stream: id, name, member count, member names, then types if the record
  // has them, then the library id for non-system classes, and last the values. Changing the order
  // of these reads would misread what follows.
  int32_t ReadClass(RecordType type) {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    auto info = std::make_shared<ClassInfo>();
    info->name = mIn.ReadString();
    const size_t memberCount = ReadCount("member count");
    // Each name takes at least its one-byte length prefix, so a count above the remaining bytes
    // cannot be true. This is checked before reserving.
    if (memberCount > mIn.remaining())
      mIn.Fail("member count " + std::to_string(memberCount) + " runs past the end");
    CountValues(memberCount);
    info->memberNames.reserve(memberCount);
    for (size_t i = 0; i < memberCount; ++i) info->memberNames.push_back(mIn.ReadString());

    const bool typed =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    const bool system =
        type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    // Object is the default and means that the member is read as a full record. It stays in place
    // for untyped members whose type is not known in advance.
    info->memberTypes.resize(memberCount, BinaryType::Object);
    info->primitiveTypes.resize(memberCount, PrimitiveType::Null);
    if (typed) {
      // The type bytes of all members come first and the additional information of all members
      // after them, so these two loops cannot be merged.
      for (auto& memberType : info->memberTypes) memberType = ReadBinaryType();
      for (size_t i = 0; i < memberCount; ++i)
        info->primitiveTypes[i] = ReadAdditionalInfo(info->memberTypes[i]);
    } else {
      for (size_t i = 0; i < memberCount; ++i) {
        const auto known = system ? SystemMemberType(info->name, info->memberNames[i])
                                  : UserMemberType(info->memberNames[i]);
        if (known) {
          info->memberTypes[i] = BinaryType::Primitive;
          info->primitiveTypes[i] = *known;
        }
      }
    }
    if (!system) {
      const size_t libraryOffset = mIn.offset();
      info->libraryId = mIn.ReadInt32();
      // The library record has to come before the class that names it.
      if (!mGraph.libraries.contains(info->libraryId)) {
        mIn.FailAt(libraryOffset, "class " + Abbreviate(info->name) + " names unknown library " +
                                      std::to_string(info->libraryId));
      }
    }
    // Registered before the members are read, because a member may hold another object of the same
    // class written as ClassWithId, as in a linked list, and that record looks the layout up here.
    if (!mClassInfos.emplace(id, info).second) {
      mIn.FailAt(offset, "object id " + std::to_string(id) + " defined twice");
    }
    return ReadMembers(id, std::move(info), offset);
  }

  // Reads an object that borrows its layout from an earlier one. `metadataId` must name an object
  // whose own record spelled the layout out, since ids of ClassWithId objects are not entered in
  // mClassInfos.
  int32_t ReadClassWithId() {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    const int32_t metadataId = mIn.ReadInt32();
    const auto found = mClassInfos.find(metadataId);
    if (found == mClassInfos.end()) {
      mIn.FailAt(offset,
                 "class layout of object " + std::to_string(metadataId) + " is not defined before its use");
    }
    // The layout is shared, but each object has its own values, so they count again.
    CountValues(found->second->memberNames.size());
    return ReadMembers(id, found->second, offset);
  }

  std::optional<PrimitiveType> UserMemberType(std::string_view member) const {
    // Looks up the bare field name, so "<coins>k__BackingField" is found under "coins".
    const auto found = mUserMembers.find(FieldNameOfMember(member));
    if (found == mUserMembers.end()) return std::nullopt;
    return found->second;
  }

  int32_t ReadMembers(int32_t id, std::shared_ptr<const ClassInfo> info, size_t offset) {
    ClassObject object{info, {}};
    const size_t count = info->memberNames.size();
    object.values.reserve(count);
    // The position comes from the number of values stored, not from a loop counter, because one
    // null run can fill several members. With 5 members, a run of 3 starting at index 1 continues
    // at index 4.
    while (object.values.size() < count) {
      const size_t i = object.values.size();
      if (info->memberTypes[i] == BinaryType::Primitive) {
        object.values.emplace_back(ReadPrimitive(info->primitiveTypes[i]));
      } else {
        AppendRecordValue(object.values, count);
      }
    }
    AddObject(id, std::move(object), offset);
    return id;
  }

  // Reads one record into `values`, which may hold at most `capacity` values.
  void AppendRecordValue(std::vector<Value>& values, size_t capacity) {
    const size_t offset = mIn.offset();
    Slot slot = ReadValueRecord();
    // Both callers loop while the size is below the capacity, so the subtraction cannot wrap.
    if (slot.count > capacity - values.size()) {
      mIn.FailAt(offset, "null run of " + std::to_string(slot.count) + " overruns its object");
    }
    values.insert(values.end(), slot.count, slot.value);
  }

  int32_t ReadObjectString() {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    AddObject(id, StringObject{mIn.ReadString()}, offset);
    return id;
  }

  int32_t ReadArrayOfRecords(int32_t id, size_t length, size_t offset) {
    // The length cannot be checked against the remaining bytes, because a single null run can fill
    // a very long array. The cap on values is what bounds the reserve below.
    CountValues(length);
    ArrayObject array;
    array.elements.reserve(length);
    while (array.elements.size() < length) AppendRecordValue(array.elements, length);
    AddObject(id, std::move(array), offset);
    return id;
  }

  int32_t ReadArraySingleRecords() {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    return ReadArrayOfRecords(id, ReadCount("array length"), offset);
  }

  int32_t ReadArraySinglePrimitive() {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    const size_t length = ReadCount("array length");
    SkipPrimitives(ReadPrimitiveType(), length);
    // Stored empty so that references to this id still resolve.
    AddObject(id, ArrayObject{}, offset);
    return id;
  }

  int32_t ReadBinaryArray() {
    const size_t offset = mIn.offset() - 1;
    const int32_t id = mIn.ReadInt32();
    const size_t shapeOffset = mIn.offset();
    const uint8_t shape = mIn.ReadByte();
    if (shape > 5) mIn.FailAt(shapeOffset, "invalid array shape " + std::to_string(shape));
    const size_t rank = ReadCount("array rank");
    if (rank < 1 || rank > 32) mIn.FailAt(shapeOffset, "array rank " + std::to_string(rank));
    uint64_t total = 1;
    for (size_t i = 0; i < rank; ++i) {
      const size_t length = ReadCount("array length");
      // Dimensions of 3 and 4 give 12 elements, and a zero dimension makes the total 0 for good.
      // Checking after each step keeps the product from overflowing: at most 2^31 is multiplied by
      // a length below 2^31, which fits in 64 bits.
      total = length == 0 || total == 0 ? 0 : total * length;
      if (total > (uint64_t{1} << 31)) mIn.Fail("array of more than 2^31 values");
    }
    // Shapes 3 to 5 carry one lower bound per dimension. The bounds are not kept, but must be read
    // to reach the element type.
    if (shape >= 3) {
      for (size_t i = 0; i < rank; ++i) mIn.ReadInt32();  // lower bounds
    }
    const BinaryType elementType = ReadBinaryType();
    const PrimitiveType primitive = ReadAdditionalInfo(elementType);
    // Primitive elements are stored as bare values and skipped. Other elements are records, read
    // into one flat list whatever the rank.
    if (elementType == BinaryType::Primitive) {
      SkipPrimitives(primitive, static_cast<size_t>(total));
      AddObject(id, ArrayObject{}, offset);
      return id;
    }
    return ReadArrayOfRecords(id, static_cast<size_t>(total), offset);
  }

  Cursor mIn;
  const PrimitiveMembers& mUserMembers;
  Limits mLimits;
  Graph mGraph;
  std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> mClassInfos;
  std::vector<std::pair<int32_t, size_t>> mReferences;  // id, offset of the reference
  size_t mValueCount = 0;
  size_t mDepth = 0;
};

}  // namespace

Graph ReadGraph(std::span<const uint8_t> bytes, const PrimitiveMembers& userMembers, const Limits& limits) {
  return GraphReader(bytes, userMembers, limits).Read();
}

}  // namespace nrbf
