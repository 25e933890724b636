/*
 * Ends operations and counts the references their handles hold. Finish records the outcome once
 * and then signals completion, while the last ReleaseReference bumps the version, which
 * invalidates the handles given out at the old one. HandleBase checks that version before it
 * waits, and it waits only by asking the operation to do its work at once.
 */
#include "platform/assets/AsyncOperationHandle.h"

namespace Platform::Assets::Detail {

void OperationBase::ReleaseReference() {
    if (_references <= 0) throw InvalidOperationException("The operation '" + _name + "' was already released.");
    if (--_references > 0) return;
    // Handles compare versions, so they are already invalid when OnDestroy drops the result.
    ++_version;
    OnDestroy();
}

void OperationBase::ReleaseWhenDone() {
    if (!_done) {
        _releaseWhenDone = true;
    } else if (_references > 0) {
        // Whoever awaited the completion may have released it already.
        ReleaseReference();
    }
}

void OperationBase::Succeed() { Finish(AsyncOperationStatus::Succeeded, nullptr); }

void OperationBase::Fail(std::exception_ptr error) { Finish(AsyncOperationStatus::Failed, std::move(error)); }

void OperationBase::Finish(AsyncOperationStatus status, std::exception_ptr error) {
    // The first outcome stands; a later one is ignored.
    if (_done) return;
    _done = true;
    _status = status;
    _exception = std::move(error);
    // Kept alive: a continuation may drop the last handle on it.
    auto self = shared_from_this();
    _completion.TrySetResult();
    if (_releaseWhenDone) ReleaseWhenDone();
}

void HandleBase::RequireValid() const {
    if (!IsValid()) throw InvalidOperationException("The handle of '" + DebugName() + "' is not valid.");
}

void HandleBase::WaitForCompletion() const {
    RequireValid();
    if (_operation->IsDone()) return;
    if (!_operation->TryCompleteNow())
        throw InvalidOperationException("The operation '" + _operation->Name() +
                                        "' finishes on a later frame and cannot be waited for.");
}

}  // namespace Platform::Assets::Detail
