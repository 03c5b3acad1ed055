/*
 * Reads who the machine is from small system files and the host name. A file that cannot be read
 * gives an empty string rather than an error, and the callers build on that: the model makes do
 * with the part it has, and the identifier moves on to the next file.
 */
#include "platform/device/device_identity.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>
#include <string_view>

namespace platform {

namespace {

constexpr const char* kVendorFile = "/sys/class/dmi/id/sys_vendor";
constexpr const char* kProductFile = "/sys/class/dmi/id/product_name";
// Where the system keeps its machine id; the second for systems without the first.
constexpr std::array<const char*, 2> kMachineIdFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
constexpr std::string_view kIdentifierKey = "talvyn.device-identifier";  // 16 to 64 bytes
constexpr std::size_t kIdentifierBytes = 16;

// The first line of a small system file, without the line end; empty when it cannot be read.
std::string FirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

std::string MachineModel() {
  const std::string vendor = FirstLine(kVendorFile);
  const std::string product = FirstLine(kProductFile);
  // With a part missing, the sum is just the other part, with no stray space.
  if (vendor.empty() || product.empty()) return vendor + product;
  return vendor + " " + product;
}

std::string MachineName() {
  // Zeroed and one byte longer than the size passed on, so the name ends in a null even if it was
  // cut short.
  std::array<char, HOST_NAME_MAX + 1> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

std::string MachineIdentifier() {
  std::string machine_id;
  for (const char* path : kMachineIdFiles) {
    machine_id = FirstLine(path);
    if (!machine_id.empty()) break;
  }
  // sodium_init returns 1 when it has already run; only a negative result is a failure.
  if (machine_id.empty() || sodium_init() < 0) return {};
  std::array<unsigned char, kIdentifierBytes> digest{};
  // A keyed hash: the same machine id gives the same 16 bytes each time, and changing the key or
  // the length would change every identifier.
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(machine_id.data()),
                     machine_id.size(), reinterpret_cast<const unsigned char*>(kIdentifierKey.data()),
                     kIdentifierKey.size());
  // Two digits a byte and the closing null: 16 * 2 + 1 = 33.
  std::array<char, kIdentifierBytes * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return hex.data();
}

}  // namespace platform
