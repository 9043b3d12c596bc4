/*
 * Scans text one character at a time to tell whether it has the shape of JSON, without building
 * values. IsJson trims the text and feeds it to SetCharState, which lets CheckIsError judge the
 * character against the state so far and then updates that state. For a container that is an
 * object's value, SetCharState raises childrenStart, and GetValueLength measures it with a fresh
 * state so that the scan can jump over it. The grammar is looser than the standard: {a:'b'}
 * passes.
 */
#include "common/JsonCheck.h"

#include <climits>
#include <vector>

namespace {

bool IsWhitespace(char c) { return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A quote seen while `field` (a key or a value code) is being read.
bool TakeQuote(char c, int& field, bool& escapeChar) {
  // The codes of a field: 0 is not begun, 1 a bare word, 2 an open single quote, 3 an open double
  // quote and -1 a closed string.
  if (field <= 0) {
    field = c == '"' ? 3 : 2;
    return true;
  }
  const bool closing = (c == '"' && field == 3) || (c == '\'' && field == 2);
  if (!closing) return false;
  if (escapeChar) {
    escapeChar = false;
    return false;
  }
  field = -1;
  return true;
}

// An ordinary character (and a backslash that follows a backslash).
bool TakeOrdinary(JsonCheck::CharState& cs) {
  cs.escapeChar = false;
  if (cs.jsonStart || cs.arrayStart) {
    // Array elements are tracked in keyStart as well, since only a colon inside an object moves
    // state to 1.
    if (cs.keyStart <= 0 && cs.state == 0)
      cs.keyStart = 1;
    else if (cs.valueStart <= 0 && cs.jsonStart && cs.state == 1)
      cs.valueStart = 1;
  }
  return false;
}

}  // namespace

// Runs before SetCharState changes the state, so it sees what the previous character left. Each
// judged character overwrites isError, so callers must read it before they feed the next one.
void JsonCheck::CharState::CheckIsError(char c) {
  if (stringOpen()) return;
  if (IsWhitespace(c)) return;
  switch (c) {
    case '"':
    case '\'':
      // A quote may not follow a finished key or value, so {"a""b":1} fails. Single quotes are
      // refused for array elements but accepted inside objects, even those within an array.
      if (!jsonStart && !arrayStart)
        isError = true;
      else if ((state == 0 && keyStart == -1) || (state == 1 && valueStart == -1))
        isError = true;
      else
        isError = c == '\'' && arrayStart && !jsonStart;
      return;
    case ',':
      // In an object the comma must come after a colon. In an array keyStart 0 means no element
      // yet, so [,1] fails; setDicValue admits the comma after an object, whose closing brace left
      // keyStart at 0.
      if (jsonStart)
        isError = state == 0;
      else if (arrayStart)
        isError = keyStart == 0 && !setDicValue;
      else
        isError = true;
      return;
    case ':':
      isError = !jsonStart || state == 1;
      return;
    case '[':
      isError = arrayStart && state == 0;
      return;
    case ']':
      isError = !arrayStart || jsonStart;
      return;
    case '{':
      isError = jsonStart && state == 0;
      return;
    case '}':
      // In state 0 a keyStart other than 0 is a key still without its colon, so {"a"} fails while
      // {} passes.
      isError = !jsonStart || (keyStart != 0 && state == 0);
      return;
    default:
      if (!jsonStart && !arrayStart)
        isError = true;
      else if (keyStart == -1 && state == 0)
        isError = true;
      else
        isError = valueStart == -1 && state == 1;
      return;
  }
}

bool JsonCheck::SetCharState(char c, CharState& cs) {
  cs.CheckIsError(c);
  if (IsWhitespace(c)) return cs.keyStart <= 0 && cs.valueStart <= 0;
  if (IsQuote(c)) {
    if (!cs.jsonStart && !cs.arrayStart) return false;
    if (cs.state == 1) return cs.jsonStart && TakeQuote(c, cs.valueStart, cs.escapeChar);
    if (cs.state == 0) return TakeQuote(c, cs.keyStart, cs.escapeChar);
    return false;
  }
  switch (c) {
    case '[':
      if (!cs.jsonStart) {
        cs.arrayStart = true;
        return true;
      }
      if (cs.state == 1) {
        cs.childrenStart = true;
        return true;
      }
      return false;
    case ']':
      if (cs.arrayStart && !cs.jsonStart && cs.keyStart <= 2 && cs.valueStart <= 0) {
        cs.keyStart = 0;
        cs.valueStart = 0;
        cs.arrayStart = false;
        return true;
      }
      return false;
    case ',':
      if (cs.jsonStart && cs.keyStart <= 1 && cs.valueStart <= 1 && cs.state == 1) {
        cs.state = 0;
        cs.keyStart = 0;
        cs.valueStart = 0;
        cs.setDicValue = true;
        return true;
      }
      if (!cs.jsonStart && cs.arrayStart && cs.keyStart <= 2) {
        cs.keyStart = 0;
        return true;
      }
      return false;
    case ':':
      if (cs.jsonStart && cs.keyStart <= 1 && cs.valueStart <= 1 && cs.state == 0) {
        // The colon ends a bare key. Left at 1, keyStart would keep the closing brace of {a:1}
        // from being taken.
        if (cs.keyStart == 1) cs.keyStart = -1;
        cs.state = 1;
        return true;
      }
      return false;
    case '\\':
      // The second backslash of a pair clears the flag, so a quote right after the pair still
      // closes the string.
      if (!cs.escapeChar) {
        cs.escapeChar = true;
        return true;
      }
      return TakeOrdinary(cs);
    case '}':
      // A value code above 1 means an open quote, which makes the brace plain text: in {"a":"}"}
      // only the last brace closes the object.
      if (cs.keyStart <= 0 && cs.valueStart <= 1 && cs.jsonStart) {
        cs.state = 0;
        cs.keyStart = 0;
        cs.valueStart = 0;
        cs.jsonStart = false;
        cs.setDicValue = true;
        return true;
      }
      return false;
    case '{':
      if (cs.keyStart <= 0 && cs.valueStart <= 0) {
        cs.keyStart = 0;
        cs.valueStart = 0;
        // An object that is a value gets a scan of its own, and this state stays with the outer
        // object. An object that is an array element is followed in this same state, with
        // arrayStart still set.
        if (cs.jsonStart && cs.state == 1)
          cs.childrenStart = true;
        else
          cs.state = 0;
        cs.jsonStart = true;
        return true;
      }
      return false;
    default:
      return TakeOrdinary(cs);
  }
}

bool JsonCheck::IsJsonStart(std::string& json) {
  if (json.empty()) return false;
  const auto trimmed = [](char c) { return c == '\r' || c == '\n' || c == ' '; };
  size_t begin = 0, end = json.size();
  while (begin < end && trimmed(json[begin])) ++begin;
  while (end > begin && trimmed(json[end - 1])) --end;
  // Changes the caller's string, which IsJson relies on to begin its scan at the opening bracket.
  json = json.substr(begin, end - begin);
  if (json.size() <= 1) return false;
  return (json.front() == '{' && json.back() == '}') || (json.front() == '[' && json.back() == ']');
}

bool JsonCheck::IsJson(const std::string& json) {
  int errIndex = 0;
  return IsJson(json, errIndex);
}

// errIndex stays 0 when the text is too long, fails IsJsonStart or ends inside an open container,
// so the return value alone tells success.
bool JsonCheck::IsJson(const std::string& json, int& errIndex) {
  errIndex = 0;
  if (json.size() > static_cast<size_t>(INT_MAX)) return false;
  std::string text = json;
  if (!IsJsonStart(text)) return false;
  CharState cs;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool taken = SetCharState(text[i], cs);
    if (taken && cs.childrenStart) {
      int nestedErr = 0;
      const int length = GetValueLength(std::string_view(text).substr(i), true, nestedErr);
      cs.childrenStart = false;
      if (nestedErr > 0) {
        errIndex = static_cast<int>(i) + nestedErr;
        return false;
      }
      // The nested value never ends: rescanning from its first character would repeat for ever.
      if (length == 0) {
        errIndex = static_cast<int>(i);
        return false;
      }
      // Lands on the nested value's last character, and the loop steps past it. In {"a":[1,2]} the
      // bracket is at 5 and the length is 5, so i becomes 9 and the scan goes on at the brace at
      // 10.
      i += length - 1;
    }
    if (cs.isError) {
      errIndex = static_cast<int>(i);
      return false;
    }
  }
  return !cs.arrayStart && !cs.jsonStart;
}

