#include "platform/device/system_memory.h"

#include <malloc.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The address checker's own count of the bytes in use (its runtime has it; g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {

int SystemMemoryMb() {
  struct sysinfo info;
  if (::sysinfo(&info) != 0) return 0;
  constexpr std::uint64_t kBytesPerMb = 1 << 20;
  return static_cast<int>(std::uint64_t{info.totalram} * info.mem_unit / kBytesPerMb);
}

long ResidentMemoryKb() {
  constexpr long kBytesPerKb = 1 << 10;
#if defined(__SANITIZE_ADDRESS__)
  // Under the address checker freed memory waits in quarantine, so what is resident only grows: the memory still
  // in use is what says whether the game keeps what it no longer needs.
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / kBytesPerKb);
#else
  std::ifstream statm("/proc/self/statm");  // sizes in pages: the whole, then the resident part
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / kBytesPerKb);
#endif
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace platform
