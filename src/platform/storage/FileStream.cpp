#include "platform/storage/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/storage/FileSystem.h"

namespace Platform {

FileStream::FileStream(std::string path, Mode mode, bool durable, FilePermissions permissions)
    : _path(std::move(path)), _mode(mode), _durable(durable) {
    const bool ownerOnly = mode == Mode::Create && permissions == FilePermissions::OwnerOnly;
    // Reading opens without blocking, so a pipe or device under a file's name cannot hang the
    // caller before it is refused below.
    int flags = mode == Mode::Open ? O_RDONLY | O_NONBLOCK : O_WRONLY | O_CREAT | O_TRUNC;
    if (mode == Mode::Create)
        if (int fault = FileSystem::WriteFaultFor(FileSystem::WriteStep::CreateFile, _path)) FileSystem::ThrowError("create", _path, fault);
    do {
        _fd = ::open(_path.c_str(), flags | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    } while (_fd < 0 && errno == EINTR);
    if (_fd < 0) FileSystem::ThrowError(mode == Mode::Open ? "open" : "create", _path, errno);
    if (mode == Mode::Open) RefuseAllButFiles();
    // A new file already is 0600 unless the umask took more; an existing one keeps its old mode
    // through O_TRUNC. Either way the mode is exact before anything is written.
    if (ownerOnly && ::fchmod(_fd, 0600) != 0) {
        int error = errno;
        ::close(std::exchange(_fd, -1));
        FileSystem::ThrowError("restrict to its owner", _path, error);
    }
}

void FileStream::RefuseAllButFiles() {
    struct stat info {};
    int error = ::fstat(_fd, &info) != 0 ? errno : 0;
    if (error == 0 && S_ISREG(info.st_mode)) {
        ::fcntl(_fd, F_SETFL, ::fcntl(_fd, F_GETFL) & ~O_NONBLOCK);
        return;
    }
    ::close(std::exchange(_fd, -1));
    if (error != 0) FileSystem::ThrowError("open", _path, error);
    throw IOException("Cannot open '" + _path + "': " + (S_ISDIR(info.st_mode) ? "it is a folder." : "it is not a file."));
}

FileStream::~FileStream() {
    if (_fd >= 0) ::close(_fd);
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfClosed("FileStream");
    if (!CanRead()) ThrowNotReadable();
    for (;;) {
        ssize_t read = ::read(_fd, buffer.data(), buffer.size());
        if (read >= 0) return static_cast<std::size_t>(read);
        if (errno != EINTR) FileSystem::ThrowError("read", _path, errno);
    }
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    ThrowIfClosed("FileStream");
    if (!CanWrite()) ThrowNotWritable();
    if (!bytes.empty())
        if (int fault = FileSystem::WriteFaultFor(FileSystem::WriteStep::Write, _path)) FileSystem::ThrowError("write", _path, fault);
    while (!bytes.empty()) {
        ssize_t written = ::write(_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            FileSystem::ThrowError("write", _path, errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void FileStream::Close() {
    if (_closed) return;
    _closed = true;
    int fd = std::exchange(_fd, -1);
    int error = 0;
    // The bytes and the length that finds them; the file's times need no waiting for.
    if (_durable && ::fdatasync(fd) != 0) error = errno;
    // close() reports delayed write errors (full disk on network storage); it is not retried
    // on EINTR because the descriptor is gone either way.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) FileSystem::ThrowError("write", _path, error);
    if (_durable) FileSystem::Report(FileSystem::Step::SyncFile, _path);
}

}  // namespace Platform
