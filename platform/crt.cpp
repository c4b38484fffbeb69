// Generator and clocks of the original run time.
#include "platform/crt.h"

#include <chrono>

namespace crt {

namespace {

std::uint32_t randState = 1;

std::chrono::steady_clock::time_point startPoint()
{
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

// The start point is taken while the program starts, so that clock() counts
// from there; startPoint() also serves a clock() called by another file's
// start-up code before this line has run.
[[maybe_unused]] const auto programStart = startPoint();

} // namespace

int rand()
{
    randState = randState * 214013u + 2531011u;
    return static_cast<int>((randState >> 16) & 0x7FFFu);
}

void srand(unsigned int seed)
{
    randState = seed;
}

std::int64_t time()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long clock()
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - startPoint())
                                 .count());
}

} // namespace crt
