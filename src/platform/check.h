#pragma once
// VILMORA_CHECK(condition): an invariant of our own code that holds in every build type (unlike
// `assert`, which NDEBUG builds compile away). A broken one names itself and the place, then aborts.

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace platform::detail

#define VILMORA_CHECK(condition)                                                                 \
    do {                                                                                         \
        if (!(condition)) [[unlikely]]                                                           \
            ::platform::detail::checkFailed(#condition, __FILE__, __LINE__);                     \
    } while (false)
