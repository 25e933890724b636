/*
 * Neither amount type has fields of its own: each hands its description over to the shared base
 * template, which lists the currency and the value.
 */
#include "state/ResourceValue.h"

namespace Game {

void ResourceValue::Describe(Platform::Members<ResourceValue>& m) { m.Base<ResourceValueBase<std::int32_t>>(); }

void ResourceValueFloat::Describe(Platform::Members<ResourceValueFloat>& m) { m.Base<ResourceValueBase<float>>(); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::ResourceValueBase<std::int32_t>);
PLATFORM_RECORD_CODEC(Game::ResourceValueBase<float>);
PLATFORM_RECORD_CODEC(Game::ResourceValue);
PLATFORM_RECORD_CODEC(Game::ResourceValueFloat);
