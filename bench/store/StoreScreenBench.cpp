// Opening the main store on its shipped scene with 40 product cards (ten in each section): the
// scene made from its document, the sections filled from the card template, laid out and started.
//
// BM_OpenStoreWith40Cards: one opening, until the screen is loaded. Target: under 30 ms.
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
#include "store/StoreOffersHandler.h"
#include "store/StoreScreen.h"
#include "store/StoreScreenContent.h"
#include "ui/screens/BuiltInScreenManager.h"
#include "ui/screens/UIScreenLayout.h"

namespace {

using namespace Game;

// Times the opening of the main store, with the app host, settings and save data set up once and
// shared by all iterations. The store object fills four sections with ten generated products each
// and hands them to the offers handler. Opening asks for the screen and runs frames until it is
// current; closing, outside the timing, runs frames until it is gone. The two must alternate for
// each iteration to measure a real opening.
std::vector<IAPStoreProductSettings> TenProducts(const std::string& prefix, Currency reward) {
    std::vector<IAPStoreProductSettings> products;
    for (int k = 0; k < 10; ++k) {
        IAPStoreProductSettings product;
        product._productId = prefix + std::to_string(k);
        IAPStoreLimitedProductPrice price;
        // Even k are free and odd k cost currency, so a section holds five of each; the id and
        // amount below are filled in for the free ones too.
        price._priceType = k % 2 ? IAPStoreProductPriceType::Currency : IAPStoreProductPriceType::Free;
        price._id = "Gems";
        // Runs from 10 to 19, so the five products with a currency price cost 11, 13, 15, 17 and
        // 19.
        price._amount = 10 + k;
        price._limitCount = 1;
        product._prices = {price};
        product._lockDuration = 3600;
        product._lockConditionType = IAPStoreProductLockConditionType::All;
        // The reward grows with k, from 100 at k = 0 to 1,000 at k = 9.
        product._reward = DetailedRewardSettings(RewardSettings::Create(EntityType::Resource, CurrencyInfo::Name(reward), 100 * (k + 1)), "");
        products.push_back(product);
    }
    return products;
}

class Store {
public:
    Store() {
        // Comes first, so that the host and the save data start on a new temporary folder.
        Platform::Application::SetPersistentDataPath(Platform::FileSystem::CreateTemporaryFolder("store-screen-bench-"));
        Platform::Console::SetPrinting(false);
        Platform::FrameLoop::Reset(true);
        appHost = Vornis::AppHost::CreateDefault()->Build();
        // The returned task is completed by running frames, and the setup goes on only when the
        // host is up.
        auto run = Vornis::AppHostExtensions::RunAsync(*appHost);
        while (!run.IsCompleted()) Platform::FrameLoop::Instance().RunFrame();
        Wendax::WenGameSettings<>::SetAssetType<GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(GameSaveData::CreateDataProvider());
        auto& camera = Platform::GameObject::Create("UICamera");
        camera.AddComponent<Platform::Camera>();
        camera.AddComponent<Wendax::UICamera>();
        Wendax::UIScreenLayout::SetScreenManager(std::make_shared<Wendax::BuiltInScreenManager>());
        // Done once here, ahead of the first opening.
        StoreScreenContent::Register();
        auto& store = settings._iapStoreSettings;
        store._bucks = TenProducts("bucks_", Currency::Bucks);
        store._tickets = TenProducts("tickets_", Currency::Tickets);
        store._gems = TenProducts("gems_", Currency::Gems);
        store._keys = TenProducts("keys_", Currency::Keys);
        // Needs the filled sections and the data provider set above, since it is given the
        // settings and the dereferenced save instance.
        handler = std::make_unique<StoreOffersHandler>(settings, *GameSaveData::Instance(), nullptr);
    }

    /// Frames until the store is loaded; false when it did not open.
    bool Open() {
        StoreScreen::Input input;
        input.actionSource = "bench";
        StoreScreen::TryOpenScreen(input);
        auto& loop = Platform::FrameLoop::Instance();
        // Stops at the first frame with a current screen, or after 600 frames, so a failed opening
        // is reported and does not hang the run.
        for (int frame = 0; frame < 600 && !StoreScreen::Current(); ++frame) loop.RunFrame();
        return StoreScreen::Current() != nullptr;
    }
    void Close() {
        // The screen may still be current after ForceClose, so frames are run until it is gone,
        // again 600 at most.
        if (auto* screen = StoreScreen::Current()) screen->ForceClose();
        auto& loop = Platform::FrameLoop::Instance();
        for (int frame = 0; frame < 600 && StoreScreen::Current(); ++frame) loop.RunFrame();
    }

    std::shared_ptr<Vornis::IAppHost> appHost;
    IAPSettings settings;
    // Declared last and so destroyed first, while settings and the host still exist.
    std::unique_ptr<StoreOffersHandler> handler;
};

void BM_OpenStoreWith40Cards(benchmark::State& state) {
    // Built on the first call and kept for later ones, so starting the host is never part of a
    // measured opening.
    static Store store;
    for (auto _ : state) {
        if (!store.Open()) {
            state.SkipWithError("the store did not open");
            // Leaves the loop at once, as further iterations would only wait out the frame limit
            // again.
            return;
        }
        state.PauseTiming();
        store.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStoreWith40Cards)->Unit(benchmark::kMillisecond);

}  // namespace
