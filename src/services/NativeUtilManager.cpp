/*
 * Opens a mailto link to the deployment's contact address, and wipes the player's progress on a
 * key press while the debug menu is enabled. The address is percent-encoded before it goes into
 * the link format, so a ? or & in it stays part of the address.
 */
#include "services/NativeUtilManager.h"

#include <string_view>

#include "common/DeployConfig.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugMenu.h"
#include "engine/input/Input.h"
#include "engine/platform/OpenURL.h"
#include "player/ProgressReset.h"

namespace {
// Percent-encodes what may not stand as it is in a mailto address or header value.
std::string EncodeUriPart(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Taken as unsigned bytes, so both shifts below give an index from 0 to 15. A space, 0x20,
  // becomes %20, and a UTF-8 character of two bytes becomes two escapes.
  for (unsigned char c : text) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        std::string_view("-._~@!$'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Fills the first {0}, then the first {1}; a mark that the format lacks is skipped.
std::string Format(std::string_view format, const std::string& arg0, const std::string& arg1) {
  std::string out(format);
  for (auto [mark, arg] :
       {std::pair{std::string_view("{0}"), &arg0}, std::pair{std::string_view("{1}"), &arg1}})
    if (const size_t at = out.find(mark); at != std::string::npos) out.replace(at, mark.size(), *arg);
  return out;
}
}  // namespace

std::string NativeUtilManager::ContactLink() {
  return Format(CONTACT_LINK_FORMAT, EncodeUriPart(DeployConfig::Current().contact_address),
                EncodeUriPart(""));
}

void NativeUtilManager::OnContactUS() { engine::OpenURL(ContactLink()); }

void NativeUtilManager::Update() {
  if (engine::DebugMenu::Enabled() && engine::Input::GetKeyDown(RESET_KEY)) ResetProgress();
}

void NativeUtilManager::ResetProgress() {
  engine::Log::Debug(LOG_RESET_START);
  WipePlayerProgress();
  engine::Log::Debug(LOG_RESET_DONE);
}
