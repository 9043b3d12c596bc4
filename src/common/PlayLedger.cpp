/*
 * Holds the current source in one variable that each Scope replaces and then restores, plus the
 * process-wide counts.
 */
#include "common/PlayLedger.h"

namespace PlayLedger {
namespace {
Source gCurrent = Source::None;
}

Source Current() { return gCurrent; }

Scope::Scope(Source source) : mOuter(gCurrent) { gCurrent = source; }
Scope::~Scope() { gCurrent = mOuter; }

Plays& Counts() {
  static Plays plays;
  return plays;
}

}  // namespace PlayLedger
