/*
 * Binds the pair's two numbers to their stored keys, nothing more.
 */
#include "state/IntPair.h"

#include "platform/data/Members.h"

namespace Game {

void IntPair::Describe(Platform::Members<IntPair>& m) { m.Field("x", &IntPair::x).Field("y", &IntPair::y); }

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::IntPair);
