#pragma once
// The debug log (spdlog behind it). Messages are built with Cat, which joins its arguments as text:
//   engine::Log::Debug(engine::Cat("hit ", count, " bricks"));
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace Log {
enum class Level { Debug, Info, Warn, Error, Off };
void Debug(std::string_view message);
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);
void SetLevel(Level level);
// Lets tests read what was logged: every line goes to the sink as well, until cleared.
using Sink = void (*)(Level, std::string_view);
void SetSink(Sink sink);
}  // namespace Log

namespace detail {
inline void Append(std::string& out, std::string_view s) { out += s; }
inline void Append(std::string& out, const char* s) { out += s; }
inline void Append(std::string& out, const std::string& s) { out += s; }
inline void Append(std::string& out, char c) { out += c; }
inline void Append(std::string& out, bool b) { out += b ? "true" : "false"; }
template <class T>
requires std::is_arithmetic_v<T>
void Append(std::string& out, T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}
}  // namespace detail

template <class... Args>
std::string Cat(const Args&... args) {
  std::string out;
  (detail::Append(out, args), ...);
  return out;
}

}  // namespace engine
