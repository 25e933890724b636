#pragma once
// The game's pools of particle effects by effect type: a free one is played where it is needed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/Vfx.h"

namespace Game {

enum class FXType : std::int32_t {
    Poof = 0,
    Box_Unpack = 1,
    Premiumbox_Unpack = 2,
    Furniture_Box_Unpack = 3,
    Stars_Surface = 4,
    Big_Poof = 5,
    Bounce_Small = 6,
    Bounce_Big = 7,
    Hit = 8,
    Stars_Rounded = 9,
    Paint = 10,
    Floor_Change = 11,
    Arrow = 12,
    Flares = 13,
    /// The count of types.
    Num = 14,
};

/// The member name ("Box_Unpack"); none for Num or a value out of range.
std::optional<std::string_view> FXTypeName(FXType type);

/// Scene component of the running scene, reached as FXManager::Instance(). Its effects are the
/// content below it: a child per type named after the type in lower case ("box_unpack"), whose
/// children carrying a Vfx are that type's pool in child order; copies made on demand join them.
/// A type without effects, and a value out of range, gives nothing. An effect is free once its
/// particles have died out. Main thread.
class FXManager : public Wendax::Singleton<FXManager> {
public:
    using Vfx = Wendax::UI::Vfx;

    /// Plays a free effect where it stands; the effect, or null when none is free and
    /// `createIfNeeded` is off.
    Vfx* PlayEffect(FXType type, bool createIfNeeded = true);
    /// Moves a free effect to the world position and plays it after `delay` seconds of game time
    /// (at once for 0 or less); until it plays it is not free.
    Vfx* PlayEffect(Platform::Vector3 position, FXType type, float delay = 0.0f, bool createIfNeeded = true);
    /// Also turns it.
    Vfx* PlayEffect(Platform::Vector3 position, Platform::Quaternion rotation, FXType type, float delay = 0.0f,
                    bool createIfNeeded = true);
    /// The first pooled effect of the type, free or not.
    Vfx* GetEffect(FXType type) const;
    /// Stops every pooled effect; each becomes free once its particles have died out.
    void StopAllEffects();
    std::size_t PoolSize(FXType type) const;

protected:
    void Awake() override;

private:
    using Pool = std::vector<Platform::ObjectRef<Vfx>>;

    Pool* PoolOf(FXType type);
    const Pool* PoolOf(FXType type) const;
    /// The first free effect of the type; when every one plays, a stopped copy of the first
    /// appended to the pool with `createIfNeeded`, else null.
    Vfx* GetUnusedEffect(FXType type, bool createIfNeeded);
    void PlayAfter(Vfx& effect, float delay);
    bool IsWaiting(const Vfx& effect) const;

    std::array<Pool, static_cast<std::size_t>(FXType::Num)> _effects;
    /// Effects taken for a delayed play that has not started yet.
    std::vector<Platform::ObjectRef<Vfx>> _waiting;
};

}  // namespace Game
