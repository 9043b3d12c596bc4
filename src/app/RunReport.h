#pragma once
#include "app/AppOptions.h"

namespace app {

// `--report N`: N login days of the bot for several players (seeds) at once, one process each,
// headless and with the wall clock moved; prints the economy report and writes it, with its
// chart, into the report directory. Returns the exit code.
int RunReport(const AppOptions& options);

}  // namespace app
