// Opening the packs store on its shipped scene with 20 product cards (two room packs and 18 packs)
// and 6 bundle cards (three of the room, three of the group): the scene made from its document,
// the sections and cards filled, laid out and started.
//
// BM_OpenPacksStoreWith20CardsAnd6Bundles: one opening, until the screen is loaded. Target: under
// 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "framework/host/UICamera.h"
#include "framework/records/WenGameSaveData.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/IAPSettings.h"
#include "store/PacksStoreScreen.h"
#include "store/StoreOffersHandler.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;

// Times the opening of the packs store inside an app host that is set up once. The store object
// starts the host, installs settings, save data, a camera and a screen manager, and fills the
// input that each opening reuses. Opening runs frames until a current screen appears, and closing
// runs frames until it is gone, so the next iteration starts without one. The closing is kept out
// of the timing.
IAPStoreProductSettings Pack(const std::string& id, int k) {
    IAPStoreProductSettings product;
    product._productId = id;
    IAPStoreLimitedProductPrice price;
    price._priceType = IAPStoreProductPriceType::Currency;
    price._id = "Gems";
    // Prices differ from card to card: k = 0 costs 20 and k = 17 costs 37.
    price._amount = 20 + k;
    product._prices = {price};
    // 1 + k % 3 goes round 1, 2, 3, so k = 4 gives 2.
    product._reward = DetailedRewardSettings(RewardSettings::Create(EntityType::ItemsPack, "Furniture_Gray", 1 + k % 3), "");
    return product;
}

class PacksStore {
public:
    PacksStore() {
        // Set before the host and the save data are made, so that they find a new temporary folder
        // in place.
        Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder("packs-store-bench-"));
        Platform::Console::SetPrinting(false);
        Platform::FrameLoop::Reset(true);
        appHost = Vornis::AppHost::CreateDefault()->Build();
        // Starting is asynchronous and nothing else runs the loop here, so frames are run by hand
        // until the task completes.
        auto run = Vornis::AppHostExtensions::RunAsync(*appHost);
        while (!run.IsCompleted()) Platform::FrameLoop::Instance().RunFrame();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        auto& camera = Platform::GameObject::Create("UICamera");
        camera.AddComponent<Platform::Camera>();
        camera.AddComponent<Wendax::UICamera>();
        Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());
        PacksStoreScreen::Register();
        auto& packs = input.packsSettings;
        packs._packsTitleKey = "packs_furniture_title";
        for (int k = 0; k < 18; ++k) packs._packs.push_back(Pack("pack_" + std::to_string(k), k));
        packs._isRoomsSpecialPacksEnabled = true;
        IAPRoomSpecialSettings kitchen;
        kitchen._roomType = RoomType::Kitchen;
        kitchen._packsTitleKey = "packs_furniture_kitchen_title";
        kitchen._packs = {Pack("kitchen_0", 0), Pack("kitchen_1", 1)};
        // Bundles 0 to 2 go to the kitchen and 3 to 5 to the group. Each id is entered in three
        // places, the offer settings, the views library and its section's list, and has to be the
        // same in all of them.
        for (int k = 0; k < 6; ++k) {
            const std::string id = "bundle_" + std::to_string(k);
            IAPBundleOfferSettings bundle;
            bundle._offerId = id;
            bundle._offerType = IAPBundleOfferType::RoomSpecialBundle;
            bundle._price = {IAPStoreProductPriceType::Currency, "Gems", 50 + k};
            bundle._rewards = {RewardSettings::Create(EntityType::ItemsPack, "Furniture_Kitchen", 2),
                               RewardSettings::Create(EntityType::Resource, "Bucks", 500)};
            settings._offersSettings._bundles.push_back(bundle);
            BundleOfferViewsLibrary::Instance().Add({id, "", "", "", "", "", "#FFFFFF"});
            (k < 3 ? kitchen._bundles : packs._bundles).push_back(id);
        }
        // The braces copy kitchen, so this must come after the loop that adds its bundles.
        packs._roomsSpecialSettings = {kitchen};
        // The same room type as in the special settings above.
        input.roomType = RoomType::Kitchen;
        input.itemsGroupType = ItemsGroupType::Furniture;
        input.actionSource = "bench";
        // Made last, when the settings hold all bundles and the data provider is set, since the
        // save instance is dereferenced here.
        handler = std::make_unique<StoreOffersHandler>(settings, *GameSaveData::Instance(), nullptr);
    }

    /// Frames until the store is loaded; false when it did not open.
    bool Open() {
        PacksStoreScreen::Open(input, {});
        auto& loop = Platform::FrameLoop::Instance();
        // The limit of 600 frames turns a screen that never appears into a false result instead of
        // an endless loop.
        for (int frame = 0; frame < 600 && !PacksStoreScreen::Current(); ++frame) loop.RunFrame();
        return PacksStoreScreen::Current() != nullptr;
    }
    void Close() {
        // With no screen open nothing is closed and the loop below ends at once.
        if (auto* screen = PacksStoreScreen::Current()) screen->ForceClose();
        auto& loop = Platform::FrameLoop::Instance();
        for (int frame = 0; frame < 600 && PacksStoreScreen::Current(); ++frame) loop.RunFrame();
    }

    std::shared_ptr<Vornis::IAppHost> appHost;
    IAPSettings settings;
    PacksStoreScreen::Input input;
    // Declared after settings, so it is destroyed before them.
    std::unique_ptr<StoreOffersHandler> handler;
};

void BM_OpenPacksStoreWith20CardsAnd6Bundles(benchmark::State& state) {
    // Static, because the library may call this function several times with different iteration
    // counts; the host is then started only once, outside the timed loop.
    static PacksStore store;
    for (auto _ : state) {
        if (!store.Open()) {
            state.SkipWithError("the packs store did not open");
            return;
        }
        state.PauseTiming();
        // Without this the next Open would find the old screen still current and run no frames.
        store.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPacksStoreWith20CardsAnd6Bundles)->Unit(benchmark::kMillisecond);

}  // namespace
