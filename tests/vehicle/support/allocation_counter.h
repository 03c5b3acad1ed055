#pragma once
// Counts the heap allocations of this test program, to show that a piece of code makes none.

#include <cstddef>

namespace vehicle_test {

std::size_t AllocationCount();

}  // namespace vehicle_test
