#pragma once
// Counts the heap allocations of this test program, to show that a piece of code makes none.

#include <cstddef>

namespace test_support {

std::size_t AllocationCount();

}  // namespace test_support
