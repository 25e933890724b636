// A full safe save (the record encoded, the temporary file written and synced, the backup
// linked, the rename over the stable file, the folder synced) of a player record of about 1 MB, as
// BSON (the built game) and as JSON text; and against it the least a durable replacement of the
// same bytes costs: one write, one sync, one rename, one sync of the folder. The report ends with
// the ratio of real times (the runs wait on the device): the file steps against it, and for
// information the whole save, whose encode of 1 MB costs about as much as this device's sync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/storage/FileSystemStorage.h"
#include "app/storage/JsonFileProvider.h"
#include "app/storage/RecordFiles.h"
#include "platform/core/Application.h"
#include "platform/data/Members.h"
#include "platform/data/OrderedMap.h"
#include "bench/support/RatioReport.h"
#include "platform/data/RecordSerializer.h"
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
// The file steps alone of the same save, the record already encoded: what the safe-save protocol
// costs over the plain replacement below.
void SafeSaveFiles(benchmark::State& state) {
    std::string folder = Platform::FileSystem::CreateTemporaryFolder("safe-save-bench-");
    auto bytes = Platform::RecordSerializer::ToBson(*MakeSave());
    auto storage = std::make_shared<FileSystemStorage>();
    RecordFiles files(folder + "/gamesave.json", storage);
    auto write = [&](const std::string& path) {
        auto stream = storage->CreateFile(path);
        stream->Write(bytes);
        stream->Close();
    };
    auto check = [](const std::string&) {};
    files.Save(write, check);
    for (auto _ : state) files.Save(write, check);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    Platform::FileSystem::DeleteTree(folder);
}

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + " failed");
}

// The same bytes the BSON save writes, replaced durably the plainest way.
void WriteSyncRename(benchmark::State& state) {
    std::string folder = Platform::FileSystem::CreateTemporaryFolder("safe-save-bench-");
    auto bytes = Platform::RecordSerializer::ToBson(*MakeSave());
    std::string temp = folder + "/gamesave.tmp.json", stable = folder + "/gamesave.json";
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0, "open");
        Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
        Check(::fsync(fd) == 0, "fsync");
        ::close(fd);
        Check(::rename(temp.c_str(), stable.c_str()) == 0, "rename");
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(dir >= 0 && ::fsync(dir) == 0, "folder fsync");
        ::close(dir);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    Platform::FileSystem::DeleteTree(folder);
}


}  // namespace

int main(int argc, char** argv) {
    using BenchSupport::Repeated;
    Repeated(benchmark::RegisterBenchmark("SafeSave", SafeSave)->ArgName("bson")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("SafeSaveFiles", SafeSaveFiles)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("WriteSyncRename", WriteSyncRename)->Unit(benchmark::kMillisecond));
    return BenchSupport::RunWithRatios(argc, argv, {{"SafeSaveFiles", "WriteSyncRename", 1.5, true},
                                                {"SafeSave/bson:1", "WriteSyncRename", 0, true}});
}
