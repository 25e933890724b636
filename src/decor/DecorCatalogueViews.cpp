/*
 * Picks which of two views a cell shows for a furniture object: a ready icon from the catalogue
 * when textures are allowed and one exists, otherwise the 3D preview.
 */
#include "decor/DecorCatalogueViews.h"

#include "decor/DecorLinks.h"
#include "decor/RedecorLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"

namespace Game {

bool ShowFurniturePreview(const std::shared_ptr<RedecorLibraryObject>& object, Platform::Vector3 rotation, bool useTexture,
                          IRedecorObjectContent* content, Platform::RawImage* iconView) {
    // Both go off first, before the null check, so a reused cell given no object ends up blank
    // instead of keeping its last view.
    if (content) content->GetGameObject().SetActive(false);
    if (iconView) iconView->GetGameObject().SetActive(false);
    if (!object) return false;
    if (useTexture && iconView) {
        if (auto* views = DecorLinks::CatalogueViews()) {
            if (auto icon = views->TryGetFurnitureTexture(object->GuidString())) {
                iconView->GetGameObject().SetActive(true);
                iconView->SetTexture(icon->Texture);
                iconView->SetUVRect(icon->UVRect);
                // The preview was not set up, so the caller has nothing to unload.
                return false;
            }
        }
    }
    if (!content) return false;
    content->GetGameObject().SetActive(true);
    IRedecorObjectContent::Options options;
    options.ShadowColor = FurniturePreviewShadowColor;
    options.RenderToTexture = useTexture;
    content->Initialize(object, rotation, options);
    return true;
}

}  // namespace Game
