#include "mail/GalvoraBaseMailProvider.h"

#include <exception>
#include <utility>

#include "app/EngineCancellationTokenSource.h"
#include "backend/client/StorageUserDataProvider.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"

namespace Wendax::Mail {
namespace {

using Loggers::LogLevel;

constexpr auto ShortestPeriod = Platform::TimeSpan::FromMinutes(3);

float Now() { return static_cast<float>(Platform::Clock::RealtimeSinceStartup()); }

}  // namespace

GalvoraBaseMailProvider::GalvoraBaseMailProvider(const GalvoraMailProviderConfig& config)
    : _versions(config.Versions()),
      _lettersFactory(config.LettersFactory),
      _userDataProvider(config.UserDataProvider),
      _autoSync(config.AutoSync),
      _autoSyncPeriod(config.AutoSyncPeriod) {
    if (_versions.empty()) _versions = {1};
}

GalvoraBaseMailProvider::~GalvoraBaseMailProvider() = default;

void GalvoraBaseMailProvider::Log(LogLevel level, const std::string& message) const {
    if (_logger) _logger->Log(level, message);
}

Platform::Task<void> GalvoraBaseMailProvider::ConfigureAsync(IMailServiceData& serviceData, Platform::CancellationToken) {
    _logger = serviceData.Logger();
    if (_autoSyncPeriod && *_autoSyncPeriod < ShortestPeriod) {
        Log(LogLevel::Warning, Id() + ": AutoSyncPeriod cannot be less than 3 minutes.");
        _autoSyncPeriod = ShortestPeriod;
    }
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseMailProvider::RunAsync(Platform::CancellationToken) {
    _cycle = RunSyncLettersCycleAsync();
    return Platform::CompletedTask();
}

Platform::Task<void> GalvoraBaseMailProvider::RunSyncLettersCycleAsync() {
    auto token = Vornis::Threading::EngineCancellationTokenSource::GlobalToken();
    while (!token.IsCancellationRequested()) {
        if (_nextSyncTimestamp && *_nextSyncTimestamp <= Now()) {
            std::exception_ptr error;
            try {
                auto sync = SyncLettersAsync(token);
                co_await sync;
            } catch (...) {
                error = std::current_exception();
            }
            if (error) {
                if (token.IsCancellationRequested()) co_return;
                _nextSyncTimestamp = GetNextSyncTimestamp();
                Log(LogLevel::Error, "Failed to sync letters.\n" + Platform::FullText(error));
            }
            continue;
        }
        bool cancelled = false;
        try {
            auto wait = Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(100), token);
            co_await wait;
        } catch (const Platform::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) co_return;
    }
}

std::optional<float> GalvoraBaseMailProvider::GetNextSyncTimestamp() const {
    if (!_autoSync || !_autoSyncPeriod) return std::nullopt;
    return Now() + static_cast<float>(_autoSyncPeriod->TotalSeconds());
}

void GalvoraBaseMailProvider::SyncLetters() { _nextSyncTimestamp = 0.0f; }

void GalvoraBaseMailProvider::SyncLetters(float delay) { _nextSyncTimestamp = delay > 0 ? Now() + delay : 0.0f; }

Platform::Task<SyncLettersResultPtr> GalvoraBaseMailProvider::SyncLettersAsync(Platform::CancellationToken token) {
    if (!_syncLetterTask.Valid() || _syncLetterTask.IsCompleted()) _syncLetterTask = SyncLettersInternalAsync(token);
    return _syncLetterTask.Share();
}

Platform::Task<SyncLettersResultPtr> GalvoraBaseMailProvider::SyncLettersInternalAsync(Platform::CancellationToken token) {
    LockState();
    SyncLettersResultPtr result;
    std::exception_ptr error;
    try {
        _syncLettersStarted.Raise(*this);
        auto fetch = DoSyncLettersAsync(token);
        result = co_await fetch;
    } catch (...) {
        error = std::current_exception();
    }
    UnlockState();
    _nextSyncTimestamp = GetNextSyncTimestamp();
    if (!result) {
        if (_letters)
            result = std::make_shared<const SyncLettersResult>(*_letters, LetterSyncStatus::Unchanged);
        else
            result = SyncLettersResult::Empty();
    }
    _syncLettersCompleted.Raise(*this, result);
    if (error) std::rethrow_exception(error);
    co_return result;
}

void GalvoraBaseMailProvider::LockState() {
    std::int32_t free = 0;
    if (!_sync.compare_exchange_strong(free, 1, std::memory_order_acq_rel))
        throw Platform::InvalidOperationException("Sync in progress");
}

void GalvoraBaseMailProvider::UnlockState() { _sync.store(0, std::memory_order_release); }

LetterPtr GalvoraBaseMailProvider::CreateLetter(const GalvoraLetterModel& model) const {
    if (_lettersFactory) return _lettersFactory(model);
    return std::make_shared<GalvoraLetter<>>(model);
}

LetterPtr GalvoraBaseMailProvider::CreateLetterSafely(const GalvoraLetterModel& model) const {
    if (!_lettersFactory) return std::make_shared<GalvoraLetter<>>(model);
    try {
        return _lettersFactory(model);
    } catch (...) {
        Log(LogLevel::Error, "Failed to create letter (Id = " + model.Id() + ", Title = '" + model.Title().value_or("") +
                                 "')\n" + Platform::FullText(std::current_exception()));
    }
    return nullptr;
}

std::shared_ptr<LettersCollection<ILetter<>>> GalvoraBaseMailProvider::CreateLetters(
    const std::vector<GalvoraLetterModel>& models) const {
    auto letters = std::make_shared<LettersCollection<ILetter<>>>();
    for (const auto& model : models) {
        if (!model.Validate(_logger.get())) continue;
        if (auto letter = CreateLetterSafely(model)) letters->Add(std::move(letter));
    }
    return letters;
}

void GalvoraBaseMailProvider::ResetLocalState(IMailServiceData&) {
    if (_letters) _letters->Clear();
}

Platform::Task<void> GalvoraBaseMailProvider::ResetRemoteStateAsync(Platform::CancellationToken) {
    return Platform::CompletedTask();
}

Platform::Task<bool> GalvoraBaseMailProvider::TryWriteUserDataAsync(Platform::CancellationToken token) {
    if (!_userDataProvider) {
        Log(LogLevel::Warning, Id() + ": There is no user data provider.");
        co_return false;
    }
    std::exception_ptr error;
    try {
        auto write = _userDataProvider->WriteAsync(Id(), token);
        co_await write;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return true;
    if (_logger) Loggers::LoggerExtensions::LogException(*_logger, Id() + ": Failed to write user data.", error);
    co_return false;
}

Platform::Task<void> GalvoraBaseMailProvider::WriteUserDataAsync(Platform::CancellationToken token) {
    if (!_userDataProvider) return Platform::CompletedTask();
    return _userDataProvider->WriteAsync(Id(), std::move(token));
}

Platform::Task<void> GalvoraBaseMailProvider::DeleteUserDataAsync(Platform::CancellationToken token) {
    if (!_userDataProvider) return Platform::CompletedTask();
    return _userDataProvider->DeleteAsync(Id(), std::move(token));
}

}  // namespace Wendax::Mail
