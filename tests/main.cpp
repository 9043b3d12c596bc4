#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetLevel(engine::Log::Level::Off);
  return RUN_ALL_TESTS();
}
