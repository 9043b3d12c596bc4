// Damaged and hostile legacy files are refused with a reason, without reading out of bounds,
// recursing without bound or allocating by a count the file claims.
#include <gtest/gtest.h>

#include <functional>

#include "player/legacy/LegacyPlayerData.h"
#include "player/legacy/LegacyTestBytes.h"

namespace {

// One kind of damage and the refusal it must cause. The edit gets its own copy of the file and may
// change its length.
struct EditCase {
  const char* name;
  std::function<void(Bytes&)> edit;  // applied to typical.dat
  const char* reason;                // expected part of the error text
};

// Replaces bytes in place, so the file keeps its length. The offset counts from the start of the
// pattern and may lie past its end: kRootName is 11 bytes long, so offset 11 is the member count
// that follows the name. The replacement must fit into the remaining bytes.
void Overwrite(Bytes& bytes, const Bytes& pattern, size_t at, const Bytes& replacement) {
  const size_t offset = FindBytes(bytes, pattern) + at;
  std::copy(replacement.begin(), replacement.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

Bytes Int32Bytes(int32_t value) {
  Bytes bytes;
  AppendInt32(bytes, value);
  return bytes;
}

// Patterns in typical.dat.
const Bytes kRootName = ToBytes("\x0aPlayerData");
// A string record: type 6 at offset 0, object id 6 at offset 1, length 5 at offset 5, text from
// offset 6. The explicit size is needed because the zero bytes would otherwise end the literal.
const Bytes kOceanString = ToBytes(std::string_view("\x06\x06\x00\x00\x00\x05ocean", 11));
// A member reference: type 9, then the id of the object it points to. Edits at offset 1 redirect
// mFruits to another object.
const Bytes kFruitsReference = ToBytes(std::string_view("\x09\x03\x00\x00\x00", 5));
const Bytes kFruitsPairsReference = ToBytes(std::string_view("\x09\x09\x00\x00\x00", 5));
const Bytes kFirstDictionaryRecord = ToBytes(std::string_view("\x04\x03\x00\x00\x00", 5));
// Type 1 reuses a class layout: its own id 4 comes first, then at offset 5 the id of the object
// that defined the layout, here 3.
const Bytes kSecondDictionaryRecord = ToBytes(std::string_view("\x01\x04\x00\x00\x00\x03\x00\x00\x00", 9));
// The array of pairs: type 7, id 9, a single-dimension array of rank 1, and at offset 10 its
// length of 3, which the array length cases overwrite.
const Bytes kFruitsPairsArray =
    ToBytes(std::string_view("\x07\x09\x00\x00\x00\x00\x01\x00\x00\x00\x03\x00\x00\x00", 14));
const Bytes kFruitPair112 = ToBytes(std::string_view("\x70\x00\x00\x00\x01\x00\x00\x00", 8));
const Bytes kCoinValue = {0xb8, 0x1e, 0x63, 0x42};  // 56.78f

// Each case damages one spot and expects the message of the check guarding it. Offset 9 of the
// file is the major version, after a type byte and two 4-byte ids. The duplicate key case writes
// 0x69, which is 105, over key 112, so 105 occurs twice. The last case turns the name into
// PlayerDatb, still ten letters, so that only the class check can object.
const EditCase kEdits[] = {
    {"no stream header", [](Bytes& b) { b[0] = 0x0C; }, "missing stream header"},
    {"format version 2.0", [](Bytes& b) { b[9] = 2; }, "unsupported format version"},
    {"string longer than the file", [](Bytes& b) { Overwrite(b, kOceanString, 5, {0xFF}); },
     "unexpected end of data"},
    {"length prefix of 2^31",
     [](Bytes& b) {
       // Swaps the one-byte length for a five-byte one. The four 0x80 bytes carry no value bits
       // and only ask for another byte; the 0x08 then lands at bit 28, and 8 * 2^28 is 2^31.
       const size_t at = FindBytes(b, kOceanString) + 5;
       b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
       const Bytes prefix = {0x80, 0x80, 0x80, 0x80, 0x08};
       b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), prefix.begin(), prefix.end());
     },
     "length prefix of 2^31 or more"},
    {"member count 2^31-1", [](Bytes& b) { Overwrite(b, kRootName, 11, Int32Bytes(0x7FFFFFFF)); },
     "member count"},
    {"negative member count", [](Bytes& b) { Overwrite(b, kRootName, 11, Int32Bytes(-1)); },
     "negative member count"},
    {"array length 2^31-1", [](Bytes& b) { Overwrite(b, kFruitsPairsArray, 10, Int32Bytes(0x7FFFFFFF)); },
     "more than"},
    {"negative array length", [](Bytes& b) { Overwrite(b, kFruitsPairsArray, 10, Int32Bytes(-5)); },
     "negative array length"},
    {"text that is not UTF-8",
     [](Bytes& b) {
       // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte. The length stays 5, so
       // the text check is what has to fail.
       Overwrite(b, kOceanString, 6, {0xC3, 0x28});
     },
     "not valid UTF-8"},
    {"two objects with one id", [](Bytes& b) { Overwrite(b, kOceanString, 1, Int32Bytes(7)); },
     "defined twice"},
    {"reference to a missing object", [](Bytes& b) { Overwrite(b, kFruitsReference, 1, Int32Bytes(999)); },
     "never defines"},
    {"dictionary member referencing the record itself",
     [](Bytes& b) { Overwrite(b, kFruitsReference, 1, Int32Bytes(1)); },
     "member mFruits holds object of class PlayerData"},
    {"dictionary member referencing a string",
     [](Bytes& b) { Overwrite(b, kFruitsReference, 1, Int32Bytes(6)); }, "member mFruits holds String"},
    {"dictionary whose pairs are the dictionary itself",
     [](Bytes& b) { Overwrite(b, kFruitsPairsReference, 1, Int32Bytes(3)); },
     "KeyValuePairs is not an array"},
    {"record type of a remote call", [](Bytes& b) { Overwrite(b, kFirstDictionaryRecord, 0, {0x15}); },
     "unexpected record type 21"},
    {"second stream header inside", [](Bytes& b) { Overwrite(b, kFirstDictionaryRecord, 0, {0x00}); },
     "record type 0"},
    {"class layout used before it is defined",
     [](Bytes& b) { Overwrite(b, kSecondDictionaryRecord, 5, Int32Bytes(0x63)); },
     "not defined before its use"},
    {"duplicate dictionary key", [](Bytes& b) { Overwrite(b, kFruitPair112, 0, {0x69}); },
     "dictionary mFruits: key 105 appears twice"},
    {"balance that is not a number",
     [](Bytes& b) {
       // Little-endian for 0x7FC00000, a float NaN. The bytes are well-formed as a stream, so the
       // refusal comes from the finite-number rule for mCoin.
       Overwrite(b, kCoinValue, 0, {0x00, 0x00, 0xC0, 0x7F});
     },
     "member mCoin"},
    {"record of another class", [](Bytes& b) { Overwrite(b, kRootName, 10, {'b'}); }, "not a PlayerData"},
};

// Starts each case from the untouched bytes, so edits do not add up, and matches the reason as
// well as the refusal: a file refused by the wrong check fails here.
TEST(LegacyRecordHostile, EditedFilesAreRefusedWithAReason) {
  const Bytes original = ReadLegacyFixture("typical.dat");
  for (const EditCase& edit : kEdits) {
    SCOPED_TRACE(edit.name);
    Bytes bytes = original;
    edit.edit(bytes);
    std::string error;
    EXPECT_FALSE(ReadLegacyPlayerData(bytes, error));
    EXPECT_NE(error.find(edit.reason), std::string::npos) << "error was: " << error;
  }
}

// header, then `depth` single-object arrays each holding the next, then a null and the end.
Bytes NestedArrays(int depth) {
  Bytes bytes = StreamHeader(1);
  // Each array has length 1 and its only element is the record that follows, so the ids run from
  // 1, the root, to depth, and the null fills the innermost array.
  for (int id = 1; id <= depth; ++id) {
    bytes.push_back(0x10);  // ArraySingleObject
    AppendInt32(bytes, id);
    AppendInt32(bytes, 1);
  }
  bytes.push_back(0x0A);  // ObjectNull
  bytes.push_back(0x0B);  // MessageEnd
  return bytes;
}

// A depth of 100000 needs only nine bytes a level, so a reader recursing once per level could
// exhaust the stack long before the input looks large.
TEST(LegacyRecordHostile, NestingIsCapped) {
  std::string error;
  EXPECT_FALSE(ReadLegacyRecord(NestedArrays(100000), error));
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
  // Within the cap the same shape is well-formed: it fails only because the root is no class.
  EXPECT_FALSE(ReadLegacyRecord(NestedArrays(10), error));
  // Compares the whole text while reusing the error of the first call, so the reader must replace
  // an old message, not append to it.
  EXPECT_EQ(error, "root object is not a class");
}

TEST(LegacyRecordHostile, NullRunsCannotInflateMemoryBeyondTheValueCap) {
  // Five arrays of 100000 elements, each filled by one 5-byte null run: 26 bytes an array.
  Bytes bytes = StreamHeader(1);
  // Two arrays hold 200000 elements together, below the cap of 262144; the third brings the sum to
  // 300000. The cap therefore has to count over the whole stream, as no single array exceeds it.
  for (int id = 1; id <= 5; ++id) {
    bytes.push_back(0x10);  // ArraySingleObject
    AppendInt32(bytes, id);
    AppendInt32(bytes, 100000);
    bytes.push_back(0x0E);  // ObjectNullMultiple
    AppendInt32(bytes, 100000);
  }
  bytes.push_back(0x0B);
  std::string error;
  EXPECT_FALSE(ReadLegacyRecord(bytes, error));
  EXPECT_NE(error.find("more than 262144 values"), std::string::npos) << error;
}

// The array has room for 2 elements and the run claims 3 nulls. The count must be checked against
// what is left of the object before the nulls are stored.
TEST(LegacyRecordHostile, NullRunMayNotSpillIntoTheNextObject) {
  Bytes bytes = StreamHeader(1);
  bytes.push_back(0x10);
  AppendInt32(bytes, 1);
  AppendInt32(bytes, 2);
  bytes.push_back(0x0D);  // ObjectNullMultiple256
  bytes.push_back(3);
  bytes.push_back(0x0B);
  std::string error;
  EXPECT_FALSE(ReadLegacyRecord(bytes, error));
  EXPECT_NE(error.find("overruns its object"), std::string::npos) << error;
}

// Writes the length seven bits at a time, lowest first, with the high bit set while more follow. A
// length of 100000 becomes 0xA0 0x8D 0x06. The exit test comes after the push, so an empty text
// still gets its single zero byte.
void AppendString(Bytes& bytes, std::string_view text) {
  for (size_t length = text.size();; length >>= 7) {  // 7-bit length prefix
    bytes.push_back(static_cast<uint8_t>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0)));
    if (length < 0x80) break;
  }
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// A PlayerData whose `members` members all refer to object 3, which `appendShared` writes.
Bytes RecordSharingOneObject(int members, const std::function<void(Bytes&)>& appendShared) {
  Bytes bytes = StreamHeader(1);
  bytes.push_back(0x0C);  // BinaryLibrary 2
  AppendInt32(bytes, 2);
  AppendString(bytes, "Game");
  bytes.push_back(0x05);  // ClassWithMembersAndTypes
  AppendInt32(bytes, 1);
  AppendString(bytes, "PlayerData");
  AppendInt32(bytes, members);
  // Member names must differ, hence m0, m1 and so on; the test looks up m2 by this scheme.
  for (int i = 0; i < members; ++i) AppendString(bytes, "m" + std::to_string(i));
  bytes.insert(bytes.end(), static_cast<size_t>(members), 0x02);  // every member of type Object
  AppendInt32(bytes, 2);
  // The references come before object 3 exists in the stream, so the reader has to resolve them
  // after reading on.
  for (int i = 0; i < members; ++i) {
    bytes.push_back(0x09);  // MemberReference
    AppendInt32(bytes, 3);
  }
  appendShared(bytes);
  bytes.push_back(0x0B);
  return bytes;
}

