/*
 * Picks the weight by testing the balance against rising, exclusive upper bounds.
 */
#include "common/RandomObject.h"

int RandomObject::Weight() const {
  const float coin = sCoinSource ? sCoinSource() : 0.0f;
  if (coin < 100.0f) return ratio_1;
  if (coin < 160.0f) return ratio_2;
  if (coin < 190.0f) return ratio_3;
  return ratio_4;
}
