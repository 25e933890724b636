/*
 * Joins the energy store to its content at two moments. At start-up Register ties the screen's
 * scene to Build and copies the stored view descriptors into BundleOfferViewsLibrary, where the
 * screen later looks them up by offer id. When the scene's object tree has been made, Build puts
 * the components on it and fills the screen's public references, leaving one empty if its object
 * is not found. FromHub supplies the settings block that an opener passes to the screen as input.
 */
#include "store/EnergyStoreContent.h"

#include <exception>
#include <vector>

#include "economy/ContentAssetReading.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/IAPSettings.h"
#include "store/EnergyStoreScreen.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::EnergyStoreRecords {

// The stored form of the view descriptors.
struct ViewDescriptor {
    // Register passes these seven strings to the library by position, so a change of order there
    // would still compile and mix up the views.
    std::string _offerId, _view, _fullView, _shortView, _contentView, _buttonView, _priceColor;
    static void Describe(Platform::Members<ViewDescriptor>& m) {
        m.Field("_offerId", &ViewDescriptor::_offerId)
            .Field("_view", &ViewDescriptor::_view)
            .Field("_fullView", &ViewDescriptor::_fullView)
            .Field("_shortView", &ViewDescriptor::_shortView)
            .Field("_contentView", &ViewDescriptor::_contentView)
            .Field("_buttonView", &ViewDescriptor::_buttonView)
            .Field("_priceColor", &ViewDescriptor::_priceColor);
    }
};

}  // namespace Game::EnergyStoreRecords

PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::ViewDescriptor);

namespace Game::EnergyStoreContent {

namespace {

using namespace EnergyStoreRecords;

Platform::GameObject* Part(Platform::GameObject& root, const char* path) {
    return Wendax::ScreenDocument::Part(root, path, "EnergyStoreScreen");
}

using Wendax::ScreenDocument::Rect;

}  // namespace

std::shared_ptr<const IAPEnergySettings> FromHub() {
    // The result is never null: without settings it points to a default block, which gives the
    // screen no bundles to list.
    const auto* iap = IAPSettings::FromHub();
    return std::make_shared<const IAPEnergySettings>(iap ? iap->_energySettings : IAPEnergySettings{});
}

void Register() {
    // The scene is registered before the views are read, so the early return below leaves the
    // builder in place.
    Wendax::ScreenDocument::RegisterScene(EnergyStoreScreen::SceneName, SceneDocument, Build);
    const auto document = Platform::Resources::LoadDocument(ViewsDocument);
    if (!document) {
        Platform::Console::LogError(std::string("There are no bundle offer views ('") + ViewsDocument + "').");
        return;
    }
    // Entry by entry: a descriptor that does not fit is logged and left out.
    for (const auto& view : ContentAssetReading::ReadEntries<ViewDescriptor>(*document, "_descriptors", ViewsDocument))
        BundleOfferViewsLibrary::Instance().Add(
            {view._offerId, view._view, view._fullView, view._shortView, view._contentView, view._buttonView, view._priceColor});
}

void Build(Platform::GameObject& root) {
    Wendax::ScreenDocument::AddRectTransforms(root);
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    auto& screen = root.AddComponent<EnergyStoreScreen>();
    screen.SetRootCanvasGroup(&group);
    if (auto* close = Part(root, "Window/CloseButton")) screen._closeButton = &close->AddComponent<Wendax::UI::WenButton>();
    if (auto* bundles = Part(root, "Window/Bundles")) screen._bundlesContainer = &Rect(*bundles);
    if (auto* templates = Part(root, "CardTemplates")) {
        // The cards under this object are only sources for copies, so the whole branch is switched
        // off and never shows itself.
        templates->SetActive(false);
        auto& factory = templates->AddComponent<BundleOffersFactory>();
        // Each template is named after its bundle offer type ("EnergyBundle_5").
        for (auto* card : templates->Children()) {
            const auto& name = card->Name();
            // The number after the last underscore is the type: in "EnergyBundle_5" the underscore
            // is at index 12, so the text from 13 on, "5", gives type 5. A child without an
            // underscore is passed over silently.
            const auto underscore = name.find_last_of('_');
            if (underscore == std::string::npos) continue;
            try {
                // std::stoi throws when no number follows the underscore or when it is too large
                // for an int; that card alone is logged and the loop goes on.
                const auto type = static_cast<IAPBundleOfferType>(std::stoi(name.substr(underscore + 1)));
                factory._offers.push_back({type, &card->AddComponent<StoreScreenBundleOffer>()});
            } catch (const std::exception&) {
                Platform::Console::LogError("EnergyStoreScreen: the card template '" + name + "' names no offer type.");
            }
        }
        screen._offersFactory = &factory;
    }
    screen._productPurchaseFeedbackHandler = &root.AddComponent<StoreProductPurchaseFeedbackHandler>();
}

}  // namespace Game::EnergyStoreContent
