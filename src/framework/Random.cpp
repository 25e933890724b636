#include "framework/Random.h"

#include "platform/core/ProcessState.h"

namespace Tovik {

namespace {

Random::State Seeded(std::uint32_t seed) {
    // The multiplier spreads the seed so neighbouring seeds start far apart and the state is
    // never all zero (which would make xorshift stick at zero).
    Random::State state{};
    state.s0 = seed;
    state.s1 = state.s0 * 1812433253u + 1u;
    state.s2 = state.s1 * 1812433253u + 1u;
    state.s3 = state.s2 * 1812433253u + 1u;
    return state;
}

Random::State& Current() {
    static Random::State state = Seeded(0);
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { Current() = Seeded(0); });
    return state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Current() = Seeded(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(State state) { Current() = state; }

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64-bit so the span of the whole int range does not overflow.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    // 23 bits, divided by their maximum, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // This form returns each bound exactly at t = 0 and t = 1.
    return minInclusive * (1.0f - t) + maxInclusive * t;
}

bool Random::FlipCoin() { return Value() < 0.5f; }

Platform::Vector3 Random::Vector3(float min, float max, bool sameForAllAxes) {
    const float x = Range(min, max);
    if (sameForAllAxes) return {x, x, x};
    const float y = Range(min, max);
    const float z = Range(min, max);
    return {x, y, z};
}

Platform::Vector3 Random::Vector3(Platform::Vector3 from, Platform::Vector3 to) {
    const float x = Range(from.x, to.x);
    const float y = Range(from.y, to.y);
    const float z = Range(from.z, to.z);
    return {x, y, z};
}

}  // namespace Tovik
