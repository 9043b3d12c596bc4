#pragma once
// What a tally of play (the bot's summary, the economy report) needs to see: where the credit
// being paid right now comes from, and counts of plays that leave no balance of their own. Pay
// sites open a Scope around their credit; the player manager's balance listeners read Current().
#include <map>

namespace PlayLedger {

enum class Source { None, Pot, Slot, Wheel, Ad };  // None: brick hits, the ball refill
constexpr int SOURCE_COUNT = 5;

Source Current();

// The source of every credit made while it lives; scopes nest.
class Scope {
 public:
  explicit Scope(Source source);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Source mOuter;
};

// Since the program started; a tally keeps its own starting copy and subtracts.
struct Plays {
  int slotSpins = 0;
  std::map<int, int> slotPrizes;  // symbol -> paid results
  int wheelSpins = 0;
  int adSkills = 0;
};
Plays& Counts();

}  // namespace PlayLedger
