#pragma once
// Records the file layer's syncs and renames while it lives. Header only, for test programs that
// link the platform's storage.
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/storage/FileSystem.h"

namespace StorageTests {

/// Steps read "sync a.json", "rename to a.json" or "sync folder", with paths inside `folder`
/// relative to it; "sync folder" is the folder itself.
class FileStepRecorder {
public:
    explicit FileStepRecorder(std::string folder) : _folder(std::move(folder)) {
        Platform::FileSystem::SetObserver([this](Platform::FileSystem::Step step, const std::string& path) {
            std::string text = Describe(step, path);
            std::lock_guard lock(_mutex);
            _steps.push_back(std::move(text));
            _threads.push_back(std::this_thread::get_id());
        });
    }
    ~FileStepRecorder() { Platform::FileSystem::SetObserver(nullptr); }
    FileStepRecorder(const FileStepRecorder&) = delete;
    FileStepRecorder& operator=(const FileStepRecorder&) = delete;

    /// The steps so far, and forgets them.
    std::vector<std::string> Take() {
        std::lock_guard lock(_mutex);
        return std::exchange(_steps, {});
    }
    /// The thread of each step so far, and forgets them.
    std::vector<std::thread::id> TakeThreads() {
        std::lock_guard lock(_mutex);
        return std::exchange(_threads, {});
    }

private:
    std::string Describe(Platform::FileSystem::Step step, const std::string& path) const {
        using Step = Platform::FileSystem::Step;
        std::string name = path.rfind(_folder + "/", 0) == 0 ? path.substr(_folder.size() + 1) : path;
        switch (step) {
            case Step::SyncFile: return "sync " + name;
            case Step::Rename: return "rename to " + name;
            case Step::SyncFolder: return path == _folder ? "sync folder" : "sync folder " + name;
        }
        return {};
    }

    std::string _folder;
    std::mutex _mutex;
    std::vector<std::string> _steps;
    std::vector<std::thread::id> _threads;
};

}  // namespace StorageTests
