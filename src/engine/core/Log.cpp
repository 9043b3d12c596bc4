/*
 * Sends each message to a spdlog logger on standard error, then to the sink function if one is
 * set; the logger is made on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {
Sink gSink = nullptr;

// The log goes to standard error: standard output carries only what a command prints.
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("brickfall");
    spdlog::set_default_logger(l);
    return l;
  }();
  return *logger;
}

void Write(Level level, spdlog::level::level_enum spd, std::string_view message) {
  // The message is an argument, not the format string, so braces in it stay text.
  Logger().log(spd, "{}", message);
  // SetLevel has no effect here: the sink also gets lines the logger drops.
  if (gSink) gSink(level, message);
}
}  // namespace

void Debug(std::string_view m) { Write(Level::Debug, spdlog::level::debug, m); }
void Info(std::string_view m) { Write(Level::Info, spdlog::level::info, m); }
void Warn(std::string_view m) { Write(Level::Warn, spdlog::level::warn, m); }
void Error(std::string_view m) { Write(Level::Error, spdlog::level::err, m); }

void SetLevel(Level level) {
  // Indexed by Level's value, so the order must match the enum.
  static constexpr spdlog::level::level_enum kMap[] = {
      spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  Logger().set_level(kMap[static_cast<int>(level)]);
}

void SetSink(Sink sink) { gSink = sink; }

}  // namespace engine::Log
