/*
 * Turns fixed layer names into indices and mask bits, and applies a layer to a whole object tree.
 * The named getters share Resolve, which keeps one cached slot per name until the registered reset
 * empties them.
 */
#include "economy/Layers.h"

#include <array>
#include <optional>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LayerMask.h"

namespace Game {

namespace {

// These are positions in Names, so both lists must keep the same order; Count sizes the arrays.
enum Index { UIIndex, DefaultIndex, StuffIndex, AvatarIndex, Render3Dto2DIndex, OnlyPhysicsIndex, Count };
constexpr std::array<const char*, Count> Names = {"UI", "Default", "Stuff", "Avatar", "3D to 2D", "OnlyPhysics"};

std::int32_t Resolve(Index index) {
    static std::array<std::optional<std::int32_t>, Count> resolved;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Economy, [] { resolved = {}; });
    auto& slot = resolved[index];
    // A missing name caches -1, which still fills the slot, so neither the lookup nor the log
    // repeats before a reset.
    if (!slot) {
        slot = Platform::LayerMask::NameToLayer(Names[index]);
        if (*slot < 0) Platform::Console::LogError(std::string("Layers: the layer '") + Names[index] + "' is not in the layer table.");
    }
    return *slot;
}

}  // namespace

std::int32_t Layers::UI() { return Resolve(UIIndex); }
std::int32_t Layers::Default() { return Resolve(DefaultIndex); }
std::int32_t Layers::Stuff() { return Resolve(StuffIndex); }
std::int32_t Layers::Avatar() { return Resolve(AvatarIndex); }
std::int32_t Layers::Render3Dto2D() { return Resolve(Render3Dto2DIndex); }
std::int32_t Layers::OnlyPhysics() { return Resolve(OnlyPhysicsIndex); }

std::uint32_t Layers::Mask(std::int32_t layer) {
    // Layer 5 gives 32 and layer 31 the top bit; shifting a 32-bit value by 32 or more would be
    // undefined.
    return layer < 0 || layer > 31 ? 0u : 1u << static_cast<std::uint32_t>(layer);
}

void Layers::SetLayer(Platform::GameObject& object, std::int32_t layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayer(object.GetChild(i), layer);
}

}  // namespace Game
