#pragma once
// Reads a whole MS-NRBF stream into its objects, keyed by object id.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_map>

#include "player/legacy/NrbfTypes.h"

namespace nrbf {

struct Graph {
  int32_t rootId = 0;
  std::unordered_map<int32_t, Object> objects;
  std::unordered_map<int32_t, std::string> libraries;  // library id -> assembly name
};

struct Limits {
  size_t maxDepth = 64;         // records nested inside records
  size_t maxObjects = 1 << 16;  // objects with an id
  size_t maxValues = 1 << 18;   // class members and object array elements, all objects together
  // Output of the record: shared objects are copied once per member that refers to them.
  size_t maxResolvedEntries = 1 << 18;    // dictionary entries
  size_t maxResolvedTextBytes = 1 << 22;  // texts and descriptions
};

// Class records written without member types carry primitive members as bare values, so their
// types must be known in advance: by field name for the writer's own classes (`userMembers`),
// built in for the system classes a player record uses.
using PrimitiveMembers = std::map<std::string, PrimitiveType, std::less<>>;

// Throws FormatError for a malformed or refused stream. Every reference is checked to name an
// object the stream defines (before or after the reference).
Graph ReadGraph(std::span<const uint8_t> bytes, const PrimitiveMembers& userMembers,
                const Limits& limits = {});

}  // namespace nrbf
