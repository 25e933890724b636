#pragma once
// Fixture for the asset service: the asset system over content of the test's own and the local
// server (see AssetSystemTestSupport), a progress sink that journals every write, a recording
// logger, and a host that runs the service's module.
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "assets/AddressableServiceConfig.h"
#include "assets/CommonAddressableService.h"
#include "assets/IOperationProgress.h"
#include "framework/RecordingLogger.h"
#include "platform/assets/AssetSystemTestSupport.h"

namespace AssetsTests {

/// Keeps its values and journals each write as "<Field>=<value>" (Exception as its message or
/// "none"), with the unscaled time of the frame it happened in.
class RecordingProgress : public Wendax::Assets::IOperationProgress {
public:
    Wendax::Assets::OperationStage Stage() const override { return _stage; }
    void SetStage(Wendax::Assets::OperationStage stage) override;
    Wendax::Assets::OperationStatus Status() const override { return _status; }
    void SetStatus(Wendax::Assets::OperationStatus status) override;
    std::exception_ptr Exception() const override { return _exception; }
    void SetException(std::exception_ptr exception) override;
    float Progress() const override { return _progress; }
    void SetProgress(float progress) override;
    std::int64_t TotalSize() const override { return _totalSize; }
    void SetTotalSize(std::int64_t size) override;
    std::int64_t DownloadedSize() const override { return _downloadedSize; }
    void SetDownloadedSize(std::int64_t size) override;

    struct Write {
        std::string text;
        double time;
    };
    std::vector<Write> writes;
    /// The texts of the writes, and forgets them.
    std::vector<std::string> Take();
    /// Whether a write with that text happened.
    bool Wrote(const std::string& text) const;
    std::string ErrorMessage() const;

private:
    void Note(std::string text);

    Wendax::Assets::OperationStage _stage = Wendax::Assets::OperationStage::None;
    Wendax::Assets::OperationStatus _status = Wendax::Assets::OperationStatus::None;
    std::exception_ptr _exception;
    float _progress = 0;
    std::int64_t _totalSize = 0;
    std::int64_t _downloadedSize = 0;
};

/// The message of an error, "no error" for none.
std::string MessageOf(const std::exception_ptr& error);
/// The message of what the action throws, "no error" when it throws nothing.
std::string ErrorOf(const std::function<void()>& action);

class AssetServiceTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A host with the service's module (configured by `configure`) and what `arrange` adds, run
    /// to its end; the standard content is built first unless `Build` was called.
    void StartService(const std::function<void(Wendax::Assets::AddressableServiceConfig&)>& configure = {},
                      bool developmentBuild = false,
                      const std::function<void(Vornis::IAppHostBuilder&)>& arrange = {});
    Wendax::Assets::CommonAddressableService& Service() const;
    /// Frames (with the transfers and workers in flight ended) until the task is done.
    template <class T>
    void Await(const Platform::Task<T>& task) {
        PumpUntil([&] { return task.IsCompleted(); });
    }
    /// The task's error, after awaiting it.
    template <class T>
    std::string FailureOf(const Platform::Task<T>& task) {
        Await(task);
        return MessageOf(task.Error());
    }
    /// Downloads through the asset system (no service involved).
    void Preload(const std::string& key);

    /// The content folder is an empty one of the test's own (no registry, no bundle library).
    std::string _contentFolder;
    std::string _previousContentPath;
    std::shared_ptr<TestSupport::RecordingLogger> _logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Vornis::IAppHost> _host;
};

}  // namespace AssetsTests
