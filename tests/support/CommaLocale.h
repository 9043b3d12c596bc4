#pragma once
// A comma-decimal locale in force while the object lives, as on a phone set to German: de_DE.UTF-8
// for the C library, its number punctuation for C++ streams. Compiled with localedef into a temporary
// directory on first use, so it needs only the locale sources of the `locales` package.
#include <locale>
#include <string>

namespace testsupport {

class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  // Empty when the locale is in force, else why it is not.
  const std::string& error() const { return mError; }

 private:
  std::string mError;
  std::string mOldC;
  std::locale mOldCpp;
};

}  // namespace testsupport
