// Command line of the brickfall program.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <string>

#include "app/AppOptions.h"
#include "app/RunReport.h"

namespace {
std::string Quoted(const std::string& value) { return "'" + value + "'"; }

// Each refusal reads "--option: what it takes, not 'value'".
CLI::Validator Seconds() {
  // An empty string from the check accepts the value; any other text is the reason for refusing
  // it.
  return CLI::Validator(
      [](std::string& value) -> std::string {
        double seconds = 0;
        size_t used = 0;
        try {
          seconds = std::stod(value, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        // The count of characters read shows up trailing text: 10s gives 2 of 3 and is refused.
        // The finite test is needed because stod also reads inf and nan as numbers.
        if (used == value.size() && std::isfinite(seconds) && seconds >= 0) return {};
        return "takes a number of seconds, 0 or more (such as 10 or 2.5), not " + Quoted(value);
      },
      "SECONDS");
}

CLI::Validator Seed() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        const bool digits =
            !value.empty() && value.size() <= 10 &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        // At most ten digits get here, so the value always fits 64 bits and stoull cannot throw.
        // 4294967296 passes the digit test and is stopped by this limit. A minus sign has already
        // failed, which matters because stoull would wrap it to a large number.
        if (digits && std::stoull(value) <= 4294967295ULL) return {};
        return "takes a whole number from 0 to 4294967295, not " + Quoted(value);
      },
      "SEED");
}

// The lambda keeps only the pointer, so the text must live as long as the validator; the callers
// pass literals.
CLI::Validator NonEmpty(const char* what) {
  return CLI::Validator(
      [what](std::string& value) -> std::string {
        return value.empty() ? std::string("takes ") + what + ", not an empty text" : std::string();
      },
      "");
}
}  // namespace

int main(int argc, char** argv) {
  // The options below are bound to these fields by reference and written during parse, so a field
  // whose option is not given keeps its default.
  app::AppOptions o;
  CLI::App cli{"Brickfall: drop balls through coin and token bricks into skill pots."};
  cli.add_flag("--headless", o.headless, "Run without a window or audio device");
  cli.add_option("--seconds", o.seconds,
                 "Run this many seconds of game time, then exit (0: start up and exit)")
      ->check(Seconds());
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG before exiting")
      ->check(NonEmpty("a file name"));
  cli.add_option("--data-dir", o.dataDir, "Directory for the saved player record")
      ->check(NonEmpty("a directory"));
  cli.add_option("--seed", o.seed, "Seed of the shared random generator")->check(Seed());
  cli.add_flag("--print-save", o.printSave,
               "Load the player record as the game does at start, print it as JSON, exit");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game");
  cli.add_option("--report", o.reportDays,
                 "Economy report: the bot plays this many login days for several players, then prints "
                 "the figures and writes them with a chart")
      ->check(CLI::Range(1, 3650).description("DAYS"));
  cli.add_option("--report-dir", o.reportDir, "Directory for the report's text and chart (default: here)")
      ->check(NonEmpty("a directory"));
  cli.add_flag("--demo", o.demo, "Show the engine demonstration scene");
  cli.add_flag("--debug", o.debug, "Debug log and the debug overlay (F1)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // A request for help is also thrown, as a type derived from ParseError, so its handler has to
    // stand before the general one. Here exit prints the help and gives 0.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "brickfall: " << e.what() << " (see --help)\n";
    // A bad command line gets its own code, apart from the 1 that RunWindow returns on failure.
    return 2;
  }
  // A report replaces the game run, even when options such as --demo are given as well.
  if (o.reportDays) return app::RunReport(o);
  return app::RunApp(o);
}
