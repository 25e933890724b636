/*
 * Runs queued loading routines one after another on the application host's scene object. The
 * queue's own routine checks the current operation each frame and starts the next once it is
 * complete. Each operation steps its work in a separate host routine and reports the end through
 * its completion flag, so Enqueue only stores work for a later step.
 */
#include "catalogue/ContentLoaderQueue.h"

#include <algorithm>
#include <exception>

#include "app/AppHost.h"
#include "app/IAppHost.h"

namespace Game {

namespace {

Vornis::IAppHostSceneObject* HostObject() {
    auto* host = Vornis::AppHost::Instance();
    return host ? &host->SceneObject() : nullptr;
}

}  // namespace

ContentLoaderOperation::~ContentLoaderOperation() {
    *_alive = false;
    Stop();
}

void ContentLoaderOperation::Start() {
    _isComplete = false;
    auto* host = HostObject();
    // The action is a factory, called anew at each Start; an empty action or an empty routine
    // completes the operation at once.
    auto routine = Action ? Action() : ContentLoaderRoutine();
    if (!host || !routine) {
        _isComplete = true;
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _routine = host->StartRoutine([this, alive, routine = std::move(routine)] {
        if (alive.expired()) return false;
        try {
            if (routine()) return true;
        } catch (...) {
            // Marked complete before the exception passes on, so the queue can still move to the
            // next operation.
            _isComplete = true;
            _routine.reset();
            throw;
        }
        _isComplete = true;
        _routine.reset();
        return false;
    });
}

void ContentLoaderOperation::Stop() {
    // An operation that is not running is left unchanged, so stopping one that never started does
    // not mark it complete.
    if (!_routine) return;
    _isComplete = true;
    if (auto* host = HostObject()) host->StopRoutine(*_routine);
    _routine.reset();
}

ContentLoaderQueue::ContentLoaderQueue() {
    if (auto* host = HostObject()) {
        std::weak_ptr<bool> alive = _alive;
        _routine = host->StartRoutine([this, alive] { return !alive.expired() && Step(); });
    }
}

bool ContentLoaderQueue::Step() {
    if (_currentOperation) {
        if (!_currentOperation->IsComplete()) return true;
        _currentOperation.reset();
    }
    // Operations that complete as they start give way to the next one in the same frame.
    while (!_operations.empty()) {
        _currentOperation = _operations.front();
        _operations.pop_front();
        _currentOperation->Start();
        if (!_currentOperation->IsComplete()) return true;
        _currentOperation.reset();
    }
    // The runner goes on with an empty list, ready for a later Enqueue.
    return true;
}

std::shared_ptr<ContentLoaderOperation> ContentLoaderQueue::Enqueue(std::function<ContentLoaderRoutine()> action) {
    auto operation = std::make_shared<ContentLoaderOperation>(std::move(action));
    _operations.push_back(operation);
    return operation;
}

void ContentLoaderQueue::Dequeue(const std::shared_ptr<ContentLoaderOperation>& operation) {
    std::erase(_operations, operation);
    // It stays the current operation until the next Step sees it complete and drops it.
    if (operation && operation == _currentOperation) operation->Stop();
}

void ContentLoaderQueue::Dispose() {
    if (_routine) {
        if (auto* host = HostObject()) host->StopRoutine(*_routine);
        _routine.reset();
    }
    if (_currentOperation) _currentOperation->Stop();
    _currentOperation.reset();
    _operations.clear();
}

}  // namespace Game
