// A full safe save (temporary file written and synced, backup replaced, rename over the stable
// file) of a player record of about 1 MB, as BSON (the built game) and as JSON text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/storage/JsonFileProvider.h"
#include "platform/core/Application.h"
#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"
#include "platform/storage/FileSystem.h"

namespace {

using namespace Vornis::Storage;

struct SavedObject {
    std::string guid;
    std::int32_t state = 0;
    std::vector<float> position{0, 0, 0};
    static void Describe(Platform::Members<SavedObject>& m) {
        m.Field("g", &SavedObject::guid).Field("s", &SavedObject::state).Field("p", &SavedObject::position);
    }
};

struct BigSave {
    std::vector<std::int32_t> currencies;
    Platform::OrderedMap<std::int32_t, SavedObject> objects;
    static void Describe(Platform::Members<BigSave>& m) {
        m.Field("_currencies", &BigSave::currencies).Field("Objects", &BigSave::objects);
    }
};

// About 1 MB in either form.
std::unique_ptr<BigSave> MakeSave() {
    auto save = std::make_unique<BigSave>();
    save->currencies.assign(52, 1000);
    for (int i = 0; i < 11000; ++i) {
        SavedObject object;
        object.guid = "decoration-" + std::to_string(i * 7919 % 100000) + "-variant";
        object.state = i % 5;
        object.position = {i * 0.25f, 1.5f, -i * 0.125f};
        save->objects.insert_or_assign(static_cast<std::int32_t>(2654435761u * static_cast<std::uint32_t>(i + 1)),
                                       std::move(object));
    }
    return save;
}

void SafeSave(benchmark::State& state) {
    std::string folder = Platform::FileSystem::CreateTemporaryFolder("safe-save-bench-");
    Platform::Application::SetPersistentDataPath(folder);
    RuntimeMode useBson = state.range(0) ? RuntimeMode::Player : RuntimeMode::Disabled;
    JsonFileProvider<BigSave> provider("gamesave.json", RuntimeMode::Disabled, useBson);
    provider.SetData(MakeSave());
    provider.Save();
    std::int64_t bytes = static_cast<std::int64_t>(Platform::FileSystem::ReadAllBytes(folder + "/gamesave.json").size());
    for (auto _ : state) provider.Save();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["record_bytes"] = static_cast<double>(bytes);
    Platform::FileSystem::DeleteTree(folder);
}
BENCHMARK(SafeSave)->ArgName("bson")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
