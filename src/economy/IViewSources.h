#pragma once
// What entity views ask of the catalogue's icon renderers and of the profile's and contests'
// picture libraries; those subsystems implement it.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/math/Rect.h"
#include "platform/ui/Sprite.h"

namespace Platform {
class Texture2D;
}

namespace Game {

class LibraryObject;
struct DecorationSlot;

/// An item icon as a cell of a shared icon atlas.
struct ItemTexture {
    std::shared_ptr<Platform::Texture2D> Texture;
    Platform::Rect UVRect;
};

/// A pooled icon (or preview content) of one catalogue item, loading or loaded. Main thread.
class IItemIconLoad {
public:
    virtual ~IItemIconLoad() = default;
    virtual bool IsLoaded() const = 0;
    /// Raised when loading ends (main thread).
    virtual Platform::Event<>& Loaded() = 0;
    /// The atlas cell, rendered on first request once loaded.
    virtual ItemTexture GetTexture() = 0;
};

/// The view settings of an avatar or cup: a picture and an object template (by name).
struct PictureViewSettings {
    std::shared_ptr<const Platform::Sprite> Icon;
    std::string Object;
};

/// Main thread. Each answer may be none.
class IViewSources {
public:
    virtual ~IViewSources() = default;
    /// The pooled preview of the furniture object, loading it when needed.
    virtual std::shared_ptr<IItemIconLoad> LoadFurnitureIcon(const LibraryObject& object) = 0;
    /// A pooled icon of the slot; loading starts when `LoadIfNeeded` is asked.
    virtual std::shared_ptr<IItemIconLoad> GetSlotIcon(const DecorationSlot& slot) = 0;
    virtual void LoadSlotIconIfNeeded(IItemIconLoad& slotIcon) = 0;
    /// The avatar's picture (Object: the shared avatar reward template), or none.
    virtual std::optional<PictureViewSettings> GetAvatarView(const std::string& avatarId) const = 0;
    /// The cup's big icon and 3D object, or none.
    virtual std::optional<PictureViewSettings> GetCupDescriptor(std::int32_t cupType) const = 0;
};

}  // namespace Game