// Dictionary<int, int> 3 with `entries` pairs in array 4.
void AppendIntDictionary(Bytes& bytes, int entries) {
  const std::string int32 = "System.Int32, mscorlib";
  bytes.push_back(0x04);  // SystemClassWithMembersAndTypes
  AppendInt32(bytes, 3);
  AppendString(bytes, "System.Collections.Generic.Dictionary`2[[" + int32 + "],[" + int32 + "]]");
  AppendInt32(bytes, 4);
  for (const char* name : {"Version", "Comparer", "HashSize", "KeyValuePairs"}) AppendString(bytes, name);
  // The order matches the names above: Version and HashSize are primitives, Comparer and
  // KeyValuePairs are objects. The values below must follow in that same order.
  bytes.insert(bytes.end(), {0x00, 0x02, 0x00, 0x02, 0x08, 0x08});  // types, then Int32 twice
  AppendInt32(bytes, 1);
  bytes.push_back(0x0A);
  AppendInt32(bytes, entries);
  bytes.push_back(0x09);
  AppendInt32(bytes, 4);
  bytes.push_back(0x10);  // ArraySingleObject
  AppendInt32(bytes, 4);
  AppendInt32(bytes, entries);
  // The first pair spells out the class layout under id 5, and later pairs only point back to it.
  // Their own ids are 5 + key, so key 1 gets id 6 and no id is used twice.
  for (int key = 0; key < entries; ++key) {
    if (key == 0) {
      bytes.push_back(0x04);
      AppendInt32(bytes, 5);
      AppendString(bytes, "System.Collections.Generic.KeyValuePair`2[[" + int32 + "],[" + int32 + "]]");
      AppendInt32(bytes, 2);
      AppendString(bytes, "key");
      AppendString(bytes, "value");
      bytes.insert(bytes.end(), {0x00, 0x00, 0x08, 0x08});
    } else {
      bytes.push_back(0x01);  // ClassWithId
      AppendInt32(bytes, 5 + key);
      AppendInt32(bytes, 5);
    }
    // Follows both branches, since the two values come last in either record form. Key 1 is paired
    // with -1.
    AppendInt32(bytes, key);
    AppendInt32(bytes, -key);
  }
}

