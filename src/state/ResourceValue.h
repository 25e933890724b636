#pragma once
// An amount of one currency, as prices and rewards in the settings give it.
#include <cstdint>

#include "platform/data/Members.h"
#include "state/Currency.h"

namespace Game {

/// Stored as {"currency": <number>, "value": <amount>}.
template <class T>
struct ResourceValueBase {
    Game::Currency currency = Game::Currency::None;
    T value{};

    static void Describe(Platform::Members<ResourceValueBase>& m) {
        m.Field("currency", &ResourceValueBase::currency).Field("value", &ResourceValueBase::value);
    }
    friend bool operator==(const ResourceValueBase&, const ResourceValueBase&) = default;
};

/// A whole amount.
struct ResourceValue : ResourceValueBase<std::int32_t> {
    ResourceValue() = default;
    ResourceValue(Game::Currency c, std::int32_t v) : ResourceValueBase{c, v} {}

    /// A new value of no currency on every call, so callers may change it.
    static ResourceValue Zero() { return {}; }

    static void Describe(Platform::Members<ResourceValue>& m);
};

/// A fractional amount (a price per unit).
struct ResourceValueFloat : ResourceValueBase<float> {
    ResourceValueFloat() = default;
    ResourceValueFloat(Game::Currency c, float v) : ResourceValueBase{c, v} {}

    static void Describe(Platform::Members<ResourceValueFloat>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::ResourceValueBase<std::int32_t>);
PLATFORM_EXTERN_RECORD_CODEC(Game::ResourceValueBase<float>);
PLATFORM_EXTERN_RECORD_CODEC(Game::ResourceValue);
PLATFORM_EXTERN_RECORD_CODEC(Game::ResourceValueFloat);
