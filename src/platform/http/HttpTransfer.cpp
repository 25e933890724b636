#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/core/AsciiText.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Http {
namespace {

// A default client follows this many redirects before giving up.
constexpr long MaxRedirects = 50;

/// A Content-Length value; -1 when it is not a plain non-negative number.
std::int64_t ParseLength(std::string_view text) {
    if (text.empty() || text.size() > 18) return -1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get: return "GET";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Patch: return "PATCH";
        case HttpMethod::Delete: return "DELETE";
        case HttpMethod::Head: return "HEAD";
    }
    return "GET";
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, TaskCompletionSource<HttpResponse> completion, std::string proxy)
    : _request(std::move(request)), _completion(std::move(completion)), _proxy(std::move(proxy)) {
    if (!_request.OnBodyData) _realTime.emplace();
}

HttpTransfer::~HttpTransfer() {
    // First, so no cancellation callback can run on a transfer being torn down.
    Registration.Dispose();
    CloseResponseFile();
    if (_easy) curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
}

bool HttpTransfer::Prepare() {
    _easy = curl_easy_init();
    if (!_easy) {
        _response.Error = "The request could not be created.";
        return false;
    }
    auto* e = _easy;
    // curl reads a C string: a NUL inside would send the request somewhere else than asked.
    bool ok = _request.Url.find('\0') == std::string::npos;
    ok = ok && curl_easy_setopt(e, CURLOPT_URL, _request.Url.c_str()) == CURLE_OK;
    // Only web addresses: a URL or a redirect from outside must never open files or other protocols.
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    if (!ok) {
        _response.Error = "The URL is not valid.";
        return false;
    }
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, _request.FollowRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, MaxRedirects);
    // An empty proxy also keeps curl from taking one from the environment: the device setting rules.
    curl_easy_setopt(e, CURLOPT_PROXY, _proxy.c_str());
    if (_request.Timeout.Ticks() > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, _request.Timeout.Ticks() / TimeSpan::TicksPerMillisecond)));
    if (_request.StallTimeout.Ticks() > 0) {
        // curl's own low-speed limit averages over several seconds; this looks at the last byte.
        _lastByte = std::chrono::steady_clock::now();
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    }
    // curl then names the encodings it decodes and hands OnBody the decoded bytes.
    if (_request.DecompressAnswers) curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    if (_request.BodySource && !RewindBody()) return false;
    SetMethod();
    if (!AddHeaders()) {
        _response.Error = "The request headers could not be set.";
        return false;
    }
    if (!_request.ResponseFile.empty() && !OpenResponseFile()) {
        _response.Error = "Cannot write to file '" + _request.ResponseFile + "'.";
        _response.FileError = _fileError;
        return false;
    }
    return true;
}

bool HttpTransfer::OpenResponseFile() {
    _fileError = FileSystem::WriteFaultFor(FileSystem::WriteStep::CreateFile, _request.ResponseFile);
    if (_fileError != 0) return false;
    _file = std::fopen(_request.ResponseFile.c_str(), "wb");
    if (!_file) _fileError = errno;
    return _file != nullptr;
}

bool HttpTransfer::CloseResponseFile() {
    if (!_file) return !_fileFailed;
    errno = 0;
    bool closed = std::fclose(_file) == 0;
    if (!closed && _fileError == 0) _fileError = errno;
    _file = nullptr;
    _fileFailed = _fileFailed || !closed;
    return !_fileFailed;
}

void HttpTransfer::SetMethod() {
    auto* e = _easy;
    switch (_request.Method) {
        case HttpMethod::Get:
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            return;
        case HttpMethod::Head:
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
            return;
        case HttpMethod::Delete:
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, MethodName(_request.Method));
            if (_request.Body.empty()) return;
            break;
        case HttpMethod::Put:
        case HttpMethod::Patch:
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, MethodName(_request.Method));
            break;
        case HttpMethod::Post:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            break;
    }
    if (_request.BodySource) {
        // Read as it goes out; -1 sends it in chunks (the header is added with the others).
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &HttpTransfer::OnRead);
        curl_easy_setopt(e, CURLOPT_READDATA, this);
        curl_easy_setopt(e, CURLOPT_SEEKFUNCTION, &HttpTransfer::OnSeek);
        curl_easy_setopt(e, CURLOPT_SEEKDATA, this);
        const auto size = static_cast<curl_off_t>(_request.BodySource->Size());
        if (_request.Method == HttpMethod::Post) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, size);
        } else {
            curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, size);
        }
        return;
    }
    // The body stays owned by _request, which outlives the transfer.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, _request.Body.data());
}

