#pragma once

#include <cstddef>

/// How often operator new has been called so far.
std::size_t AllocationCount();
