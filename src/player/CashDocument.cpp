/*
 * Reads single members of a JSON document as text or numbers without throwing on unusable input.
 * The number readers share Number, which takes the member's text form from Text and passes it to a
 * parser, so 10 and "10" are read alike. Problems go to the log with the owner and member named.
 */
#include "player/CashDocument.h"

#include <nlohmann/json.hpp>

#include "common/NumberText.h"
#include "engine/core/Log.h"

namespace CashDocument {
namespace {
void Report(const char* owner, const char* member, const char* what) {
  engine::Log::Warn(engine::Cat(owner, " document: member '", member, "' ", what));
}

// The parser and the wording of its failure come from the caller, so the three number types differ
// only in these arguments.
template <class T>
std::optional<T> Number(const nlohmann::json& doc, const char* member, const char* owner,
                        std::optional<T> (*parse)(std::string_view), const char* kind) {
  const std::optional<std::string> text = Text(doc, member, owner);
  // Text has already logged what needed logging, so a second line here would report the same
  // member twice.
  if (!text) return std::nullopt;
  std::optional<T> value = parse(*text);
  if (!value) Report(owner, member, kind);
  return value;
}
}  // namespace

bool IsDocument(const nlohmann::json& doc, const char* owner) {
  if (doc.is_object()) return true;
  engine::Log::Warn(engine::Cat(owner, " document is not a JSON object"));
  return false;
}

std::optional<std::string> Text(const nlohmann::json& doc, const char* member, const char* owner) {
  // No log line here: IsDocument is the check that reports a document of the wrong kind.
  if (!doc.is_object()) return std::nullopt;
  const auto it = doc.find(member);
  if (it == doc.end()) {
    Report(owner, member, "is missing");
    return std::nullopt;
  }
  if (it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // The number's JSON spelling is returned, so 1.5 becomes "1.5" and still has to pass the parser.
  if (it->is_number()) return it->dump();
  Report(owner, member, "is neither a text nor a number");
  return std::nullopt;
}

std::optional<float> Float(const nlohmann::json& doc, const char* member, const char* owner) {
  return Number<float>(doc, member, owner, &ParseFloat, "does not read as a number");
}

std::optional<double> Double(const nlohmann::json& doc, const char* member, const char* owner) {
  return Number<double>(doc, member, owner, &ParseDouble, "does not read as a number");
}

std::optional<int32_t> Int(const nlohmann::json& doc, const char* member, const char* owner) {
  return Number<int32_t>(doc, member, owner, &ParseInt32, "does not read as a whole number");
}

}  // namespace CashDocument
