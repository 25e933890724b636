/*
 * Reports the catalogue as offered when the component is enabled and opens it on a click, both
 * under the source "button".
 */
#include "sdk/ui/QorCatalogueButton.h"

#include "sdk/ZTBridgeManager.h"

namespace ZentrikSdk {

void QorCatalogueButton::OnEnable() { ZTBridgeManager::Instance().TrackQorCatalogueOffer("button"); }

void QorCatalogueButton::Start() {
    // The ObjectRef lets a click that comes after the component is gone do nothing.
    if (auto* button = qorCatalogueButton.Get())
        _click = button->OnClick().Subscribe([self = Platform::ObjectRef<QorCatalogueButton>(this)] {
            if (auto* catalogue = self.Get()) catalogue->OpenQorCatalogue();
        });
}

void QorCatalogueButton::OpenQorCatalogue() { ZTBridgeManager::Instance().ShowQorCatalogue("button", ""); }

}  // namespace ZentrikSdk
