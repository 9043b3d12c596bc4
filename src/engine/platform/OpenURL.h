#pragma once
// Opens links in the desktop's default application.
#include <string>
#include <string_view>

namespace engine {

// Starts the opener program with `url` as its one argument, never through a shell, and does not
// wait for it. Only http, https and mailto links are accepted; any other link is refused with a
// log line. True when the opener was started.
bool OpenURL(std::string_view url);

// Openers started by OpenURL that have not exited yet.
int RunningUrlOpeners();

// Whether `url` has one of the schemes OpenURL accepts (letters compared without case).
bool IsOpenableUrl(std::string_view url);

// The opener program: "xdg-open" unless set; a path or a name looked up in PATH. Empty opens
// nothing (headless runs and tests), with a log line.
void SetUrlOpener(std::string program);
const std::string& UrlOpener();

}  // namespace engine
