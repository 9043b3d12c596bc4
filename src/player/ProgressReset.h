#pragma once
// Wipes the player's progress back to a fresh install: the A/B assignment (drawn again at the
// next start), the pending rewards, the transactions and the record with both balances at 0.
// The HUD counters redraw through the player manager. For the developer tools only.
void WipePlayerProgress();
