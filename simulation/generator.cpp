/*
 * Seeds a generator from the system clock; the remainder by a day's 86,400,000 milliseconds fits
 * 32 bits.
 */
#include "simulation/generator.h"

#include <chrono>

uint32_t MillisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms % 86400000LL);
}

Generator Generator::FromClock() { return Generator(MillisecondsSinceMidnightUtc()); }
