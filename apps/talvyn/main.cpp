// The game.
#include <CLI/CLI.hpp>

#include <iostream>

#include "content/game/game_content.h"
#include "core/game/game_scope.h"
#include "core/graphics/quality_level.h"
#include "platform/app/application.h"
#include "platform/app/guarded_main.h"
#include "platform/device/data_folder.h"
#include "platform/log/log.h"

namespace {

// Returns 1 with a message when the application does not open, otherwise the status of its main
// loop.
int Run(int argc, char** argv) {
  CLI::App cli("Talvyn, a driving game");
  platform::ApplicationOptions options;
  std::string data_dir, backend, ca_file;
  cli.add_option("--data-dir", data_dir, "where the settings and progress are kept");
  cli.add_option("--backend", backend, "the web backend, https://HOST:PORT (default: the build's)");
  cli.add_option("--ca-file", ca_file, "the only certificate the backend's may be signed with");
  CLI11_PARSE(cli, argc, argv);

  // The platform's default folder is looked up only when no folder was named.
  options.world.dataFolder = data_dir.empty() ? platform::DefaultDataFolder() : std::filesystem::path(data_dir);
  options.world.backend = backend;
  options.world.caFile = ca_file;
  std::string error;
  std::unique_ptr<platform::Application> app = platform::Application::Open(options, error);
  if (!app) {
    std::cerr << "talvyn: " << error << "\n";
    return 1;
  }
  // Declared after app, so it is destroyed before the application whose world it refers to.
  const talvyn::GameScope game_scope(app->world());  // the static helpers reach the running world through it
  talvyn::InstallQualityLevel(app->world(), app->renderer());
  talvyn::content::RegisterGame(app->world());
  // The order matters: the game's content is registered first, then the first scene is loaded from
  // it, and only then does Run take over this thread until the game ends.
  app->world().LoadScene(talvyn::content::kFirstScene);
  return app->Run();
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("talvyn", [&] { return Run(argc, argv); });
}
