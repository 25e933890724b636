#include "store/EnergyStoreContent.h"

#include <exception>
#include <vector>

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
    std::string _offerId;
    std::string _view;
    static void Describe(Platform::Members<ViewDescriptor>& m) {
        m.Field("_offerId", &ViewDescriptor::_offerId).Field("_view", &ViewDescriptor::_view);
    }
};

struct Views {
    std::vector<ViewDescriptor> _descriptors;
    static void Describe(Platform::Members<Views>& m) { m.Field("_descriptors", &Views::_descriptors); }
};

}  // namespace Game::EnergyStoreRecords

PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::ViewDescriptor);
PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::Views);

namespace Game::EnergyStoreContent {

namespace {

using namespace EnergyStoreRecords;

Platform::GameObject* Part(Platform::GameObject& root, const char* path) {
    return Wendax::ScreenDocument::Part(root, path, "EnergyStoreScreen");
}

using Wendax::ScreenDocument::Rect;

}  // namespace

std::shared_ptr<const IAPEnergySettings> FromHub() {
    const auto* iap = IAPSettings::FromHub();
    return std::make_shared<const IAPEnergySettings>(iap ? iap->_energySettings : IAPEnergySettings{});
}

void Register() {
    Wendax::ScreenDocument::RegisterScene(EnergyStoreScreen::SceneName, SceneDocument, Build);
    const auto views = Platform::Resources::LoadSettings<Views>(ViewsDocument);
    if (!views) {
        Platform::Console::LogError(std::string("There are no bundle offer views ('") + ViewsDocument + "').");
        return;
    }
    for (const auto& view : views->_descriptors) BundleOfferViewsLibrary::Instance().Add({view._offerId, view._view});
}

void Build(Platform::GameObject& root) {
    Wendax::ScreenDocument::AddRectTransforms(root);
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    auto& screen = root.AddComponent<EnergyStoreScreen>();
    screen.SetRootCanvasGroup(&group);
    if (auto* close = Part(root, "Window/CloseButton")) screen._closeButton = &close->AddComponent<Wendax::UI::WenButton>();
    if (auto* bundles = Part(root, "Window/Bundles")) screen._bundlesContainer = &Rect(*bundles);
    if (auto* templates = Part(root, "CardTemplates")) {
        templates->SetActive(false);
        auto& factory = templates->AddComponent<BundleOffersFactory>();
        // Each template is named after its bundle offer type ("EnergyBundle_5").
        for (auto* card : templates->Children()) {
            const auto& name = card->Name();
            const auto underscore = name.find_last_of('_');
            if (underscore == std::string::npos) continue;
            try {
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