// Each nesting level gets its own state; levels are kept on an explicit stack so that deep
// nesting cannot exhaust the call stack.
int JsonCheck::GetValueLength(std::string_view json, bool breakOnErr, int& errIndex) {
  // The result counts characters through the closing bracket: "[1,2],3" gives 5.
  errIndex = 0;
  if (json.empty()) return 0;
  struct Level {
    CharState cs;
    size_t start;  // position of this level's first character in json
    size_t i = 0;  // index relative to start
  };
  std::vector<Level> levels{{CharState{}, 0}};
  int nestedLength = -1;  // >= 0 right after a nested level returned
  while (true) {
    Level& lv = levels.back();
    const size_t length = json.size() - lv.start;
    // Stays 0 when the input runs out before this level closes; each waiting parent then returns 0
    // as well.
    int result = 0;
    bool descend = false;
    for (; lv.i < length; ++lv.i) {
      bool taken = true;
      if (nestedLength >= 0) {
        if (nestedLength == 0) return 0;  // the nested value does not end, so neither does this one
        // The parent's index still stands on the child's first character; this moves it to the
        // child's last.
        lv.i += nestedLength - 1;
        nestedLength = -1;
        lv.cs.childrenStart = false;
        lv.cs.valueStart = 0;
      } else {
        taken = SetCharState(json[lv.start + lv.i], lv.cs);
        if (taken && lv.cs.childrenStart) {
          descend = true;
          break;
        }
      }
      const bool open = lv.cs.jsonStart || lv.cs.arrayStart;
      if (!taken && !open) break;  // result 0
      if (breakOnErr && lv.cs.isError) {
        errIndex = static_cast<int>(lv.i);
        result = static_cast<int>(lv.i);
        break;
      }
      if (!open) {
        result = static_cast<int>(lv.i) + 1;
        break;
      }
    }
    if (descend) {
      errIndex = 0;
      // Worked out before push_back, which may move the levels and leave lv dangling; the next
      // round fetches it again.
      const size_t childStart = lv.start + lv.i;
      levels.push_back({CharState{}, childStart});
      continue;
    }
    levels.pop_back();
    if (levels.empty()) return result;
    nestedLength = result;
  }
}
