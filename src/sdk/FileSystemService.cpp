/*
 * Keeps one file in the persistent data folder, sending writes to the shared save worker and
 * reading directly on the calling thread. Each save hands over a copy of the bytes and returns
 * without waiting for the disk, so a failed write shows up later, through the worker's error
 * handler. The constructor, ReadFile and IsFileExist first wait for the worker to finish with this
 * path, which lets a read see a save made just before it.
 */
#include "sdk/FileSystemService.h"

#include <vector>

#include "app/storage/SaveWorker.h"
#include "platform/core/Application.h"
#include "platform/storage/FileSystem.h"
#include "sdk/ZTThreadService.h"
#include "sdk/ZTUtils.h"
#include "sdk/ZentrikDebug.h"

namespace ZentrikSdk {

// A partial file an earlier run left behind goes (failing that, the next write replaces it).
FileSystemService::FileSystemService(const std::string& fileName)
    : _filePath(Platform::Application::PersistentDataPath() + "/" + fileName) {
    try {
        // A write still queued for this path may be using the partial file, so the wait has to
        // come before the delete.
        Vornis::Storage::SaveWorker::Instance().WaitFor(_filePath);
        Platform::FileSystem::DeleteFile(Platform::FileSystem::PartialPath(_filePath));
    } catch (const std::exception&) {
    }
}

void FileSystemService::SaveFile(const std::string& text) {
    SaveFile(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The save worker writes the file; a crash or a full disk mid-write leaves the previous file whole.
void FileSystemService::SaveFile(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(_lockObject);
    // The job captures its own path and a copy of the bytes: it may run after the caller's buffer,
    // or this object, is gone.
    Vornis::Storage::SaveWorker::Instance().Submit(
        _filePath,
        [path = _filePath, copy = std::vector<std::uint8_t>(bytes.begin(), bytes.end())] {
            Platform::FileSystem::WriteAllBytesAtomic(path, copy);
        },
        [](std::exception_ptr error) { ZTThreadService::Instance().Report("[FileSystemService] SaveFile message: ", error); });
}

void FileSystemService::SaveJson(const std::string& json) {
    // Writing an empty text would replace the previous good file, so it is only reported.
    if (json.empty()) {
        ZTThreadService::Instance().ReportText("[FileSystemService]: File: " + _filePath +
                                               " Exception: data is empty.");
        return;
    }
    SaveFile(json);
}

void FileSystemService::SaveDataFailed(const std::string& message) {
    auto text = "[FileSystemService]: SaveData File: " + _filePath + " Exception: " + message;
    ZentrikDebug::LogError(text);
    ZTThreadService::Instance().ReportText(text);
}

std::optional<std::string> FileSystemService::ReadFile() {
    // Holding the lock over both the wait and the read keeps a SaveFile on this instance from
    // queuing a write between them.
    std::lock_guard lock(_lockObject);
    Vornis::Storage::SaveWorker::Instance().WaitFor(_filePath);
    auto text = ZTUtils::ReadAllText(_filePath);
    if (!text) {
        std::string message = "Could not find file '" + _filePath + "'.";
        ZentrikDebug::LogError("FileSystemService: " + _filePath + ": " + message);
        ZTThreadService::Instance().ReportText("[FileSystemService]: ReadFile from " + _filePath + " ; " + message);
    }
    return text;
}

bool FileSystemService::IsFileExist() const {
    Vornis::Storage::SaveWorker::Instance().WaitFor(_filePath);
    return Platform::FileSystem::FileExists(_filePath);
}

}  // namespace ZentrikSdk
