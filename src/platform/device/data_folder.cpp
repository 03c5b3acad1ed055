/*
 * Chooses the data folder's path and creates it, as separate steps. DataFolderFor depends on its
 * two arguments alone; DefaultDataFolder is what reads the environment and passes it in.
 */
#include "platform/device/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/log/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderName = "talvyn";
constexpr mode_t kOwnerOnly = 0700;

const char* AccountHome() {
  const struct passwd* account = ::getpwuid(::getuid());
  return account != nullptr ? account->pw_dir : nullptr;
}

}  // namespace

fs::path DataFolderFor(const char* xdg_data_home, const char* home) {
  // An empty XDG_DATA_HOME is not absolute either, so it falls through to the home folder as an
  // unset one does.
  if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / kFolderName;
  return fs::path(home != nullptr ? home : "") / ".local" / "share" / kFolderName;
}

fs::path DefaultDataFolder() {
  const char* home = std::getenv("HOME");
  return DataFolderFor(std::getenv("XDG_DATA_HOME"), home != nullptr && *home != '\0' ? home : AccountHome());
}

bool CreateDataFolder(const fs::path& folder) {
  std::error_code code;
  // The parents get the process's usual permissions; only the last folder is made by mkdir, which
  // takes the owner-only mode.
  if (folder.has_parent_path()) fs::create_directories(folder.parent_path(), code);
  if (!code && ::mkdir(folder.c_str(), kOwnerOnly) != 0 && errno != EEXIST) code.assign(errno, std::generic_category());
  if (!code) return true;
  log::Error("cannot create the data folder {}: {}", folder.string(), code.message());
  return false;
}

}  // namespace platform
