// The saves of a player far into the game (5,000 placed level objects, 50 houses), as the built
// game makes them (BSON; JSON text for information), with the file work on the save worker:
//  - Encode: the record's bytes alone.
//  - EncodeBetweenSaves: the encode alone as a save meets it, each one after the worker wrote the
//    last save (untimed): the thread has slept, the worker's file work has passed through the
//    caches. Encode, back to back with the record always in the caches, is shown beside it.
//  - SaveMainThread: what a save costs the main thread, the encode and the hand-off to an idle
//    worker; held to 4 ms and to 1.2 times the encode between saves.
//  - SafeSave: the whole save waited for (the temporary file written and synced, the backup
//    linked, the rename over the stable file, the folder synced), as a save cost before.
//  - SafeSaveFiles against WriteSyncRename: the file steps alone, against the least a durable
//    replacement of the same bytes costs (one write, one sync, one rename, one folder sync).
//  - FramesWithASaveEach: 300 frames at 60 fps with a save asked in every one: the main thread's
//    work per frame (its maximum held to one frame, 16.7 ms; the 99th percentile) and how many
//    saves the worker wrote (the others were replaced while they waited).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/storage/BinaryJsonSerializer.h"
#include "app/storage/FileSystemStorage.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/RecordFiles.h"
#include "app/storage/SaveWorker.h"
#include "app/storage/TextJsonSerializer.h"
#include "bench/support/LargeSave.h"
#include "bench/support/RatioReport.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"
#include "state/GameSaveData.h"

