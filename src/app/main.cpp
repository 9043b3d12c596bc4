// Command line of the brickfall program.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/AppOptions.h"

int main(int argc, char** argv) {
  app::AppOptions o;
  CLI::App cli{"Brickfall: drop balls through coin and token bricks into skill pots."};
  cli.add_flag("--headless", o.headless, "Run without a window or audio device");
  cli.add_option("--seconds", o.seconds, "Run this many seconds of game time, then exit")
      ->check(CLI::PositiveNumber);
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG before exiting");
  cli.add_option("--data-dir", o.dataDir, "Directory for the saved player record");
  cli.add_option("--seed", o.seed, "Seed of the shared random generator");
  cli.add_flag("--print-save", o.printSave,
               "Load the player record as the game does at start, print it as JSON, exit");
  cli.add_flag("--autoplay", o.autoplay, "A bot plays the game");
  cli.add_flag("--demo", o.demo, "Show the engine demonstration scene");
  cli.add_flag("--debug", o.debug, "Debug log and the debug overlay (F1)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "brickfall: " << e.what() << " (see --help)\n";
    return 2;
  }
  return app::RunApp(o);
}
