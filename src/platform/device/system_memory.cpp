#include "platform/device/system_memory.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace platform {

int SystemMemoryMb() {
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return 0;
  constexpr std::uint64_t kBytesPerMb = 1 << 20;
  return static_cast<int>(std::uint64_t{info.totalram} * info.mem_unit / kBytesPerMb);
}

long ResidentMemoryKb() {
  std::ifstream statm("/proc/self/statm");  // sizes in pages: the whole, then the resident part
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  constexpr long kBytesPerKb = 1 << 10;
  return resident * (::sysconf(_SC_PAGESIZE) / kBytesPerKb);
}

}  // namespace platform
