/*
 * Each case writes an SVG text to a temporary file, lets ReadImageSize read it back and compares
 * the result with the table, where nullopt means that no size can be told.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace {
namespace fs = std::filesystem;

struct Case {
  const char* what;
  const char* svg;
  std::optional<engine::Vec2> size;
};

TEST(ImageSizeTest, SvgSizeFromTheRootElement) {
  const Case cases[] = {
      {"width and height", R"(<svg xmlns="x" width="56" height="40">)", engine::Vec2{56, 40}},
      {"px and spaces", R"(<svg width = ' 12.5px ' height="8 px">)", engine::Vec2{12.5f, 8}},
      {"view box when sizes are relative", R"(<svg width="100%" height="100%" viewBox="0 0 30 20">)",
       engine::Vec2{30, 20}},
      {"view box with commas and a negative origin", R"(<svg viewBox="-5,-5, 64,32">)", engine::Vec2{64, 32}},
      {"a prefixed name is another attribute", R"(<svg stroke-width="3" viewBox="0 0 9 7">)",
       engine::Vec2{9, 7}},
      {"sizes of a child element do not count", R"(<svg><rect width="5" height="5"/></svg>)", std::nullopt},
      {"zero size", R"(<svg width="0" height="4" viewBox="0 0 0 4">)", std::nullopt},
      {"short view box", R"(<svg viewBox="0 0 10">)", std::nullopt},
      {"unclosed quote", R"(<svg width="10 height="10">)", std::nullopt},
      {"not an svg", "hello", std::nullopt},
  };
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's file.
  const fs::path file = fs::temp_directory_path() / ("brickfall-size-" + std::to_string(::getpid()) + ".svg");
  for (const Case& c : cases) {
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // it is read; opening it again drops the previous case's text.
    std::ofstream(file) << c.svg;
    const auto size = engine::ReadImageSize(file);
    // A mismatch leaves the test here, so c.size surely holds a value wherever size does below.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_FLOAT_EQ(size->x, c.size->x) << c.what;
      EXPECT_FLOAT_EQ(size->y, c.size->y) << c.what;
    }
  }
  fs::remove(file);
}

}  // namespace
