/*
 * Puts a failed check into one line of text, sends it to the log and to stderr, then aborts, so
 * control never returns.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  const std::string text = Cat("invariant broken: ", message, " (", condition, ") at ", file, ":", line);
  Log::Error(text);
  std::fprintf(stderr, "%s\n", text.c_str());  // also when the log goes elsewhere
  std::abort();
}

}  // namespace engine::detail
