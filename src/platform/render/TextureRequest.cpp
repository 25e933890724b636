#include "platform/render/TextureRequest.h"

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/storage/FileSystem.h"

namespace Platform {

namespace {
constexpr std::string_view FileScheme = "file://";
}

// The constructor is private, which rules out std::make_shared here.
std::shared_ptr<TextureRequest> TextureRequest::GetTexture(std::string url) {
    return std::shared_ptr<TextureRequest>(new TextureRequest(std::move(url)));
}

TextureRequest::TextureRequest(std::string url) : _url(std::move(url)) {}

void TextureRequest::SendWebRequest() {
    if (_sent) return;
    _sent = true;
    std::weak_ptr<State> weak = _state;
    if (!_url.starts_with(FileScheme)) {
        // Even this immediate failure is posted, so IsDone does not turn true inside the send
        // call.
        Dispatcher::Post([weak] {
            if (auto state = weak.lock()) state->error = "Unsupported protocol", state->result = Result::ConnectionError;
        });
        return;
    }
    auto read = RunOnWorker([path = _url.substr(FileScheme.size())] { return FileSystem::ReadAllBytes(path); });
    // Posted, so the result lands on a later turn even when the read is done at once.
    auto done = std::make_shared<Task<std::vector<std::uint8_t>>>(read.Share());
    read.OnCompleted([weak, done] { Dispatcher::Post([weak, done] { Finish(weak, *done); }); });
}

void TextureRequest::Finish(const std::weak_ptr<State>& weak, const Task<std::vector<std::uint8_t>>& read) {
    {
        auto state = weak.lock();
        if (!state) return;
        if (!read.IsCompletedSuccessfully()) {
            try {
                std::rethrow_exception(read.Error());
            } catch (const std::exception& error) {
                state->error = error.what();
            } catch (...) {
                state->error = "Cannot read the file";
            }
            state->result = Result::ConnectionError;
            return;
        }
        // The 2 x 2 size is temporary; LoadImage replaces it with the picture's own.
        auto texture = std::make_shared<Texture2D>(2, 2);
        if (!texture->LoadImage(read.Result())) {
            state->error = "The file is no image";
            state->result = Result::DataProcessingError;
            return;
        }
        state->texture = std::move(texture);
        state->result = Result::Success;
    }
}

// Replacing State expires the weak pointers of a running request, so its Finish returns without
// reporting.
void TextureRequest::Dispose() { _state = std::make_shared<State>(State{Result::ConnectionError, "Disposed", nullptr}); }

}  // namespace Platform
