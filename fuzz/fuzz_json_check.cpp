// JsonCheck::IsJson on arbitrary text: it must end, stay in bounds and report an error position
// inside the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/JsonCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int errIndex = -1;
  const bool accepted = JsonCheck::IsJson(text, errIndex);
  if (errIndex < 0 || (size > 0 && static_cast<size_t>(errIndex) >= size)) std::abort();
  if (accepted && errIndex != 0) std::abort();
  if (JsonCheck::IsJson(text) != accepted) std::abort();
  int ignored = 0;
  JsonCheck::GetValueLength(text, size % 2 == 0, ignored);
  return 0;
}
