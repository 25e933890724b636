/*
 * Builds the feedback form, sends it through the service's HTTP client and turns JSON answers into
 * plain structures. A send collects the text fields, attaches a save if there is one, shows the
 * icon, waits for the answer and then cleans up on success and failure alike. The attachment
 * members are shared by the setters, the send, Dispose and the destructor, and
 * CloseGameSaveStreamIfAllowed is the one place that releases them. Requests keep a plain pointer
 * to the service, which must outlive their use of it.
 */
#include "devconsole/support/SupportRequests.h"

#include <filesystem>

#include "devconsole/support/SupportService.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/SecureRandom.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/MultipartFormBody.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/FileSystem.h"

namespace Wendax::Support::Requests {
namespace {

using ::Platform::JsonValue;

/// The member of that name regardless of case, or null.
const JsonValue* Member(const JsonValue& object, std::string_view name) {
    // A value that is not an object simply has no members, so callers treat it like a missing
    // name.
    if (!object.is_object()) return nullptr;
    // If two keys differ only in case, such as "Id" and "id", the first one met in the iteration
    // wins.
    for (const auto& [key, value] : object.items())
        if (::Platform::AsciiText::EqualsIgnoreCase(key, name)) return &value;
    return nullptr;
}

// A missing member and an explicit null both give an empty string; a value of another type is an
// error and is not converted, so 5 does not become "5".
std::string Text(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    if (!value || value->is_null()) return {};
    if (!value->is_string()) throw ::Platform::SerializationException("\"" + std::string(name) + "\" is not a string.");
    return value->get<std::string>();
}

// Follows the rule of Text with 0 as the default. A fractional number such as 1.5 or a quoted "15"
// throws.
std::int32_t Integer(const JsonValue& object, std::string_view name) {
    const auto* value = Member(object, name);
    if (!value || value->is_null()) return 0;
    if (!value->is_number_integer()) throw ::Platform::SerializationException("\"" + std::string(name) + "\" is not an integer.");
    return value->get<std::int32_t>();
}

// Valid JSON such as an array or a bare number is refused here. Otherwise Member would find
// nothing in it and the answer would pass as one with all fields at their defaults.
JsonValue Object(const std::string& text) {
    auto value = ::Platform::JsonText::Parse(text);
    if (!value.is_object()) throw ::Platform::SerializationException("The answer is not a JSON object.");
    return value;
}

// The result refers into `object` or to the shared empty object, so it must not be used after
// `object` is gone. Being static, the fallback stays valid after the return.
const JsonValue& Nested(const JsonValue& object, std::string_view name) {
    static const JsonValue empty = JsonValue::object();
    const auto* value = Member(object, name);
    return value && value->is_object() ? *value : empty;
}

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

SendFeedbackResponse ReadSendFeedbackResponse(const std::string& text) {
    const auto json = Object(text);
    return {Text(json, "Id"), Integer(json, "Timestamp")};
}

GetFeedbackResponse ReadGetFeedbackResponse(const std::string& text) {
    const auto json = Object(text);
    GetFeedbackResponse response;
    response.Id = Text(json, "Id");
    response.Timestamp = Integer(json, "Timestamp");
    // A group that is absent or not an object reads as empty strings, so an answer with only an
    // "Id" is still accepted.
    const auto& app = Nested(json, "app");
    response.Application = {Text(app, "Id"), Text(app, "Version"), Text(app, "EngineVersion")};
    const auto& device = Nested(json, "device");
    response.Device = {Text(device, "Platform"), Text(device, "Model"), Text(device, "OSFamily"), Text(device, "OS")};
    const auto& uids = Nested(json, "uids");
    response.UserIdentifiers = {Text(uids, "Idfa"), Text(uids, "BackendUserId")};
    response.Message = Text(json, "Message");
    response.GameSaveFileUri = Text(json, "GameSaveFileUri");
    return response;
}

SendFeedbackRequest::SendFeedbackRequest(SupportService& service) : _service(&service) {}

// Covers a request that was never sent: an autoclose stream is still closed. The callee catches
// and logs standard exceptions from closing and deleting, which matters because one leaving a
// destructor ends the program.
SendFeedbackRequest::~SendFeedbackRequest() { CloseGameSaveStreamIfAllowed(); }

SendFeedbackRequest& SendFeedbackRequest::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetIdfa(std::string idfa) {
    _idfa = std::move(idfa);
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetBackendUserId(std::string userId) {
    _backendUserId = std::move(userId);
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetMessage(std::string message) {
    _message = std::move(message);
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetGameSavePath(std::string path) {
    _gameSavePath = std::move(path);
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetGameSaveStream(std::shared_ptr<::Platform::Stream> stream, bool autoclose) {
    // With the path cleared, a later send cannot fall back to an earlier file once this stream has
    // been used.
    _gameSavePath.clear();
    _gameSaveStream = std::move(stream);
    _gameSaveStreamAutoclose = autoclose;
    return *this;
}
SendFeedbackRequest& SendFeedbackRequest::SetShowUploadIcon(bool showIcon) {
    _showUploadIcon = showIcon;
    return *this;
}

std::shared_ptr<::Platform::Stream> SendFeedbackRequest::GetGameSaveStream() {
    // A stream already held takes precedence over the path, and no copy is made for it.
    if (_gameSaveStream) return _gameSaveStream;
    if (_gameSavePath.empty()) return nullptr;
    // The copy lies beside the save under a unique name: "slot1.json" becomes "support-service.",
    // a new GUID, then ".slot1.json". Reading the copy means that later writes to the save do not
    // change what is being uploaded.
    const auto copy = ::Platform::FileSystem::Combine(::Platform::FileSystem::FolderOf(_gameSavePath),
                                                      CopyPrefix + ::Platform::Guid::NewGuid() + "." + FileNameOf(_gameSavePath));
    try {
        ::Platform::FileSystem::ReplaceWithCopy(_gameSavePath, copy);
        // Remembered as soon as it exists, so that a copy which then cannot be opened is
        // deleted with the rest at the end of the send.
        _gameSaveCopyPath = copy;
        _gameSaveStream = std::make_shared<::Platform::FileStream>(copy, ::Platform::FileStream::Mode::Open);
        // The request opened this stream itself, so it must close it whatever the caller chose for
        // an earlier stream.
        _gameSaveStreamAutoclose = true;
    } catch (const std::exception& error) {
        ::Platform::Console::LogError("Failed to make copy of " + _gameSavePath + ".\n" + ::Platform::FullText(error));
        // A failed copy does not fail the send: the null result makes SendAsync leave out the save
        // part and send the rest.
        _gameSaveStream.reset();
        return nullptr;
    }
    return _gameSaveStream;
}

void SendFeedbackRequest::CloseGameSaveStreamIfAllowed() {
    // Without autoclose the caller's stream is left open and only the reference to it is dropped
    // below.
    if (_gameSaveStreamAutoclose && _gameSaveStream) {
        try {
            _gameSaveStream->Close();
        } catch (const std::exception& error) {
            ::Platform::Console::LogError(::Platform::FullText(error));
        }
    }
    // The stream is let go before the copy is deleted, because some platforms refuse to delete a
    // file that is still open.
    _gameSaveStream.reset();
    // This path is set only for a copy made by GetGameSaveStream, so neither the original save nor
    // a caller's file is deleted.
    if (!_gameSaveCopyPath.empty()) {
        try {
            ::Platform::FileSystem::DeleteFile(_gameSaveCopyPath);
        } catch (const std::exception& error) {
            ::Platform::Console::LogError(::Platform::FullText(error));
        }
    }
    _gameSaveCopyPath.clear();
}

void SendFeedbackRequest::Dispose() {
    // The null pointer marks the request as disposed, and a later SendAsync throws
    // ObjectDisposedException because of it.
    _service = nullptr;
    CloseGameSaveStreamIfAllowed();
}

::Platform::Task<SendFeedbackResponse> SendFeedbackRequest::SendAsync(::Platform::CancellationToken token) {
    // The request stays alive until its send has ended, whoever still holds it.
    auto self = shared_from_this();
    // Both checks come before the try block, so a refused send leaves the attachment in place
    // until a later send, Dispose or the destructor.
    if (!_service) throw ::Platform::ObjectDisposedException("SendFeedbackRequest");
    auto& service = *_service;
    if (!service.IsReady()) throw ::Platform::InvalidOperationException(SupportService::NotReadyMessage);

    auto body = std::make_shared<::Platform::Http::MultipartFormBody>(Boundary);
    // Empty optional values are left out of the form entirely, whereas the App and Device fields
    // below are added even when empty.
    auto optional = [&](const char* name, const std::string& value) {
        if (!value.empty()) body->AddText(name, value);
    };
    optional("Id", _id);
    optional("Message", _message);
    body->AddText("App.Id", service.AppId());
    body->AddText("App.Version", service.AppVersion());
    body->AddText("App.EngineVersion", ::Platform::Application::EngineVersion());
    body->AddText("Device.Platform", NameOf(service.GetPlatformValue()));
    body->AddText("Device.Model", ::Platform::SystemInfo::DeviceModel());
    body->AddText("Device.OSFamily", NameOf(service.GetOSFamilyValue()));
    body->AddText("Device.OS", ::Platform::SystemInfo::OperatingSystem());
    optional("uids.Idfa", _idfa);
    optional("uids.BackendUserId", _backendUserId);

    // The error is kept here instead of leaving the try block directly, so that hiding the icon
    // and releasing the save are written once and run for both outcomes.
    std::shared_ptr<IUploadIconView> icon;
    std::exception_ptr error;
    SendFeedbackResponse result;
    try {
        if (auto stream = GetGameSaveStream()) {
            ::Platform::Http::MultipartFormBody::Reopen reopen;
            std::optional<std::int64_t> length;
            // Only the request's own copy can be reopened by path and measured. For a caller's
            // stream `reopen` stays empty and `length` has no value.
            if (!_gameSaveCopyPath.empty()) {
                // A retry reads the copy again from its first byte.
                reopen = [path = _gameSaveCopyPath] {
                    return std::shared_ptr<::Platform::Stream>(
                        std::make_shared<::Platform::FileStream>(path, ::Platform::FileStream::Mode::Open));
                };
                length = static_cast<std::int64_t>(std::filesystem::file_size(_gameSaveCopyPath));
            }
            body->AddStream(GameSaveFilePart, GameSaveFileName, stream, std::move(reopen), length);
        }
        // The icon appears only after the save is attached, so a failure while preparing it shows
        // nothing. The local pointer ensures that the icon shown is also the one hidden.
        icon = _showUploadIcon ? service.UploadIcon() : nullptr;
        if (icon) icon->Show();
        ::Platform::Http::HttpRequest request;
        request.Method = ::Platform::Http::HttpMethod::Post;
        request.Url = "Feedback";
        request.ContentType = body->ContentType();
        request.BodySource = body;
        auto response = co_await service.HttpClient()->SendAsync(std::move(request), token);
        // Parsing stays inside the try block, so an unreadable answer goes through the same
        // cleanup as a failed transfer.
        result = ReadSendFeedbackResponse(response.Body);
    } catch (...) {
        error = std::current_exception();
    }
    if (icon) icon->Hide();
    // This comes after the answer because a retry may reopen the copy while the client is still
    // sending. Since the path is kept, a second send makes a new copy.
    CloseGameSaveStreamIfAllowed();
    body.reset();
    if (error) std::rethrow_exception(error);
    co_return result;
}

::Platform::Task<std::optional<SendFeedbackResponse>> SendFeedbackRequest::TrySendAsync(::Platform::CancellationToken token) {
    // Keeps the request alive for this coroutine as well, even if the caller drops its pointer
    // right after the call.
    auto self = shared_from_this();
    std::optional<SendFeedbackResponse> result;
    std::exception_ptr error;
    try {
        result = co_await SendAsync(std::move(token));
    } catch (...) {
        error = std::current_exception();
    }
    // Whatever SendAsync throws ends here, including the errors for a disposed request or a
    // service that is not ready; the caller sees only an empty result.
    if (error) ::Platform::Console::LogError("Failed to send feedback due to exception\n" + ::Platform::FullText(error));
    co_return result;
}

::Platform::Task<GetFeedbackResponse> GetFeedbackRequest::SendAsync(::Platform::CancellationToken token) {
    // The request's members are read only before the await; after it the coroutine needs nothing
    // but the response.
    auto& service = *_service;
    if (!service.IsReady()) throw ::Platform::InvalidOperationException(SupportService::NotReadyMessage);
    ::Platform::Http::HttpRequest request;
    // Both values are escaped so that a character such as & inside an id cannot begin another
    // query parameter.
    request.Url = "feedback?id=" + ::Platform::Http::HttpClient::EscapeUrl(_id) +
                  "&appId=" + ::Platform::Http::HttpClient::EscapeUrl(service.AppId());
    auto response = co_await service.HttpClient()->SendAsync(std::move(request), std::move(token));
    co_return ReadGetFeedbackResponse(response.Body);
}

}  // namespace Wendax::Support::Requests
