/*
 * Advances one shared 64-bit state by a multiply and an add, and scrambles the old state into the
 * 32-bit value behind the integer and float draws.
 */
#include "engine/base/random.h"

namespace eng {
namespace {
uint64_t gState = 0x853c49e6748fea9bULL;
constexpr uint64_t kIncrement = 0xda3e39cb94b95bdbULL;
} // namespace

void Random::Seed(uint64_t seed) {
    gState = 0;
    NextU32();
    gState += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = gState;
    gState = old * 6364136223846793005ULL + kIncrement;
    uint32_t xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = uint32_t(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::Index(int count) {
    if (count <= 0) return 0;
    // Lemire's unbiased bounded integers.
    uint32_t bound = uint32_t(count);
    uint64_t m = uint64_t(NextU32()) * bound;
    uint32_t low = uint32_t(m);
    if (low < bound) {
        // This equals 2^32 mod bound. For bound 3 it is 1, so just low == 0 is redrawn and the
        // three results stay equally likely.
        uint32_t threshold = uint32_t(-bound) % bound;
        while (low < threshold) {
            m = uint64_t(NextU32()) * bound;
            low = uint32_t(m);
        }
    }
    return int(m >> 32);
}

int Random::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + Index(hi - lo + 1);
}

float Random::Value() { return float(NextU32() >> 8) * (1.0f / 16777216.0f); }

float Random::Float(float lo, float hi) {
    // Dividing by 2^24 - 1 lets the largest draw reach t = 1, so hi itself can come out.
    float t = float(NextU32() >> 8) * (1.0f / 16777215.0f);
    return lo + (hi - lo) * t;
}

} // namespace eng
