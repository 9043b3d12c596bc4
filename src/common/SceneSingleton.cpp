/*
 * Logs the missing-instance warning with a readable type name, or the raw one when demangling
 * fails.
 */
#include "common/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

void scene_singleton_detail::LogMissing(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it must be released with free.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  engine::Log::Warn(std::string("no live ") + (status == 0 && name ? name.get() : type.name()) +
                    " in the scene: the call does nothing");
}
