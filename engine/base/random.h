#pragma once
// Random: the game's one seedable source of random numbers (a PCG32 generator). The same seed gives the
// same sequence on every machine, so headless runs with --seed are repeatable.
#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(uint64_t seed);
    /// Integer from lo to hi, both included (Int(0, 2) gives 0, 1 or 2). hi < lo returns lo.
    static int Int(int lo, int hi);
    /// Index in [0, count); 0 when count <= 0.
    static int Index(int count);
    /// Float in [0, 1).
    static float Value();
    /// Float in [lo, hi].
    static float Float(float lo, float hi);
    static bool Bool() { return Index(2) == 1; }
    static uint32_t NextU32();
};

} // namespace eng
