#pragma once
// The support service's requests and the server's answers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/storage/Stream.h"

namespace Wendax::Support {
class SupportService;
}

namespace Wendax::Support::Requests {

/// The server's answer to a feedback: the id it stored it under.
struct SendFeedbackResponse {
    std::string Id;
    std::int32_t Timestamp = 0;
};

struct ApplicationModel {
    std::string Id;
    std::string Version;
    std::string EngineVersion;
};
struct DeviceModel {
    std::string Platform;
    std::string Model;
    std::string OSFamily;
    std::string OS;
};
struct UserIdentifiersModel {
    std::string Idfa;
    std::string BackendUserId;
};

/// A stored feedback as the server answers it ("Id", "Timestamp", "app", "device", "uids",
/// "Message", "GameSaveFileUri"; names matched regardless of case).
struct GetFeedbackResponse {
    std::string Id;
    std::int32_t Timestamp = 0;
    ApplicationModel Application;
    DeviceModel Device;
    UserIdentifiersModel UserIdentifiers;
    std::string Message;
    std::string GameSaveFileUri;
};

/// Reads the answers from JSON text; SerializationException for text that is not a JSON object.
SendFeedbackResponse ReadSendFeedbackResponse(const std::string& text);
GetFeedbackResponse ReadGetFeedbackResponse(const std::string& text);

/// One feedback to send; made only by SupportService::SendFeedbackRequest. Setters chain. After
/// a send it holds no stream: a save path is copied and attached again by a second send, a
/// caller's stream is not sent again.
class SendFeedbackRequest : public std::enable_shared_from_this<SendFeedbackRequest> {
public:
    /// The part names of the form, in the order they are sent.
    static constexpr const char* Boundary = "NyVR810";
    static constexpr const char* GameSaveFilePart = "GameSaveFile";
    static constexpr const char* GameSaveFileName = "gamesave.json";
    static constexpr const char* CopyPrefix = "support-service.";

    ~SendFeedbackRequest();
    SendFeedbackRequest(const SendFeedbackRequest&) = delete;
    SendFeedbackRequest& operator=(const SendFeedbackRequest&) = delete;

    SendFeedbackRequest& SetId(std::string id);
    SendFeedbackRequest& SetIdfa(std::string idfa);
    SendFeedbackRequest& SetBackendUserId(std::string userId);
    SendFeedbackRequest& SetMessage(std::string message);
    SendFeedbackRequest& SetGameSavePath(std::string path);
    /// Attaches `stream` instead of a file (the save path is cleared); with `autoclose` the
    /// request closes it when the send ends.
    SendFeedbackRequest& SetGameSaveStream(std::shared_ptr<::Platform::Stream> stream, bool autoclose);
    SendFeedbackRequest& SetShowUploadIcon(bool showIcon);

    /// Sends the feedback. The task fails with HttpRequestException for a status outside 200-299
    /// or no answer, SerializationException for an answer that is not JSON.
    ::Platform::Task<SendFeedbackResponse> SendAsync(::Platform::CancellationToken token = {});
    /// The same; any error is logged ("Failed to send feedback due to exception\n" and its text)
    /// and gives none.
    ::Platform::Task<std::optional<SendFeedbackResponse>> TrySendAsync(::Platform::CancellationToken token = {});
    /// Drops the service and closes the attachment as the end of a send does.
    void Dispose();

    const std::string& Message() const { return _message; }
    bool ShowUploadIcon() const { return _showUploadIcon; }

private:
    friend class Wendax::Support::SupportService;
    explicit SendFeedbackRequest(SupportService& service);

    /// The save to attach: the caller's stream, else an open copy of the save file, else none.
    std::shared_ptr<::Platform::Stream> GetGameSaveStream();
    void CloseGameSaveStreamIfAllowed();

    SupportService* _service;
    std::string _id;
    std::string _idfa;
    std::string _backendUserId;
    std::string _message;
    std::string _gameSaveCopyPath;
    std::string _gameSavePath;
    std::shared_ptr<::Platform::Stream> _gameSaveStream;
    bool _gameSaveStreamAutoclose = false;
    bool _showUploadIcon = true;
};

/// The query of one stored feedback; made only by SupportService::GetFeedbackRequest.
class GetFeedbackRequest {
public:
    ::Platform::Task<GetFeedbackResponse> SendAsync(::Platform::CancellationToken token = {});

private:
    friend class Wendax::Support::SupportService;
    GetFeedbackRequest(SupportService& service, std::string id) : _service(&service), _id(std::move(id)) {}

    SupportService* _service;
    std::string _id;
};

}  // namespace Wendax::Support::Requests
