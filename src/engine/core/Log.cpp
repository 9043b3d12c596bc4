#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {
Sink gSink = nullptr;

void Write(Level level, spdlog::level::level_enum spd, std::string_view message) {
  spdlog::log(spd, "{}", message);
  if (gSink) gSink(level, message);
}
}  // namespace

void Debug(std::string_view m) { Write(Level::Debug, spdlog::level::debug, m); }
void Info(std::string_view m) { Write(Level::Info, spdlog::level::info, m); }
void Warn(std::string_view m) { Write(Level::Warn, spdlog::level::warn, m); }
void Error(std::string_view m) { Write(Level::Error, spdlog::level::err, m); }

void SetLevel(Level level) {
  static constexpr spdlog::level::level_enum kMap[] = {
      spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  spdlog::set_level(kMap[static_cast<int>(level)]);
}

void SetSink(Sink sink) { gSink = sink; }

}  // namespace engine::Log