bool HttpTransfer::AddHeaders() {
    auto append = [this](const std::string& line) {
        auto* list = curl_slist_append(_headers, line.c_str());
        if (list) _headers = list;
        return list != nullptr;
    };
    // No "Expect: 100-continue" round trip before larger bodies.
    bool ok = append("Expect:");
    bool hasContentType = std::any_of(_request.Headers.begin(), _request.Headers.end(),
                                      [](auto& h) { return AsciiText::EqualsIgnoreCase(h.first, "Content-Type"); });
    if (!hasContentType) {
        // Without a content type curl would label a body as a form.
        ok = ok && append(_request.ContentType.empty() ? "Content-Type:" : "Content-Type: " + _request.ContentType);
    }
    if (_request.BodySource && _request.BodySource->Size() < 0) ok = ok && append("Transfer-Encoding: chunked");
    for (const auto& [name, value] : _request.Headers)
        ok = ok && append(value.empty() ? name + ";" : name + ": " + value);
    return ok && curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers) == CURLE_OK;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    auto bytes = size * count;
    // Checked before anything is kept, so a server that sends more than it may (whatever its
    // Content-Length said) fills neither memory nor the disk.
    const auto& limit = transfer._request.MaxBodyBytes;
    if (limit && transfer._bodyBytes + static_cast<std::int64_t>(bytes) > *limit) {
        transfer._tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer._bodyBytes += static_cast<std::int64_t>(bytes);
    if (transfer._request.OnBodyData) {
        transfer._request.OnBodyData(std::string_view(data, bytes));
    } else if (transfer._file) {
        errno = 0;
        int fault = FileSystem::WriteFaultFor(FileSystem::WriteStep::Write, transfer._request.ResponseFile);
        if (fault != 0 || std::fwrite(data, 1, bytes, transfer._file) != bytes) {
            transfer._fileFailed = true;
            transfer._fileError = fault != 0 ? fault : errno;
            return 0;  // aborts the transfer
        }
    } else {
        transfer._response.Body.append(data, bytes);
    }
    if (auto& progress = transfer._request.Progress) progress->ReceivedBytes += static_cast<std::int64_t>(bytes);
    transfer._lastByte = std::chrono::steady_clock::now();
    return bytes;
}

bool HttpTransfer::RewindBody() {
    try {
        _request.BodySource->Rewind();
        return true;
    } catch (const std::exception& error) {
        _response.Error = std::string("The request body cannot be read: ") + error.what();
        return false;
    }
}

std::size_t HttpTransfer::OnRead(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        return transfer._request.BodySource->Read(std::span(data, size * count));
    } catch (const std::exception& error) {
        // Nothing may be thrown through curl: the transfer ends with the reason.
        transfer._bodyError = std::string("The request body cannot be read: ") + error.what();
        return CURL_READFUNC_ABORT;
    }
}

int HttpTransfer::OnSeek(void* self, curl_off_t offset, int origin) {
    // curl goes back to the start to send the body again (a redirect that keeps the method).
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (offset != 0 || origin != SEEK_SET) return CURL_SEEKFUNC_CANTSEEK;
    try {
        transfer._request.BodySource->Rewind();
        return CURL_SEEKFUNC_OK;
    } catch (const std::exception& error) {
        transfer._bodyError = std::string("The request body cannot be read: ") + error.what();
        return CURL_SEEKFUNC_FAIL;
    }
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Called about once a second while nothing arrives; a non-zero answer aborts the transfer.
    auto& transfer = *static_cast<HttpTransfer*>(self);
    auto limit = std::chrono::nanoseconds(transfer._request.StallTimeout.Ticks() * 100);
    transfer._stalled = std::chrono::steady_clock::now() - transfer._lastByte >= limit;
    return transfer._stalled ? 1 : 0;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& response = static_cast<HttpTransfer*>(self)->_response;
    std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line: keep the last one's headers.
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (line.starts_with("HTTP/")) {
        response.Headers.clear();
        transfer._bodyBytes = 0;
        // "HTTP/1.1 301 Moved": a redirect's own body is never kept, whatever its length.
        const auto space = line.find(' ');
        transfer._redirect = space != std::string_view::npos && space + 1 < line.size() && line[space + 1] == '3';
        if (auto& progress = transfer._request.Progress) progress->TotalBytes = -1;
        return line.size();
    }
    auto colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        auto name = AsciiText::Trim(line.substr(0, colon));
        auto value = AsciiText::Trim(line.substr(colon + 1));
        if (AsciiText::EqualsIgnoreCase(name, "Content-Length")) {
            const auto length = ParseLength(value);
            if (auto& progress = transfer._request.Progress) progress->TotalBytes = length;
            const auto& limit = transfer._request.MaxBodyBytes;
            if (limit && length > *limit && !transfer._redirect) {
                transfer._tooLarge = true;
                return 0;  // aborts the transfer before the body
            }
        }
        response.Headers.emplace_back(std::string(name), std::string(value));
    }
    return line.size();
}

std::string HttpTransfer::ErrorText(CURLcode result) const {
    // The engine's texts for the failures callers tell apart.
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        default: break;
    }
    if (_errorBuffer[0] != '\0') return _errorBuffer;
    return curl_easy_strerror(result);
}

void HttpTransfer::Complete(CURLcode result) {
    Registration.Dispose();
    bool written = CloseResponseFile();
    if (_tooLarge) {
        _response = HttpResponse{};
        _response.Error = "The answer is larger than " + std::to_string(_request.MaxBodyBytes.value_or(0)) + " bytes";
    } else if (!written) {
        _response = HttpResponse{};
        _response.Error = "Cannot write to file '" + _request.ResponseFile + "'.";
        _response.FileError = _fileError;
    } else if (!_bodyError.empty()) {
        _response = HttpResponse{};
        _response.Error = _bodyError;
    } else if (_stalled) {
        _response = HttpResponse{};
        _response.Error = ErrorText(CURLE_OPERATION_TIMEDOUT);
    } else if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.StatusCode = static_cast<int>(status);
    } else {
        _response = HttpResponse{};
        _response.Error = ErrorText(result);
    }
    _completion.TrySetResult(std::move(_response));
}

void HttpTransfer::CompleteUnsent() {
    Registration.Dispose();
    CloseResponseFile();
    _response.StatusCode = 0;
    _completion.TrySetResult(std::move(_response));
}

void HttpTransfer::CompleteCanceled() {
    Registration.Dispose();
    CloseResponseFile();
    _completion.TrySetCanceled();
}

}  // namespace Platform::Http
