#pragma once

namespace platform {

// The machine's memory in MB (2^20 bytes); 0 when the system does not say.
int SystemMemoryMb();

// The memory this process holds resident in KB (2^10 bytes); 0 when the system does not say.
long ResidentMemoryKb();

}  // namespace platform
