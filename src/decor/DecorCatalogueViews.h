#pragma once
// What the decoration cells show of the catalogue above them: its 3D furniture preview, the
// tier-coloured background, its decoration cell and its rendered icons. The catalogue derives its
// components from these bases and installs its icon lookup through DecorLinks; the cells hold the
// bases only.
#include <memory>
#include <optional>
#include <string>

#include "economy/IViewSources.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "state/DecorTypes.h"

namespace Platform {
class RawImage;
}

namespace Game {

class DecorationLibrarySlot;
class RedecorLibraryObject;

/// The catalogue's 3D preview of one furniture object (a pooled model, or a texture it renders).
class IRedecorObjectContent : public Platform::Component {
public:
    struct Options {
        bool LoadImmediately = true;
        bool WithShadow = true;
        Platform::Color ShadowColor;
        bool AsCopy = false;
        bool ZOffset = true;
        int SortingOrder = 2;
        bool RenderToTexture = false;
    };
    /// Sets the preview up and starts loading it.
    virtual void Initialize(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Vector3 rotation, const Options& options) = 0;
    /// Releases the render texture and hands the pooled model back.
    virtual void UnloadContent() = 0;
};

/// A cell background coloured by tier; hidden for Tier1 or a tier without view settings.
class IRedecorObjectCollectionItemPattern : public Platform::Component {
public:
    virtual void Initialize(RedecorObjectTier tier) = 0;
};

/// The catalogue's cell of one decoration slot.
class IDecorationUIItem : public Platform::Component {
public:
    /// New badge, tier background and icon (a rendered one when there is one and useTexture).
    virtual void Init(const std::shared_ptr<DecorationLibrarySlot>& slot, int sortingOrder, bool useTexture) = 0;
    virtual void SetShowTierBg(bool show) = 0;
    virtual void StartLoadingIfNeeded() = 0;
};

/// The catalogue's shared views. Main thread.
class IDecorCatalogueViews {
public:
    virtual ~IDecorCatalogueViews() = default;
    /// The icon already rendered for the furniture guid: its atlas and cell; none when not rendered.
    virtual std::optional<ItemTexture> TryGetFurnitureTexture(const std::string& guid) const = 0;
    /// Marks every pooled furniture preview invisible, so that unused ones can be unloaded.
    virtual void MarkAllItemsAsInvisible() = 0;
};

/// The shadow under the furniture previews of the cells.
inline constexpr Platform::Color FurniturePreviewShadowColor{208.0f / 255.0f, 192.0f / 255.0f, 204.0f / 255.0f, 0.5f};

/// A furniture object shown in a cell: both views hidden, then the rendered icon when allowed and
/// there is one, else the 3D preview loaded at once with the shared shadow. Returns whether the
/// preview was set up (it must then be unloaded when the cell clears).
bool ShowFurniturePreview(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Vector3 rotation, bool useTexture,
                          IRedecorObjectContent* content, Platform::RawImage* iconView);

}  // namespace Game
