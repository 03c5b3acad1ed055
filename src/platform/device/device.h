#pragma once
// What the game asks of the machine it runs on: memory, language, version, its data folder, the network, the
// browser and quitting. The world owns one; tests give it their own data folder and program starter.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/build/build_settings.h"
#include "platform/device/system_language.h"
#include "platform/device/web_page.h"

namespace platform {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// The device's local calendar time.
struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
};

struct DeviceOptions {
  std::filesystem::path data_folder;  // empty: DefaultDataFolder()
  ProgramStarter start_program;       // empty: StartDetached
  WallClock clock;                    // empty: the system's clock
};

class Device {
 public:
  explicit Device(const BuildSettings& build, DeviceOptions options = {});

  int SystemMemoryMb() const;
  // What the renderer reported; until it does, the system memory, which is what an integrated or software
  // renderer draws from.
  int GraphicsMemoryMb() const;
  void ReportGraphicsMemoryMb(int megabytes) { graphics_memory_mb_ = megabytes; }

  // Who the machine is, as the system and the renderer say (empty where they do not): the maker's model, the
  // host name, the graphics device, and an identifier that stays the same from run to run.
  std::string DeviceModel() const;
  std::string DeviceName() const;
  const std::string& GraphicsDeviceName() const { return graphics_device_name_; }
  void ReportGraphicsDeviceName(std::string name) { graphics_device_name_ = std::move(name); }
  std::string DeviceUniqueIdentifier() const;

  SystemLanguage Language() const;
  const std::string& Version() const { return version_; }
  const std::string& InstallerName() const { return installer_; }

  // Created, readable by the user only, on first use (a failure is logged once; writers create it again).
  const std::filesystem::path& DataFolder();

  bool NetworkReachable() const;

  // The wall clock and the local time of day (the pilot's clock is made from its seed).
  std::chrono::system_clock::time_point Now() const { return clock_(); }
  LocalTime Local() const;

  // Only http and https addresses; false, with nothing started, for any other.
  bool OpenUrl(std::string_view address) const;

  // The world installs what ends the game; Quit() runs it.
  void SetQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }
  void Quit();

 private:
  std::string version_;
  std::string installer_;
  std::filesystem::path data_folder_;
  bool data_folder_asked_ = false;
  ProgramStarter start_program_;
  WallClock clock_;
  int graphics_memory_mb_ = 0;
  std::string graphics_device_name_;
  std::function<void()> quit_;
};

}  // namespace platform
