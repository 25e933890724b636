/*
 * Checks one download operation against an AssetStore filled by the tests, then the factory that
 * creates such operations. A run turns Running and tells the sink at once, awaits the start hook,
 * downloads the key with its dependencies, releases the download, runs the complete hook and
 * finally tells the sink the outcome. A failed download is a normal outcome, kept in Status() and
 * Exception(), while a throwing start hook also faults the task of the run. Tasks move forward
 * only when Drive() is called, so the state straight after RunAsync() can be checked as well.
 */
#include "assets/DownloadOperation.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "assets/DownloadOperationsFactory.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::RecordingProgress;

/// Writes its hooks and what it sees at each into a trace; the start hook waits a frame, or throws.
class TracingOperation : public DownloadOperation {
public:
    // The base class gets a copy of the store pointer and is initialised first, so moving the
    // pointer into the member afterwards is valid. The trace is borrowed and has to outlive the
    // operation.
    TracingOperation(std::string key, std::shared_ptr<IOperationProgress> progress, std::shared_ptr<AssetStore> store,
                     std::vector<std::string>* trace)
        : DownloadOperation(std::move(key), "tag", std::move(progress), store), _store(std::move(store)), _trace(trace) {}

    bool throwOnStart = false;

protected:
    // This is a coroutine, so a throw ends up in the returned task and reaches the operation when
    // it awaits the hook.
    Platform::Task<void> OnStartAsync(Platform::CancellationToken) override {
        _trace->push_back("start");
        if (throwOnStart) throw Platform::InvalidOperationException("start hook failed");
        // The extra frame proves that the run waits for the hook. A download started alongside it
        // would show up as an active one in the next trace entry.
        co_await Platform::NextFrame();
        _trace->push_back("start done, downloads " + std::to_string(_store->ActiveDownloads()));
    }
    Platform::Task<void> OnCompleteAsync(Platform::CancellationToken) override {
        // The status is written as its number; the tests expect 2 for a succeeded download and 3
        // for a failed one.
        _trace->push_back("complete, status " + std::to_string(static_cast<int>(Status())) + ", downloads " +
                          std::to_string(_store->ActiveDownloads()));
        return Platform::CompletedTask();
    }

private:
    std::shared_ptr<AssetStore> _store;
    std::vector<std::string>* _trace;
};

// Rethrowing is the way to get at the type behind an exception_ptr. Another type gives a fixed
// text, so comparing the result checks type and message together. The pointer must not be null,
// which is why the caller asserts that first.
std::string KeyNotFoundMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Platform::KeyNotFoundException& e) {
        return e.what();
    } catch (...) {
        return "another error";
    }
}

class DownloadOperationTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // "room" and "sofa" share "texture", so a size can reveal double counting: room alone is
        // 100 + 50 = 150, and both together are 100 + 30 + 50 = 180.
        _store->Add("room", 100, {"texture"});
        _store->Add("texture", 50);
        _store->Add("sofa", 30, {"texture"});
    }

    // The size is what is still left to fetch, so it falls to 0 once the key and its dependencies
    // are cached. Meant for keys that exist, as an unknown key faults the task.
    std::int64_t SizeOf(IOperation& operation) {
        auto size = operation.GetDownloadSizeAsync({});
        Drive(size);
        return size.Result();
    }
};

TEST_F(DownloadOperationTest, ASuccessfulRunDownloadsTheKeyWithItsDependenciesAndReleasesTheDownload) {
    auto progress = std::make_shared<RecordingProgress>();
    DownloadOperation operation("room", "level_3", progress, _store);
    EXPECT_EQ(OperationStatus::None, operation.Status());
    EXPECT_EQ("level_3", operation.Tag());
    EXPECT_EQ(150, SizeOf(operation));

    auto run = operation.RunAsync({});
    // No frame has passed yet: the status and the sink's "started" are set within the call itself.
    EXPECT_EQ(OperationStatus::Running, operation.Status());
    EXPECT_EQ(std::vector<std::string>{"started"}, progress->events);
    Drive(run);

    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    EXPECT_EQ(OperationStatus::Succeeded, operation.Status());
    EXPECT_EQ(nullptr, operation.Exception());
    EXPECT_TRUE(_store->IsCached("room") && _store->IsCached("texture"));
    EXPECT_EQ(0, SizeOf(operation));
    EXPECT_EQ(0, _store->ActiveDownloads());
    EXPECT_EQ((std::vector<std::string>{"started", "completed"}), progress->events);
    EXPECT_EQ(OperationStatus::Succeeded, progress->finalStatus);
    EXPECT_EQ(nullptr, progress->finalException);
}

