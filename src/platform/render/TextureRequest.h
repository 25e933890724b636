#pragma once
// A texture fetched by address, as the engine's web request for textures: "file://" addresses are
// read on a worker and decoded on the main thread, never within the call that sends the request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Task.h"

namespace Platform {

class Texture2D;

class TextureRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, DataProcessingError };

    /// Made for the address, not sent yet.
    static std::shared_ptr<TextureRequest> GetTexture(std::string url);

    /// Starts it once. A scheme other than "file://" ends as ConnectionError.
    void SendWebRequest();
    /// True once it has ended (success or failure); the earliest on the next turn of the main loop.
    bool IsDone() const { return _state->result != Result::InProgress; }
    Result GetResult() const { return _state->result; }
    /// Why it failed; empty on success.
    const std::string& Error() const { return _state->error; }
    /// The decoded texture after success, else null.
    const std::shared_ptr<Texture2D>& Texture() const { return _state->texture; }
    /// Drops the result; a request still running ends unheard.
    void Dispose();

private:
    explicit TextureRequest(std::string url);
    struct State;
    static void Finish(const std::weak_ptr<State>& weak, const Task<std::vector<std::uint8_t>>& read);

    struct State {
        Result result = Result::InProgress;
        std::string error;
        std::shared_ptr<Texture2D> texture;
    };
    std::string _url;
    std::shared_ptr<State> _state = std::make_shared<State>();
    bool _sent = false;
};

}  // namespace Platform