// Since each referring member gets its own copy, a small input can ask for a huge output: 2000
// members times 2000 entries is 4 million entries, and 2000 times 100000 characters is 200
// million. The limits must therefore count what is produced, not what is read.
TEST(LegacyRecordHostile, SharedObjectsCannotMultiplyTheOutput) {
  std::string error;
  // Within the limits a shared dictionary is copied to every member that refers to it.
  auto record =
      ReadLegacyRecord(RecordSharingOneObject(3, [](Bytes& b) { AppendIntDictionary(b, 2); }), error);
  ASSERT_TRUE(record) << error;
  EXPECT_EQ(record->members.at("m2"), LegacyValue{LegacyIntDictionary({{0, 0}, {1, -1}})});

  // 2000 members x 2000 entries from 55 kB of input.
  const Bytes manyEntries = RecordSharingOneObject(2000, [](Bytes& b) { AppendIntDictionary(b, 2000); });
  EXPECT_FALSE(ReadLegacyRecord(manyEntries, error));
  EXPECT_NE(error.find("dictionaries exceed their limit"), std::string::npos) << error;

  // 2000 members x a 100 kB text.
  const Bytes longText = RecordSharingOneObject(2000, [](Bytes& b) {
    b.push_back(0x06);  // BinaryObjectString
    AppendInt32(b, 3);
    AppendString(b, std::string(100000, 'x'));
  });
  EXPECT_FALSE(ReadLegacyRecord(longText, error));
  EXPECT_NE(error.find("texts exceed their limit"), std::string::npos) << error;
}

}  // namespace
