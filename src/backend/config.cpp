/*
 * Combines the build's digest, privileged accounts and version with the data folder; every other
 * setting keeps its default.
 */
#include "backend/config.h"

#include <utility>

namespace backend {

BackendConfig ConfigFromBuild(const platform::BuildSettings& build, std::filesystem::path data_dir) {
  BackendConfig config;
  config.data_dir = std::move(data_dir);
  config.digest = build.digest;
  config.privileged = build.privileged;
  config.game_version = build.version;
  return config;
}

}  // namespace backend
