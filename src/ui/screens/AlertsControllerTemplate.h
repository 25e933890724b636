#pragma once
// The alerts controller the framework makes when the scenes have none: the content asset
// "DefaultAlertsController" (its look) and the objects built from it.
#include <memory>
#include <string>

#include "framework/ScriptableAsset.h"
#include "platform/data/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "ui/screens/AlertsController.h"

namespace Wendax {

/// Instantiate builds, as a root of the active scene: an overlay canvas (scaled for the
/// reference resolution, with a graphic raycaster) holding the controller, and under it the
/// inactive alert template — a full-screen shade, and a panel (with its canvas group) holding
/// the localized text and the loading indicator. Main thread only.
class AlertsControllerTemplate : public Tovik::ScriptableAsset {
public:
    /// The look, as authored; the document's members of the same names, every one optional.
    struct Look {
        int SortingOrder = 30000;
        Platform::Vector2 ReferenceResolution{1080.0f, 1920.0f};
        Platform::Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
        Platform::Vector2 PanelSize{900.0f, 240.0f};
        Platform::Vector2 PanelPosition{0.0f, 0.0f};
        Platform::Color PanelColor{0.12f, 0.12f, 0.16f, 0.95f};
        int FontSize = 44;
        Platform::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
        Platform::Vector2 IndicatorSize{96.0f, 96.0f};
        std::string IndicatorSprite = "LoadingIndicator";
    };

    /// The asset at `name` (read from the content document of that name once); null when there
    /// is none, or it cannot be read (logged).
    static std::shared_ptr<AlertsControllerTemplate> Load(const std::string& name);

    const Look& GetLook() const { return _look; }
    /// Member by member: one of another kind or out of range is logged with the asset's name and
    /// its path, and keeps its default.
    void Read(const Platform::JsonValue& document, const std::string& name);
    /// A new controller named "<asset name>(Clone)"; null when the asset was destroyed.
    AlertsController* Instantiate() const;

private:
    Look _look;
};

}  // namespace Wendax
