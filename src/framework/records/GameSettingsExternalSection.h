#pragma once
// Base of a settings section kept as an asset of its own rather than inside the hub.
#include "framework/ScriptableAsset.h"
#include "platform/data/Members.h"

namespace Wendax {

/// Has no members; derived sections declare theirs in their own Describe.
class GameSettingsExternalSection : public Tovik::ScriptableAsset {
public:
    GameSettingsExternalSection() = default;
    static void Describe(Platform::Members<GameSettingsExternalSection>&) {}
};

}  // namespace Wendax
