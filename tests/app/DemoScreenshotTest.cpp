// Runs the program on the demo scene and checks the screenshot it writes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Shot {
  int width = 0, height = 0;
  size_t colours = 0;
};

Shot ReadShot(const fs::path& file) {
  Shot shot;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return shot;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return shot;
  shot.width = s->w;
  shot.height = s->h;
  std::set<Uint32> colours;
  for (int y = 0; y < s->h; y += 3) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; x += 3) colours.insert(row[x]);
  }
  shot.colours = colours.size();
  SDL_FreeSurface(s);
  return shot;
}

class DemoScreenshot : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("brickfall-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

TEST_P(DemoScreenshot, WritesTheLastFrameAsPng) {
  const fs::path png = dir / "demo.png";
  // Leak checks (sanitizer builds) stay off in the child: the video drivers SDL unloads at exit
  // leave allocations that cannot be traced back or suppressed.
  const std::string command =
      std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '") +
      BRICKFALL_BINARY + "' --demo --seconds 2 " + GetParam() + " --data-dir '" + (dir / "data").string() +
      "' --screenshot '" + png.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  ASSERT_TRUE(fs::exists(png));
  const Shot shot = ReadShot(png);
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  // Sky gradient, pegs, balls, pot and text: far from one flat colour.
  EXPECT_GT(shot.colours, 200u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoScreenshot, ::testing::Values("", "--headless"),
                         [](const auto& info) { return std::string(*info.param ? "Headless" : "Window"); });
