#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/OpenURL.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Worker threads run in many tests: death tests start a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  engine::Log::SetLevel(engine::Log::Level::Off);
  engine::SetUrlOpener("");  // no test opens a browser; the link tests bring a stand-in
  return RUN_ALL_TESTS();
}