namespace {

using namespace Vornis::Storage;
using Game::GameSaveData;
using Provider = JsonFileProvider<GameSaveData>;

/// A data folder of the run's own, gone at its end.
class BenchFolder {
public:
    BenchFolder() : _path(Platform::FileSystem::CreateTemporaryFolder("safe-save-bench-")) {
        Platform::Application::SetPersistentDataPath(_path);
    }
    ~BenchFolder() {
        SaveWorker::Instance().Flush();
        Platform::FileSystem::DeleteTree(_path);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

RuntimeMode Bson(const benchmark::State& state) { return state.range(0) ? RuntimeMode::Player : RuntimeMode::Disabled; }

/// A provider of the game's save file holding the large record, saved once (so later saves also
/// keep a backup).
std::unique_ptr<Provider> SavedProvider(const benchmark::State& state) {
    auto provider = std::make_unique<Provider>(GameSaveData::FileName, RuntimeMode::Disabled, Bson(state));
    provider->SetData(SaveBench::MakeSave());
    provider->Save();
    provider->WaitForSaves();
    return provider;
}

void Encode(benchmark::State& state) {
    auto save = SaveBench::MakeSave();
    std::shared_ptr<IDataSerializer> serializer;
    if (state.range(0)) serializer = std::make_shared<BinaryJsonSerializer>();
    else serializer = std::make_shared<TextJsonSerializer>();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = serializer->Encode(*save);
        bytes = encoded.Bytes().size();
        benchmark::DoNotOptimize(encoded.Bytes().data());
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}

void EncodeBetweenSaves(benchmark::State& state) {
    BenchFolder folder;
    auto provider = SavedProvider(state);
    std::shared_ptr<IDataSerializer> serializer = Detail::JsonSerializerFor(Bson(state));
    for (auto _ : state) {
        auto encoded = serializer->Encode(*provider->Data());
        benchmark::DoNotOptimize(encoded.Bytes().data());
        // As between two saves of SaveMainThread: one save handed off, then waited for.
        state.PauseTiming();
        provider->Save();
        provider->WaitForSaves();
        state.ResumeTiming();
    }
}

void SaveMainThread(benchmark::State& state) {
    BenchFolder folder;
    auto provider = SavedProvider(state);
    for (auto _ : state) {
        provider->Save();
        // Between frames the worker writes; each save finds it idle.
        state.PauseTiming();
        provider->WaitForSaves();
        state.ResumeTiming();
    }
}

void SafeSave(benchmark::State& state) {
    BenchFolder folder;
    auto provider = SavedProvider(state);
    for (auto _ : state) {
        provider->Save();
        provider->WaitForSaves();
    }
    state.counters["record_bytes"] =
        static_cast<double>(Platform::FileSystem::ReadAllBytes(folder.Path() + "/" + GameSaveData::FileName).size());
}

// The file steps alone of the same save, the record already encoded: what the safe-save protocol
// costs over the plain replacement below.
void SafeSaveFiles(benchmark::State& state) {
    BenchFolder folder;
    auto bytes = Platform::RecordSerializer::ToBson(*SaveBench::MakeSave());
    auto storage = std::make_shared<FileSystemStorage>();
    RecordFiles files(folder.Path() + "/gamesave.json", storage);
    auto write = [&](const std::string& path) {
        auto stream = storage->CreateFile(path);
        stream->Write(bytes);
        stream->Close();
    };
    auto check = [](const std::string&) {};
    files.Save(write, check);
    for (auto _ : state) files.Save(write, check);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

// The same bytes the BSON save writes, replaced durably the plainest way.
void WriteSyncRename(benchmark::State& state) {
    BenchFolder folder;
    auto bytes = Platform::RecordSerializer::ToBson(*SaveBench::MakeSave());
    std::string temp = folder.Path() + "/gamesave.tmp.json", stable = folder.Path() + "/gamesave.json";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0, "open");
        Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
        Check(::fsync(fd) == 0, "fsync");
        ::close(fd);
        Check(::rename(temp.c_str(), stable.c_str()) == 0, "rename");
        int dir = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(dir >= 0 && ::fsync(dir) == 0, "folder fsync");
        ::close(dir);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The game's own save path: the record registered as the player's save, a forced SaveSafely in
// every frame after a change, the frame loop on the real clock, frames paced to 60 per second.
void FramesWithASaveEach(benchmark::State& state) {
    constexpr int Frames = 300;
    constexpr auto FrameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
    BenchFolder folder;
    Platform::Console::SetPrinting(false);
    auto& loop = Platform::FrameLoop::Instance();
    Platform::FrameLoop::Reset(false);
    auto provider = std::shared_ptr<Provider>(SavedProvider(state));
    Wendax::WenGameSaveData::SetDataProvider(provider);
    std::vector<double> frameMs;
    std::uint64_t written = 0;
    for (auto _ : state) {
        const auto before = SaveWorker::Instance().SavesWritten();
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            GameSaveData::Instance()->ChangeCurrency(0, 1, "bench");
            GameSaveData::SaveSafely(true);
            loop.RunFrame();
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            next += FrameLength;
            std::this_thread::sleep_until(next);
        }
        SaveWorker::Instance().Flush();
        written += SaveWorker::Instance().SavesWritten() - before;
    }
    Wendax::WenGameSaveData::ResetForTests();
    Platform::FrameLoop::Reset(true);
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["frame_max_ms"] = frameMs.back();
    state.counters["frame_p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["saves_asked"] = static_cast<double>(Frames * state.iterations());
    state.counters["saves_written"] = static_cast<double>(written);
}

}  // namespace

int main(int argc, char** argv) {
    using BenchSupport::Repeated;
    for (auto* run : {benchmark::RegisterBenchmark("Encode", Encode), benchmark::RegisterBenchmark("EncodeBetweenSaves", EncodeBetweenSaves),
                      benchmark::RegisterBenchmark("SaveMainThread", SaveMainThread), benchmark::RegisterBenchmark("SafeSave", SafeSave)})
        Repeated(run->ArgName("bson")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("SafeSaveFiles", SafeSaveFiles)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("WriteSyncRename", WriteSyncRename)->Unit(benchmark::kMillisecond));
    benchmark::RegisterBenchmark("FramesWithASaveEach", FramesWithASaveEach)->ArgName("bson")->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
    return BenchSupport::RunWithRatios(argc, argv,
                                       {{"SaveMainThread/bson:1", "EncodeBetweenSaves/bson:1", 1.2},
                                        {"SaveMainThread/bson:0", "EncodeBetweenSaves/bson:0", 1.2},
                                        {"SaveMainThread/bson:1", "Encode/bson:1", 0},
                                        {"SaveMainThread/bson:0", "Encode/bson:0", 0},
                                        {"EncodeBetweenSaves/bson:1", "Encode/bson:1", 0},
                                        {"SafeSaveFiles", "WriteSyncRename", 1.5, true},
                                        {"SafeSave/bson:1", "SaveMainThread/bson:1", 0, true}},
                                       {{"SaveMainThread/bson:1", "", 4.0, true},
                                        {"FramesWithASaveEach/bson:1", "frame_max_ms", 16.7},
                                        {"FramesWithASaveEach/bson:1", "frame_p99_ms", 16.7}});
}
