#pragma once
// Members of the cash card and transaction documents, read through their text form: a string as
// it stands, a number as JSON writes it. Numbers parse the same under every locale.
//
// Every reader answers nullopt for a member it cannot use: silently for a null member, with one
// log line naming the member when the member is absent, of another kind (a boolean, an object, an
// array) or a text that does not read as the number asked for.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace CashDocument {

// True for a JSON object; otherwise false with one log line.
bool IsDocument(const nlohmann::json& doc, const char* owner);

// `owner` names the document in the log line ("cash card", "transaction").
std::optional<std::string> Text(const nlohmann::json& doc, const char* member, const char* owner);
std::optional<float> Float(const nlohmann::json& doc, const char* member, const char* owner);
std::optional<double> Double(const nlohmann::json& doc, const char* member, const char* owner);
std::optional<int32_t> Int(const nlohmann::json& doc, const char* member, const char* owner);

}  // namespace CashDocument
