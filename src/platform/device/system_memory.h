#pragma once

namespace platform {

// The machine's memory in MB (2^20 bytes); 0 when the system does not say.
int SystemMemoryMb();

// The memory this process holds resident in KB (2^10 bytes); 0 when the system does not say.
long ResidentMemoryKb();

// Hands the memory that the process has freed back to the system, which the allocator otherwise keeps for
// later use. Worth a call after a burst of making and dropping (a scene's load); it takes a few milliseconds.
void ReturnFreedMemory();

}  // namespace platform
