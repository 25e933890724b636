#pragma once
// The button that opens the publisher's app catalogue.

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

namespace ZentrikSdk {

/// Main thread.
class QorCatalogueButton final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Button> qorCatalogueButton;

    void OpenQorCatalogue();

protected:
    /// Tells the native SDK the catalogue is offered.
    void OnEnable() override;
    void Start() override;

private:
    Platform::Subscription _click;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::QorCatalogueButton, "ZentrikSdk.QorCatalogueButton")
