#pragma once
// A one-at-a-time runner of loading routines on the application host's persistent object.
// Nothing in the game makes a queue yet: the preview views load on their own.
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace Game {

/// A loading routine: stepped once a frame until it returns false.
using ContentLoaderRoutine = std::function<bool()>;

/// One queued load. Main thread.
class ContentLoaderOperation {
public:
    explicit ContentLoaderOperation(std::function<ContentLoaderRoutine()> action) : Action(std::move(action)) {}
    ~ContentLoaderOperation();
    ContentLoaderOperation(const ContentLoaderOperation&) = delete;
    ContentLoaderOperation& operator=(const ContentLoaderOperation&) = delete;

    /// Runs the action's routine on the host object; complete when it ends, is stopped or throws
    /// (the exception passes on). Without a host it is complete at once.
    void Start();
    /// Complete, its routine stopped.
    void Stop();
    bool IsComplete() const { return _isComplete; }

    std::function<ContentLoaderRoutine()> Action;

private:
    std::optional<int> _routine;
    bool _isComplete = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// First in, first out; at most one operation runs at a time. Main thread.
class ContentLoaderQueue {
public:
    /// Starts the runner on the host object.
    ContentLoaderQueue();
    ~ContentLoaderQueue() { Dispose(); }
    ContentLoaderQueue(const ContentLoaderQueue&) = delete;
    ContentLoaderQueue& operator=(const ContentLoaderQueue&) = delete;

    std::shared_ptr<ContentLoaderOperation> Enqueue(std::function<ContentLoaderRoutine()> action);
    /// Takes it off the list; stops it when it is the running one.
    void Dequeue(const std::shared_ptr<ContentLoaderOperation>& operation);
    /// Stops the runner and the running operation and empties the list.
    void Dispose();

    std::size_t Count() const { return _operations.size(); }
    const std::shared_ptr<ContentLoaderOperation>& Current() const { return _currentOperation; }

private:
    bool Step();

    std::deque<std::shared_ptr<ContentLoaderOperation>> _operations;
    std::shared_ptr<ContentLoaderOperation> _currentOperation;
    std::optional<int> _routine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
