#include "store/EnergyStoreContent.h"

#include <exception>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"
#include "platform/data/RecordSerializer.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/GameSettings.h"
#include "store/EnergyStoreScreen.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::EnergyStoreRecords {

// The stored forms of the energy block and of the view descriptors.
struct Bundle {
    std::string _offerId;
    std::vector<RewardSettings> _rewards;
    std::int32_t _offerType = 0;
    bool _isPromotionAvailable = false;
    static void Describe(Platform::Members<Bundle>& m) {
        m.Field("_offerId", &Bundle::_offerId)
            .Field("_rewards", &Bundle::_rewards)
            .Field("_offerType", &Bundle::_offerType)
            .Field("_isPromotionAvailable", &Bundle::_isPromotionAvailable);
    }
};

struct SpecialOffer {
    std::string productId;
    std::int32_t specialOfferType = 0;
    static void Describe(Platform::Members<SpecialOffer>& m) {
        m.Field("productId", &SpecialOffer::productId).Field("specialOfferType", &SpecialOffer::specialOfferType);
    }
};

struct EnergyBlock {
    std::vector<Bundle> _bundles;
    std::vector<SpecialOffer> _specialOffers;
    static void Describe(Platform::Members<EnergyBlock>& m) {
        m.Field("_bundles", &EnergyBlock::_bundles).Field("_specialOffers", &EnergyBlock::_specialOffers);
    }
};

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

PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::Bundle);
PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::SpecialOffer);
PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::EnergyBlock);
PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::ViewDescriptor);
PLATFORM_RECORD_CODEC(Game::EnergyStoreRecords::Views);

namespace Game::EnergyStoreContent {

namespace {

using namespace EnergyStoreRecords;

/// The one label a special offer has so far.
std::string LabelOf(std::int32_t specialOfferType) { return specialOfferType == 1 ? "MostPopular" : std::string(); }

Platform::GameObject* Part(Platform::GameObject& root, const char* path) {
    return Wendax::ScreenDocument::Part(root, path, "EnergyStoreScreen");
}

using Wendax::ScreenDocument::Rect;

}  // namespace

std::shared_ptr<const IAPEnergySettings> FromHub() {
    auto energy = std::make_shared<IAPEnergySettings>();
    const auto* hub = GameSettings::NullableInstance();
    if (!hub) return energy;
    try {
        const auto& kept = hub->IAPSettings().UnknownMembers();
        if (!kept.contains("_energySettings")) return energy;
        const auto block = Platform::RecordSerializer::FromDocument<EnergyBlock>(kept["_energySettings"]);
        if (!block) return energy;
        for (const auto& stored : block->_bundles) {
            IAPBundleOfferSettings bundle;
            bundle.OfferId = stored._offerId;
            bundle.Rewards = stored._rewards;
            bundle.OfferType = stored._offerType;
            bundle.IsPromotionAvailable = stored._isPromotionAvailable;
            energy->Bundles.push_back(std::move(bundle));
        }
        for (const auto& offer : block->_specialOffers) {
            if (!energy->SpecialOffersById.emplace(offer.productId, LabelOf(offer.specialOfferType)).second)
                throw Platform::ArgumentException("The special offer of '" + offer.productId + "' is given twice.");
        }
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The store's energy block cannot be read: ") + error.what());
        return std::make_shared<IAPEnergySettings>();
    }
    return energy;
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
                factory._offers.push_back({std::stoi(name.substr(underscore + 1)), &card->AddComponent<StoreScreenBundleOffer>()});
            } catch (const std::exception&) {
                Platform::Console::LogError("EnergyStoreScreen: the card template '" + name + "' names no offer type.");
            }
        }
        screen._offersFactory = &factory;
    }
    screen._productPurchaseFeedbackHandler = &root.AddComponent<StoreProductPurchaseFeedbackHandler>();
}

}  // namespace Game::EnergyStoreContent
