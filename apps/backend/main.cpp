// talvyn-backend: the game's web backend on one port, until SIGTERM or SIGINT.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <thread>

#include "backend/backend.h"
#include "platform/app/guarded_main.h"
#include "platform/app/stop_signals.h"
#include "platform/build/build_settings.h"
#include "platform/log/log.h"

namespace {

// Bind runs on this thread before the serving thread starts, so the port is already known when the
// address is printed.
int Run(int argc, char** argv) {
  CLI::App app{"The game's web backend: accounts, pictures, leader board, clans and room list over HTTPS"};
  std::string data_dir;
  backend::BackendConfig options;
  std::string cert_file;
  std::string key_file;
  app.add_option("--data-dir", data_dir, "folder of the database (and of the certificate when none is given)")
      ->required();
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one")->required();
  app.add_option("--bind", options.bind_address, "address to listen on")->capture_default_str();
  auto* cert = app.add_option("--cert", cert_file, "certificate (PEM)");
  auto* key = app.add_option("--key", key_file, "private key (PEM)");
  // Each option needs the other, so giving just one of the pair is a parse error.
  cert->needs(key);
  key->needs(cert);
  CLI11_PARSE(app, argc, argv);

  // A new thread inherits its creator's signal mask, so this has to come before the serving thread
  // is made.
  const sigset_t stop_signals = platform::BlockStopSignals();
  backend::BackendConfig config = backend::ConfigFromBuild(platform::LoadBuildSettings(), data_dir);
  config.port = options.port;
  config.bind_address = options.bind_address;
  config.cert_file = cert_file;
  config.key_file = key_file;
  backend::Backend server(std::move(config));
  // With --port 0 the number asked for is not the one taken, so the line below prints what Bind
  // returned.
  const int port = server.Bind();
  std::printf("listening on %s:%d\n", server.config().bind_address.c_str(), port);
  // Output to a pipe is held back until flushed, and a program waiting for this line would not see
  // it.
  std::fflush(stdout);
  std::thread serving([&] { server.Serve(); });
  platform::WaitForStop(stop_signals);
  // Stop comes before join, which waits until Serve has returned.
  server.Stop();
  serving.join();
  platform::log::Info("stopped");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("talvyn-backend", [&] { return Run(argc, argv); });
}
