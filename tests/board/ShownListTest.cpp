#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/ShownList.h"

namespace {

// Against a plain vector closed up by erase_if: effects joining at the end and now and then in the
// middle, ending mostly at the front but also inside and at the back, several in one step or all
// of them. Each step must visit the same effects in the same order and keep the same ones.
TEST(ShownListTest, StepsAndKeepsTheSameEffectsInTheSameOrderAsAPlainList) {
  ShownList<int> list;
  std::vector<int> plain;
  std::minstd_rand random(7);
  int next = 1;
  for (int frame = 0; frame < 2000; ++frame) {
    SCOPED_TRACE(frame);
    const int joining = static_cast<int>(random() % 3);
    for (int j = 0; j < joining; ++j) {
      const int id = next++;
      if (random() % 8 == 0 && !plain.empty()) {
        const size_t at = random() % plain.size();
        plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), id);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), id);
      } else {
        plain.push_back(id);
        list.push_back(id);
      }
    }
    // An effect ends when its id says so for this frame: the oldest most often, all every 97th.
    const int oldest = plain.empty() ? 0 : plain.front();
    auto ends = [&](int id) {
      return frame % 97 == 0 || (id + frame) % 11 == 0 || (id == oldest && frame % 2);
    };
    std::vector<int> steppedPlain, steppedList;
    std::erase_if(plain, [&](int id) {
      steppedPlain.push_back(id);
      return ends(id);
    });
    list.StepAll([&](int& id) {
      steppedList.push_back(id);
      return !ends(id);
    });
    ASSERT_EQ(steppedList, steppedPlain);
    ASSERT_EQ(std::vector<int>(list.begin(), list.end()), plain);
    ASSERT_EQ(list.size(), plain.size());
    ASSERT_EQ(list.empty(), plain.empty());
  }
}

}  // namespace