TEST_F(DownloadOperationTest, AFailedDownloadIsAnOutcomeThatKeepsTheException) {
    auto progress = std::make_shared<RecordingProgress>();
    std::vector<std::string> trace;
    // "lamp" is not in the store yet, so the download fails. It is added further down for the
    // second run.
    auto operation = std::make_shared<TracingOperation>("lamp", progress, _store, &trace);
    auto run = operation->RunAsync({});
    Drive(run);

    ASSERT_TRUE(run.IsCompletedSuccessfully()) << "the run itself does not fail";
    EXPECT_EQ(OperationStatus::Failed, operation->Status());
    ASSERT_NE(nullptr, operation->Exception());
    EXPECT_EQ("No asset has the key 'lamp'.", KeyNotFoundMessage(operation->Exception()));
    // The sink receives the very same exception object that the operation keeps, not a new one
    // with equal text.
    EXPECT_EQ(operation->Exception(), progress->finalException);
    EXPECT_EQ(OperationStatus::Failed, progress->finalStatus);
    EXPECT_EQ(0, _store->ActiveDownloads()) << "released after a failure too";
    EXPECT_EQ("complete, status 3, downloads 0", trace.back());
    auto size = operation->GetDownloadSizeAsync({});
    EXPECT_TRUE(size.IsFaulted()) << "an unknown key has no size";

    _store->Add("lamp", 10);
    // An operation can be run again after a failure. The exception is checked before Drive(),
    // which shows that it is cleared at the start of the run and not on success.
    auto rerun = operation->RunAsync({});
    EXPECT_EQ(nullptr, operation->Exception()) << "a new run clears the last failure";
    Drive(rerun);
    EXPECT_EQ(OperationStatus::Succeeded, operation->Status());
}

TEST_F(DownloadOperationTest, HooksRunAroundTheDownloadAndTheSinkHearsTheOutcomeLast) {
    auto progress = std::make_shared<RecordingProgress>();
    std::vector<std::string> trace;
    TracingOperation operation("room", progress, _store, &trace);
    auto run = operation.RunAsync({});
    Drive(run);

    ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    EXPECT_EQ((std::vector<std::string>{"start", "start done, downloads 0", "complete, status 2, downloads 0"}), trace)
        << "the download starts only after the start hook ended, and is released before the complete hook";
    EXPECT_EQ((std::vector<std::string>{"started", "completed"}), progress->events);
}

TEST_F(DownloadOperationTest, AFailingStartHookEndsTheRunWithItsErrorAndSkipsTheCompleteHook) {
    auto progress = std::make_shared<RecordingProgress>();
    std::vector<std::string> trace;
    TracingOperation operation("room", progress, _store, &trace);
    operation.throwOnStart = true;
    auto run = operation.RunAsync({});
    Drive(run);

    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(std::vector<std::string>{"start"}, trace) << "no complete hook";
    EXPECT_FALSE(_store->IsCached("room")) << "nothing downloaded";
    EXPECT_EQ(0, _store->ActiveDownloads());
    EXPECT_EQ(OperationStatus::Failed, operation.Status()) << "not left running";
    // The task, the operation and the sink all have to agree on the failure, so code that watches
    // just one of them still learns of it.
    EXPECT_EQ(run.Error(), operation.Exception());
    EXPECT_EQ((std::vector<std::string>{"started", "completed"}), progress->events);
    EXPECT_EQ(OperationStatus::Failed, progress->finalStatus);
    EXPECT_THROW(std::rethrow_exception(run.Error()), Platform::InvalidOperationException);
}

TEST_F(DownloadOperationTest, TheFactoryFormsNameTheirKeys) {
    DownloadOperationsFactory factory(_store);
    struct Case {
        const char* name;
        std::shared_ptr<IOperation> operation;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"key object", factory.CreateDownloadOperation(AssetKey("room"), "a", nullptr), {"room"}},
        {"key text", factory.CreateDownloadOperation(std::string("sofa"), "b", nullptr), {"sofa"}},
        {"key list", factory.CreateDownloadOperation(std::vector<std::string>{"room", "sofa"}, "c", nullptr), {"room", "sofa"}},
        {"asset reference", factory.CreateDownloadOperation(AssetReference{"texture"}, "d", nullptr), {"texture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory returns the interface, which has no Key(), so the concrete type is needed to
        // see which keys were passed on.
        auto download = std::dynamic_pointer_cast<DownloadOperation>(c.operation);
        ASSERT_NE(nullptr, download);
        EXPECT_EQ(c.keys, download->Key().Keys());
    }
    // Adding up the two keys separately would give 150 + 80 = 230, with "texture" counted twice.
    EXPECT_EQ(180, SizeOf(*cases[2].operation)) << "a shared dependency counts once";
    // The operation was created with a null sink, so this also covers a run that reports to
    // nobody.
    auto run = cases[2].operation->RunAsync({});
    Drive(run);
    EXPECT_EQ(OperationStatus::Succeeded, cases[2].operation->Status());
    EXPECT_TRUE(_store->IsCached("sofa") && _store->IsCached("room") && _store->IsCached("texture"));
}

TEST_F(DownloadOperationTest, WithoutAStoreTheProcessCatalogueIsUsed) {
    // The operation below is given no store, so it can find the size 7 only by falling back to
    // AssetStore::Main().
    AssetStore::Main()->Add("intro", 7);
    DownloadOperation operation("intro", "t", nullptr);
    EXPECT_EQ(7, SizeOf(operation));
}

}  // namespace
