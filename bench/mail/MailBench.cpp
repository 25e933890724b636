// The mail service's work on 1,000 letters, as the local provider meets it:
//  - Merge: a synchronisation's merge of 1,000 models into 1,000 letters, half of them with new
//    hashes (rebuilt, with their read marks asked of the service), the rest kept; held to 2 ms.
//  - WriteStateFile: the state file with the provider's 1,000 models and 500 read ids, as a save
//    costs the main thread (the encode and the hand-off to the save worker); held to 10 ms.
//    WriteStateFileWaited: the same save waited for on the disk (real time), also within 10 ms.
//  - ReadStateFile: the file loaded and the provider's record read as its type, as the service's
//    start meets it; held to 10 ms.
#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/storage/JsonFileProvider.h"
#include "app/storage/SaveWorker.h"
#include "bench/support/RatioReport.h"
#include "mail/LocalLetter.h"
#include "mail/LocalMailProvider.h"
#include "mail/LocalMailProviderData.h"
#include "mail/MailService.h"
#include "mail/MailServiceData.h"
#include "mail/MailServiceUtils.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace {

using namespace Wendax::Mail;
using StateFile = Vornis::Storage::JsonFileProvider<MailServiceData>;

constexpr int Letters = 1000;

/// A data folder of the run's own with the mail service configured and running on it (the
/// letters ask it for their marks), gone at its end.
class MailRun {
public:
    MailRun() : _path(Platform::FileSystem::CreateTemporaryFolder("mail-bench-")) {
        Platform::Application::SetPersistentDataPath(_path);
        Platform::Console::SetPrinting(false);
        MailServiceConfig config;
        config.Providers = {std::make_shared<LocalMailProvider>()};
        auto configure = MailService::Instance().ConfigureAsync(config, {});
        auto run = MailService::Instance().RunAsync(nullptr, {});
        if (!configure.IsCompletedSuccessfully() || !run.IsCompletedSuccessfully())
            throw std::runtime_error("the mail service did not start");
    }
    ~MailRun() {
        Vornis::Storage::SaveWorker::Instance().Flush();
        // The next run configures the service (and registers its state file) again.
        Platform::ProcessState::ResetForTests();
        Platform::FileSystem::DeleteTree(_path);
    }

private:
    std::string _path;
};

std::list<LocalLetterModel> MakeModels() {
    std::list<LocalLetterModel> models;
    for (int i = 0; i < Letters; ++i) {
        LocalLetterModel model;
        model.SetId("letter-" + std::to_string(i));
        model.SetTitle("A letter for the new house");
        model.SetMessage("Your neighbours left you a gift on the porch. Open it before it is gone!");
        model.SetReceivedAt(Platform::DateTime(2026, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc).AddMinutes(i));
        model.SetAttachment(Platform::JsonText::Parse(R"({"Entity":"Currency","Id":"Gems","Value":25})"));
        model.SetHash(MailServiceUtils::GenerateHash(model));
        models.push_back(std::move(model));
    }
    return models;
}

std::unique_ptr<MailServiceData> MakeState() {
    auto data = std::make_unique<MailServiceData>();
    auto record = data->ResolveProviderData<LocalMailProviderData>(LocalMailProvider::ProviderId, true);
    for (auto& model : MakeModels()) record->AddLetter(std::move(model));
    for (int i = 0; i < Letters; i += 2) data->ReadLetterIds().Add("letter-" + std::to_string(i));
    return data;
}

/// The state file of MakeState, written.
std::unique_ptr<StateFile> SavedStateFile() {
    auto file = std::make_unique<StateFile>(MailService::FileName);
    file->SetData(MakeState());
    file->Save();
    file->WaitForSaves();
    return file;
}

void Merge(benchmark::State& state) {
    MailRun run;
    auto models = MakeModels();
    LettersCollection<ILetter<>> old;
    for (const auto& model : models) old.Add(std::make_shared<LocalLetter<>>(model));
    int i = 0;
    for (auto& model : models)
        if (i++ % 2 == 0) model.SetHash("new-" + model.Id());
    auto factory = [](const LocalLetterModel& model) -> LetterPtr { return std::make_shared<LocalLetter<>>(model); };
    std::size_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = models;
        state.ResumeTiming();
        auto newModels = MailServiceUtils::CreateModelsDictionary(&fresh);
        auto oldLetters = MailServiceUtils::CreateLettersDictionary(&old);
        LettersCollection<ILetter<>> next;
        auto result = MailServiceUtils::MergeLetters(newModels, oldLetters, next, factory, nullptr, nullptr);
        changed = 0;
        for (const auto& item : result->Items()) changed += item.Status() == LetterSyncStatus::Changed ? 1 : 0;
        benchmark::DoNotOptimize(result);
    }
    state.counters["changed"] = static_cast<double>(changed);
}

void WriteStateFile(benchmark::State& state) {
    MailRun run;
    auto file = SavedStateFile();
    for (auto _ : state) {
        file->Save();
        state.PauseTiming();
        file->WaitForSaves();
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = static_cast<double>(
        Platform::FileSystem::ReadAllBytes(Platform::Application::PersistentDataPath() + "/" + MailService::FileName)
            .size());
}

void WriteStateFileWaited(benchmark::State& state) {
    MailRun run;
    StateFile file(MailService::FileName);
    file.SetData(MakeState());
    for (auto _ : state) {
        file.Save();
        file.WaitForSaves();
    }
}

void ReadStateFile(benchmark::State& state) {
    MailRun run;
    SavedStateFile();
    std::size_t models = 0;
    for (auto _ : state) {
        StateFile file(MailService::FileName);
        file.Load();
        auto record = file.Data()->ResolveProviderData<LocalMailProviderData>(LocalMailProvider::ProviderId, false);
        models = record->Letters()->size();
        benchmark::DoNotOptimize(record);
    }
    state.counters["models"] = static_cast<double>(models);
}

}  // namespace

int main(int argc, char** argv) {
    Platform::FrameLoop::Reset(true);
    using BenchSupport::Repeated;
    Repeated(benchmark::RegisterBenchmark("Merge", Merge)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("WriteStateFile", WriteStateFile)->Unit(benchmark::kMillisecond));
    Repeated(benchmark::RegisterBenchmark("WriteStateFileWaited", WriteStateFileWaited)
                 ->Unit(benchmark::kMillisecond)
                 ->UseRealTime());
    Repeated(benchmark::RegisterBenchmark("ReadStateFile", ReadStateFile)->Unit(benchmark::kMillisecond));
    return BenchSupport::RunWithRatios(argc, argv, {},
                                       {{"Merge", "", 2.0},
                                        {"WriteStateFile", "", 10.0},
                                        {"ReadStateFile", "", 10.0},
                                        {"WriteStateFileWaited", "", 10.0, true}});
}
