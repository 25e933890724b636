#pragma once
// Handles on the asset system's operations.
//
// Every start call of AssetSystem returns a handle holding one reference to its operation; the
// caller gives it back with AssetSystem::Release. The last release destroys the operation: every
// handle on it turns invalid (IsValid false, Result throws), while IsDone, Status and the error
// still read what the operation ended with. Copies of a handle share its one reference. Handles
// are main-thread values.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Type.h"
#include "platform/runtime/Task.h"

namespace Platform::Assets {

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

/// Bytes of a download: all to fetch, fetched so far.
struct DownloadStatus {
    std::int64_t TotalBytes = 0;
    std::int64_t DownloadedBytes = 0;
    bool IsDone = false;
    /// Downloaded over total; 1 once done or with nothing to fetch.
    float Percent() const {
        if (IsDone || TotalBytes <= 0) return IsDone || TotalBytes == 0 ? 1.0f : 0.0f;
        return static_cast<float>(static_cast<double>(DownloadedBytes) / static_cast<double>(TotalBytes));
    }
};

namespace Detail {

/// One operation of the asset system; shared by its handles and by the work that completes it.
class OperationBase : public std::enable_shared_from_this<OperationBase> {
public:
    explicit OperationBase(std::string name) : _name(std::move(name)) {}
    virtual ~OperationBase() = default;
    OperationBase(const OperationBase&) = delete;
    OperationBase& operator=(const OperationBase&) = delete;

    /// What it does, for messages ("Load 'music_map'").
    const std::string& Name() const { return _name; }
    bool IsDone() const { return _done; }
    AsyncOperationStatus Status() const { return _status; }
    std::exception_ptr Exception() const { return _exception; }
    virtual float PercentComplete() const { return _done ? 1.0f : 0.0f; }
    virtual DownloadStatus GetDownloadStatus() const { return {0, 0, _done}; }
    /// Completes (never faults) when the operation is done.
    Task<void> Completion() const { return _completion.GetTask(); }

    std::uint32_t Version() const { return _version; }
    void Acquire() { ++_references; }
    /// Drops a reference; the last destroys the operation (InvalidOperationException when none is left).
    void ReleaseReference();
    /// Drops the start call's reference once done (at once when it is).
    void ReleaseWhenDone();
    /// Does the rest of the work now when it is synchronous work; false when it finishes only on
    /// a later frame (downloads, catalogue requests, scenes).
    virtual bool TryCompleteNow() { return _done; }

protected:
    void Succeed();
    void Fail(std::exception_ptr error);
    /// The last reference is gone: let go of what the operation holds.
    virtual void OnDestroy() {}

private:
    void Finish(AsyncOperationStatus status, std::exception_ptr error);

    std::string _name;
    bool _done = false;
    AsyncOperationStatus _status = AsyncOperationStatus::None;
    std::exception_ptr _exception;
    TaskCompletionSource<void> _completion;
    std::uint32_t _version = 1;
    int _references = 1;
    bool _releaseWhenDone = false;
};

/// An operation with a result (default-constructed until it succeeds).
template <class T>
class Operation : public OperationBase {
public:
    using OperationBase::OperationBase;
    const T& Result() const { return _result; }

protected:
    void Succeed(T result) {
        _result = std::move(result);
        OperationBase::Succeed();
    }
    void OnDestroy() override { _result = T{}; }

private:
    T _result{};
};

/// What every handle shares: the operation and the version it was given out at.
class HandleBase {
public:
    bool IsValid() const { return _operation && _operation->Version() == _version; }
    bool IsDone() const { return _operation && _operation->IsDone(); }
    AsyncOperationStatus Status() const { return _operation ? _operation->Status() : AsyncOperationStatus::None; }
    /// The error of a failed operation, else null.
    std::exception_ptr OperationException() const { return _operation ? _operation->Exception() : nullptr; }
    float PercentComplete() const { return _operation ? _operation->PercentComplete() : 0.0f; }
    DownloadStatus GetDownloadStatus() const { return _operation ? _operation->GetDownloadStatus() : DownloadStatus{}; }
    /// Completes with the operation (at once for a handle without one).
    Platform::Task<void> Task() const { return _operation ? _operation->Completion() : CompletedTask(); }
    /// Blocks until the operation is done. InvalidOperationException for an invalid handle, and
    /// for operations that finish only on a later frame.
    void WaitForCompletion() const;
    /// For messages: the operation's name, or "none".
    std::string DebugName() const { return _operation ? _operation->Name() : "none"; }

    const std::shared_ptr<OperationBase>& InternalOperation() const { return _operation; }
    friend bool operator==(const HandleBase& a, const HandleBase& b) {
        return a._operation == b._operation && a._version == b._version;
    }

protected:
    HandleBase() = default;
    HandleBase(std::shared_ptr<OperationBase> operation, std::uint32_t version)
        : _operation(std::move(operation)), _version(version) {}
    void RequireValid() const;

    std::shared_ptr<OperationBase> _operation;
    std::uint32_t _version = 0;
};

}  // namespace Detail

template <class T = void>
class AsyncOperationHandle;

/// A handle without its result type.
template <>
class AsyncOperationHandle<void> : public Detail::HandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<Detail::OperationBase> operation)
        : HandleBase(operation, operation ? operation->Version() : 0) {}
    AsyncOperationHandle(std::shared_ptr<Detail::OperationBase> operation, std::uint32_t version)
        : HandleBase(std::move(operation), version) {}

    /// The typed handle of the same operation; InvalidCastException when its result is not a T.
    template <class T>
    AsyncOperationHandle<T> Convert() const;
};

/// A handle whose operation ends with a T.
template <class T>
class AsyncOperationHandle : public Detail::HandleBase {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<Detail::Operation<T>> operation)
        : HandleBase(operation, operation ? operation->Version() : 0) {}
    AsyncOperationHandle(std::shared_ptr<Detail::Operation<T>> operation, std::uint32_t version)
        : HandleBase(std::move(operation), version) {}

    /// The result (default for a failed or unfinished operation); InvalidOperationException for
    /// an invalid handle.
    const T& Result() const {
        RequireValid();
        return static_cast<const Detail::Operation<T>&>(*_operation).Result();
    }
    /// Blocks until done (see HandleBase::WaitForCompletion) and gives the result.
    const T& WaitForCompletion() const {
        HandleBase::WaitForCompletion();
        return Result();
    }
    operator AsyncOperationHandle<>() const { return AsyncOperationHandle<>(_operation, _version); }  // NOLINT
};

template <class T>
AsyncOperationHandle<T> AsyncOperationHandle<void>::Convert() const {
    auto typed = std::dynamic_pointer_cast<Detail::Operation<T>>(_operation);
    if (_operation && !typed)
        throw InvalidCastException("The operation '" + _operation->Name() + "' has no result of type '" +
                                   Type::Of<T>().FullName() + "'.");
    return AsyncOperationHandle<T>(std::move(typed), _version);
}

}  // namespace Platform::Assets
