/*
 * Puts the machine's answers behind one object. Most calls go straight on to free functions of
 * this folder, while the clock, the program starter and the data folder can be replaced through
 * the options. The quit handler and the graphics values arrive after construction, so their
 * methods cope with not having them yet.
 */
#include "platform/device/device.h"

#include <ctime>

#include "platform/device/data_folder.h"
#include "platform/device/device_identity.h"
#include "platform/device/network_reachability.h"
#include "platform/device/system_memory.h"
#include "platform/log/log.h"

namespace platform {

// Empty options are replaced here, so later calls use clock_ and start_program_ untested; calling
// an empty std::function would throw.
Device::Device(const BuildSettings& build, DeviceOptions options)
    : version_(build.version),
      installer_(build.installer),
      data_folder_(options.data_folder.empty() ? DefaultDataFolder() : std::move(options.data_folder)),
      start_program_(options.start_program ? std::move(options.start_program) : ProgramStarter(StartDetached)),
      clock_(options.clock ? std::move(options.clock) : WallClock([] { return std::chrono::system_clock::now(); })) {}

LocalTime Device::Local() const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(Now());
  std::tm parts{};
  localtime_r(&seconds, &parts);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// Without the qualifier the name would find this method, which would call itself endlessly.
int Device::SystemMemoryMb() const { return platform::SystemMemoryMb(); }

int Device::GraphicsMemoryMb() const { return graphics_memory_mb_ > 0 ? graphics_memory_mb_ : SystemMemoryMb(); }

std::string Device::DeviceModel() const { return MachineModel(); }

std::string Device::DeviceName() const { return MachineName(); }

std::string Device::DeviceUniqueIdentifier() const { return MachineIdentifier(); }

SystemLanguage Device::Language() const { return SystemLanguageFromEnvironment(); }

const std::filesystem::path& Device::DataFolder() {
  if (!data_folder_asked_) {
    // Set before the attempt, so a failure is neither retried nor logged again.
    data_folder_asked_ = true;
    CreateDataFolder(data_folder_);
  }
  return data_folder_;
}

bool Device::NetworkReachable() const { return platform::NetworkReachable(); }

bool Device::OpenUrl(std::string_view address) const { return OpenWebPage(address, start_program_); }

void Device::Quit() {
  if (quit_) {
    quit_();
  } else {
    log::Warning("quit asked for, but nothing ends the game here");
  }
}

}  // namespace platform
