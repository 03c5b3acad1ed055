// The test driver: plays the real game from a script (see the testing notes in the README).
#include <CLI/CLI.hpp>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "content/game/game_content.h"
#include "content/pilot/pilot.h"
#include "content/pilot/script.h"
#include "core/game/game_scope.h"
#include "core/graphics/quality_level.h"
#include "platform/app/application.h"
#include "platform/app/guarded_main.h"
#include "platform/log/log.h"

namespace {

// The device's clock: a day and hour of its own for each seed, advancing with the game.
constexpr std::int64_t kFirstDay = 1780272000;  // s since 1970: 1 June 2026, 00:00 UTC
constexpr std::int64_t kDay = 24 * 3600;        // s

// Gives nullopt only when a named file cannot be opened. An empty file or empty standard input
// gives an empty text, which goes on to the parser.
std::optional<std::string> ReadScript(const std::string& path) {
  std::ostringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream file(path);
  if (!file) return std::nullopt;
  text << file.rdbuf();
  return text.str();
}

// mkdtemp writes the name it chose over the X's of its argument, so the pattern is a changeable
// string and holds the real path afterwards. On failure the path returned is empty.
std::filesystem::path FreshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talvyn-pilot-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Returns 2 for a bad --size, an unreadable script or a script error, 1 when the application does
// not open, and otherwise the pilot's own status.
int Run(int argc, char** argv) {
  CLI::App cli("Plays the game from a script");
  std::string data_dir, size = "1280x720", backend, ca_file, script_path;
  std::uint64_t seed = 1;
  bool no_render = false;
  cli.add_option("--data-dir", data_dir, "the game's data folder (default: a new empty one)");
  cli.add_option("--size", size, "the screen, WIDTHxHEIGHT");
  cli.add_option("--seed", seed, "the seed of the world's random source and the device clock");
  cli.add_option("--backend", backend, "the web backend, https://HOST:PORT");
  cli.add_option("--ca-file", ca_file, "the certificate the backend's is signed with");
  cli.add_flag("--no-render", no_render, "draw nothing (the do-nothing renderer)");
  cli.add_option("SCRIPT", script_path, "the script; - reads standard input")->required();
  CLI11_PARSE(cli, argc, argv);

  platform::ApplicationOptions options;
  int width = 0, height = 0;
  char by = 0;
  // "1280x720" reads as 1280, 'x' and 720. With "1280" alone the separator and height keep their
  // zeros, so the test below rejects it.
  std::istringstream(size) >> width >> by >> height;
  if (width <= 0 || height <= 0 || by != 'x') {
    std::cerr << "talvyn-pilot: --size takes WIDTHxHEIGHT, not \"" << size << "\"\n";
    return 2;
  }
  // Remembered for the end of the run: a folder made here is removed again, one named by the user
  // is kept.
  const bool own_folder = data_dir.empty();
  options.world.dataFolder = own_folder ? FreshFolder() : std::filesystem::path(data_dir);
  options.world.seed = seed;
  options.world.backend = backend;
  options.world.caFile = ca_file;
  // A web page the game opens (a help link, the store) is only named: a scripted run starts no browser.
  options.world.startProgram = [](const std::vector<std::string>& argv) {
    std::clog << "talvyn-pilot: the game opens";
    // Starts at 1 because the first entry is the program that would have been started.
    for (std::size_t i = 1; i < argv.size(); ++i) std::clog << " " << argv[i];
    std::clog << std::endl;
    return true;
  };
  options.window.size = {width, height};
  options.draw = !no_render;
  options.sound = false;

  const std::optional<std::string> text = ReadScript(script_path);
  if (!text) {
    std::cerr << "talvyn-pilot: cannot read " << script_path << "\n";
    return 2;
  }
  // Parsed before the application opens, so a mistake in the script is reported with its line
  // without starting the game.
  const talvyn::pilot::ParsedScript script = talvyn::pilot::ParseScript(*text);
  if (script.error) {
    std::cerr << "talvyn-pilot: line " << script.error->line << ": " << script.error->message << "\n";
    return 2;
  }

  // The clock below holds a reference to this pointer. While it is null, as it is until Open has
  // returned, the clock stands at the start time.
  platform::Application* running = nullptr;
  // Seed 1 starts one day and 7919 s after the first day, at 02:11:59 on 2 June 2026. Days repeat
  // after 365 seeds but the hour differs: seed 366 has the same day at 13:05:54.
  const auto start = std::chrono::system_clock::from_time_t(kFirstDay + static_cast<std::int64_t>(seed % 365) * kDay +
                                                            static_cast<std::int64_t>(seed * 7919 % kDay));
  options.world.clock = [&running, start] {
    const double elapsed = running ? running->world().time().realtimeSinceStartup : 0;
    return start +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
  };
  std::string error;
  std::unique_ptr<platform::Application> app = platform::Application::Open(options, error);
  if (!app) {
    std::cerr << "talvyn-pilot: " << error << "\n";
    return 1;
  }
  running = app.get();
  const talvyn::GameScope game_scope(app->world());  // the static helpers reach the running world through it
  talvyn::InstallQualityLevel(app->world(), app->renderer());
  talvyn::content::RegisterGame(app->world());

  int status = 0;
  {
    // The block around the pilot ends its life before app is reset, since it is built on a
    // reference to the application.
    talvyn::pilot::Pilot pilot(*app, std::cout);
    status = pilot.Run(script.steps, error);
  }
  if (status != 0) std::cerr << "talvyn-pilot: " << error << "\n";
  app.reset();
  std::error_code ignored;
  // Runs after the application is gone, so nothing of it still uses the folder. The error code
  // overload does not throw when the removal fails, and the script's status is still returned.
  if (own_folder) std::filesystem::remove_all(options.world.dataFolder, ignored);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("talvyn-pilot", [&] { return Run(argc, argv); });
}
