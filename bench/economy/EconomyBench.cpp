// Library caches of 10,000 entries (built, and looked up by guid and by hash) and smoothing the
// normals of 100,000 vertices.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "economy/AbstractLibrary.h"
#include "economy/Utils.h"

namespace {

struct BenchSceneContainer {};

// Supplies the smallest set of overrides the library base needs: the entries are generated in
// memory and handed to the cache in one go, with no remote overrides on top.
class BenchLibrary final : public Game::AbstractLibrary<BenchLibrary, BenchSceneContainer> {
public:
    explicit BenchLibrary(int count) : AbstractLibrary("BenchLibrary", "BenchLibrary") {
        Entries.reserve(count);
        for (int i = 0; i < count; ++i)
            Entries.emplace_back(Game::BundleID::Local, "furniture_" + std::to_string(i) + "_5f0a1c2b3d4e", std::vector<std::string>{},
                                 Platform::Assets::AssetReference());
    }
    // The cache is cleared first because the build call does its work only when it is needed;
    // without the clearing, a repeated call would have nothing to time.
    void Rebuild() {
        ClearObjectsCache();
        BuildObjectsCacheIfNeeded();
    }
    std::vector<Game::LibraryObject> Entries;

protected:
    void FillObjectsCache(Game::LibraryCaches& caches) override {
        // Room for all entries is reserved up front, as their number is known.
        caches.Reserve(Entries.size());
        for (auto& entry : Entries) caches.Add(entry, "BenchLibrary");
    }
    void ApplyRemoteOverrides(Game::LibraryCaches&) override {}
};

constexpr int Entries = 10'000;

// The first build also hashes every guid.
void FirstCacheBuild(benchmark::State& state) {
    std::unique_ptr<BenchLibrary> library;
    for (auto _ : state) {
        state.PauseTiming();
        library.reset();  // the previous library's tear-down stays out of the timing
        // Each iteration needs a new library: one that had been built before would already have
        // its guids hashed, and that work is part of what is timed here.
        library = std::make_unique<BenchLibrary>(Entries);
        state.ResumeTiming();
        library->Rebuild();
        benchmark::DoNotOptimize(library->HasObjectsCache());
    }
}
BENCHMARK(FirstCacheBuild)->Unit(benchmark::kMillisecond);

void CacheRebuild(benchmark::State& state) {
    BenchLibrary library(Entries);
    // This untimed build takes the guid hashing out of the way, so the loop measures only clearing
    // and refilling.
    library.Rebuild();
    for (auto _ : state) library.Rebuild();
}
BENCHMARK(CacheRebuild)->Unit(benchmark::kMillisecond);

void LookupByGuid(benchmark::State& state) {
    BenchLibrary library(Entries);
    std::vector<std::string> guids;
    // 7919 shares no factor with 10,000, so the 1,024 picks are distinct and scattered over the
    // library instead of sequential: entries 0, 7919, 5838, 3757 and so on.
    for (int i = 0; i < 1024; ++i) guids.push_back(library.Entries[(i * 7919) % Entries].GuidString());
    std::size_t i = 0;
    // The mask wraps the index, which works because the list holds 1,024 guids, a power of two.
    // Changing that count means changing the mask.
    for (auto _ : state) benchmark::DoNotOptimize(library.GetLibraryObject(guids[i++ & 1023], true, false));
}
BENCHMARK(LookupByGuid)->Unit(benchmark::kNanosecond);

void LookupByHash(benchmark::State& state) {
    BenchLibrary library(Entries);
    std::vector<std::int32_t> hashes;
    // The hashes are read before the loop, so the lookups start from ready integers; the picks are
    // the same entries as in LookupByGuid.
    for (int i = 0; i < 1024; ++i) hashes.push_back(library.Entries[(i * 7919) % Entries].GuidHash());
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(library.GetLibraryObject(hashes[i++ & 1023], true, false));
}
BENCHMARK(LookupByHash)->Unit(benchmark::kNanosecond);

// A mesh of quads sharing corners: most positions are held by four vertices.
void SmoothNormals100k(benchmark::State& state) {
    // A fixed seed gives the same normals in each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Platform::Vector3> vertices, normals;
    constexpr int Side = 158;
    // Quads are laid in rows of 158, four vertices each, so 25,000 quads reach the 100,000. Corner
    // (1, 1), for example, belongs to quads 0, 1, 158 and 159. The coordinates are small whole
    // numbers, which floats hold exactly, so shared corners are exactly equal.
    for (int q = 0; vertices.size() < 100'000; ++q) {
        const float x = static_cast<float>(q % Side), y = static_cast<float>(q / Side);
        for (auto corner : {Platform::Vector3{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}}) {
            vertices.push_back(corner);
            // With z at 1 before normalising, the vector can never have zero length.
            normals.push_back(Platform::Vector3{unit(random), unit(random), 1.0f}.Normalized());
        }
    }
    vertices.resize(100'000);
    normals.resize(100'000);
    for (auto _ : state) benchmark::DoNotOptimize(Game::Utils::SmoothNormals(vertices, normals));
}
BENCHMARK(SmoothNormals100k)->Unit(benchmark::kMillisecond);

}  // namespace
