#pragma once
// A fast, lenient well-formedness test for JSON text: one left-to-right scan per nesting level
// that checks the bracket, quote, colon and comma structure only. Unquoted keys and values are
// not examined, so some texts that are not strict JSON pass.
#include <string>
#include <string_view>

class JsonCheck {
 public:
  // Scan state of one nesting level.
  struct CharState {
    bool jsonStart = false;      // inside an object of this level
    bool setDicValue = false;    // a member or object of this level has been completed
    bool escapeChar = false;     // the previous significant character was a backslash
    bool arrayStart = false;     // inside an array of this level
    bool childrenStart = false;  // the current character opens a nested member value
    int state = 0;               // 0 reading a key (or an array element), 1 reading a value
    int keyStart = 0;            // 0 none, 1 unquoted, 2 single-quoted open, 3 double-quoted open, -1 done
    int valueStart = 0;          // same codes for the member value
    bool isError = false;

    void CheckIsError(char c);
    bool stringOpen() const { return keyStart > 1 || valueStart > 1; }
  };

  static bool IsJson(const std::string& json);
  // errIndex: position of the first error found, 0 when none or when the start test fails.
  static bool IsJson(const std::string& json, int& errIndex);
  // Trims carriage returns, line feeds and spaces from both ends of json, then tests that it is
  // bracketed by {} or [].
  static bool IsJsonStart(std::string& json);
  // Feeds one character to a level; true when it was taken as a structural step.
  static bool SetCharState(char c, CharState& cs);
  // Length of the object or array starting at json[0], or 0 when it does not end inside json.
  static int GetValueLength(std::string_view json, bool breakOnErr, int& errIndex);
};
