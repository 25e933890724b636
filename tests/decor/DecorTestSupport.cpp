#include "decor/DecorTestSupport.h"

#include "platform/core/ProcessState.h"

namespace DecorTests {

void RecordingGameLayer::OpenStore(const std::string& source, Game::ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                                   std::optional<float> planeDistance) {
    calls.push_back("store " + source + " " + std::to_string(static_cast<int>(initiator)) + " " +
                    (sortingOrder ? std::to_string(*sortingOrder) : "-") + " " + (planeDistance ? std::to_string(*planeDistance) : "-"));
}

std::string FurnitureObject(const std::string& guid, int categoryType, int bundle, int price, const std::string& extra) {
    return R"({"_guidString": ")" + guid + R"(", "_bundleID": )" + std::to_string(bundle) + R"(, "_categoryType": )" +
           std::to_string(categoryType) + R"(, "_price": )" + std::to_string(price) + (extra.empty() ? "" : ", " + extra) + "}";
}

namespace {
std::vector<std::uint8_t> Bytes(const std::string& json) { return {json.begin(), json.end()}; }
}  // namespace

Game::RedecorLibrary& UseFurniture(const std::string& json) {
    auto library = std::make_shared<Game::RedecorLibrary>("RedecorLibrary", Bytes(json));
    Game::RedecorLibrary::SetInstance(library);
    return *library;
}

Game::StuffLibrary& UseItems(const std::string& json) {
    auto library = std::make_shared<Game::StuffLibrary>("StuffLibrary", Bytes(json));
    Game::StuffLibrary::SetInstance(library);
    return *library;
}

void DecorTest::SetUp() {
    EconomyTest::SetUp();
    Game::DecorLinks::SetGameLayer(&_layer);
}

void DecorTest::TearDown() {
    Game::DecorLinks::SetGameLayer(nullptr);
    EconomyTest::TearDown();
}

}  // namespace DecorTests
