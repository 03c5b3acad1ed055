#include "platform/device/system_memory.h"

#include <sys/sysinfo.h>

#include <cstdint>

namespace platform {

int SystemMemoryMb() {
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return 0;
  constexpr std::uint64_t kBytesPerMb = 1 << 20;
  return static_cast<int>(std::uint64_t{info.totalram} * info.mem_unit / kBytesPerMb);
}

}  // namespace platform
