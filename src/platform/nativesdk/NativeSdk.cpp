/*
 * Runs the simulated SDK: calls are journaled and then dispatched to NativeSdkMethods, while timed
 * work such as the init states runs as jobs on the native thread and reports back through the
 * listener. One non-recursive mutex guards the state, the journal and the callback list. It is
 * held just for short reads and writes and released before a listener, the network or the disk is
 * used, so a listener may call back into this class.
 */
#include "platform/nativesdk/NativeSdk.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/DateTime.h"
#include "platform/http/HttpClient.h"
#include "platform/nativesdk/NativeProxy.h"
#include "platform/nativesdk/NativeSdkState.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/storage/FileSystem.h"

namespace Platform::NativeSdk {
namespace {

// Both the end of the init chain and the divisor of the progress value, so the last state reports
// exactly 1.
constexpr int LastInitState = 7;
constexpr int RemoteConfigState = 3;

}  // namespace

// An index past the last argument throws std::out_of_range, from at().
std::string NativeCall::Text(std::size_t index) const {
    auto text = AsString(Args.at(index));
    return text ? *text : "null";
}

std::int32_t NativeCall::Int(std::size_t index) const { return AsInt(Args.at(index)); }

std::string NativeCall::ToString() const {
    std::string text = Method + "(";
    // The separator goes before each argument but the first, so a call without arguments reads
    // "method()".
    for (std::size_t i = 0; i < Args.size(); ++i) text += (i ? ", " : "") + ToDisplayText(Args[i]);
    return text + ")";
}

NativeSdk& NativeSdk::Instance() {
    static NativeSdk sdk;
    // Its thread calls into the SDK layer: stopped before that layer is reset.
    static const ProcessStateRegistration reset(ProcessLayer::Threads, [] { sdk.Reset(); });
    return sdk;
}

// The state exists from construction on and Reset swaps in a new one, which is why the other
// methods use _state without a null check.
NativeSdk::NativeSdk() : _state(std::make_unique<State>(NativeSdkSettings{})) {
    // The native thread posts through the dispatcher and logs to the console; touching both now
    // makes them outlive this object at exit, so a job still running then finds them alive.
    Dispatcher::PendingCount();
    Console::GetStackTraceLogType(LogType::Log);
}

// Jobs capture this and use the state and the mutex, so the thread has to stop before the members
// are destroyed.
NativeSdk::~NativeSdk() { _thread.Stop(); }

void NativeSdk::Reset(NativeSdkSettings settings) {
    // Stopping comes before the lock because a job still running may need the mutex to finish.
    // With the thread stopped, no old job can report into the new state.
    _thread.Stop();
    // The native thread downloads the document; the HTTP library is set up here, off that thread.
    if (!settings.RemoteConfigServer.empty()) Http::HttpClient::Initialize();
    std::lock_guard lock(_mutex);
    _state = std::make_unique<State>(std::move(settings));
    _journal.clear();
    _callbacks.clear();
}

NativeSdkSettings NativeSdk::Settings() const {
    std::lock_guard lock(_mutex);
    return _state->settings;
}

NativeValue NativeSdk::Call(const std::string& method, const NativeArgs& args) {
    // Recorded before the dispatch, so a call that throws still appears in the journal.
    Record(_journal, method, args);
    return NativeSdkMethods::Invoke(*this, method, args);
}

void NativeSdk::Record(std::vector<NativeCall>& journal, const std::string& method, const NativeArgs& args) {
    std::lock_guard lock(_mutex);
    // The thread flag is taken here, so Record must run on the thread that makes the call or
    // callback.
    journal.push_back({method, args, IsMainThread()});
}

std::vector<NativeCall> NativeSdk::Journal() const {
    std::lock_guard lock(_mutex);
    return _journal;
}

std::vector<NativeCall> NativeSdk::Calls(const std::string& method) const {
    std::lock_guard lock(_mutex);
    std::vector<NativeCall> calls;
    std::copy_if(_journal.begin(), _journal.end(), std::back_inserter(calls),
                 [&](const NativeCall& call) { return call.Method == method; });
    return calls;
}

std::size_t NativeSdk::Count(const std::string& method) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(
        std::count_if(_journal.begin(), _journal.end(), [&](const NativeCall& call) { return call.Method == method; }));
}

std::vector<NativeCall> NativeSdk::Callbacks() const {
    std::lock_guard lock(_mutex);
    return _callbacks;
}

bool NativeSdk::WaitIdle(std::chrono::milliseconds limit) { return _thread.WaitIdle(limit); }

int NativeSdk::InitStateNumber() const {
    std::lock_guard lock(_mutex);
    return _state->stateNumber;
}

std::string NativeSdk::DocumentPath() const {
    std::string folder;
    {
        std::lock_guard lock(_mutex);
        folder = _state->settings.DocumentFolder;
    }
    // The folder is chosen in order: the setting, the application's data path, then a folder under
    // the system's temporary directory. The result is a path only; PublishDocument creates the
    // folder.
    if (folder.empty()) folder = Application::PersistentDataPath();
    if (folder.empty()) folder = (std::filesystem::temp_directory_path() / "zentrik-native").string();
    return (std::filesystem::path(folder) / DocumentFileName).string();
}

void NativeSdk::CallListener(const std::string& method, const NativeArgs& args) {
    std::shared_ptr<NativeProxy> listener;
    {
        std::lock_guard lock(_mutex);
        // The copied pointer keeps the listener alive during the call even if the state drops it
        // meanwhile, and lets the call happen without the mutex.
        listener = _state->listener;
    }
    if (listener) InvokeProxy(listener, method, args);
}

void NativeSdk::CallbackLater(int delayMs, std::string method, NativeArgs args) {
    // A negative delay counts as 0. The listener is looked up when the job runs, so the callback
    // goes to whichever one is set then.
    _thread.Schedule(std::chrono::milliseconds(std::max(0, delayMs)),
                     [this, method = std::move(method), args = std::move(args)] { CallListener(method, args); });
}

void NativeSdk::InvokeProxy(const std::shared_ptr<NativeProxy>& proxy, const std::string& method,
                            const NativeArgs& args) {
    // Recorded before the call, so a callback whose listener throws is listed as well.
    Record(_callbacks, method, args);
    try {
        proxy->Invoke(method, args);
    } catch (...) {
        Console::LogError("[Native] callback " + method + " failed: " + FullText(std::current_exception()));
    }
}

// Each state schedules its successor, so a single call with 1 walks through to 7. The number is
// stored before the listener is called, so a listener asking for InitStateNumber gets the state
// being reported.
void NativeSdk::RunInitState(int number) {
    int interval;
    {
        std::lock_guard lock(_mutex);
        _state->stateNumber = number;
        // The cast comes before the division; in integers every state below 7 would give 0. State
        // 3 gives 3/7, about 0.43.
        _state->progress = static_cast<float>(number) / LastInitState;
        interval = _state->settings.StateIntervalMs;
    }
    CallListener("onInitStateChanged", {std::int32_t{number}, static_cast<float>(number) / LastInitState});
    // Publishing runs inside this job, before state 4 is scheduled, so a document update is
    // reported between states 3 and 4, and a slow download delays the states after it.
    if (number == RemoteConfigState) PublishDocument();
    if (number < LastInitState)
        _thread.Schedule(std::chrono::milliseconds(std::max(0, interval)),
                         [this, number] { RunInitState(number + 1); });
}

std::optional<std::vector<std::uint8_t>> NativeSdk::DownloadDocument() {
    std::string server, appKey;
    {
        std::lock_guard lock(_mutex);
        server = _state->settings.RemoteConfigServer;
        appKey = _state->appKey;
    }
    if (server.empty()) return std::nullopt;
    while (!server.empty() && server.back() == '/') server.pop_back();
    const auto url = server + "/config/" + Http::HttpClient::EscapeUrl(appKey);
    Http::HttpRequest request;
    request.Url = url;
    request.Timeout = TimeSpan::FromSeconds(5);
    Http::HttpResponse response;
    try {
        // The native thread may block: nothing else waits for it while it downloads.
        response = Http::HttpClient::Send(std::move(request));
    } catch (const std::exception& error) {
        // The exception's text is put into the response, so thrown and reported failures meet in
        // the one check below.
        response.Error = error.what();
    }
    if (!response.IsSuccess()) {
        // The error text is preferred; without one, a status of 404 reads "HTTP status 404".
        const auto why = response.Error.empty() ? "HTTP status " + std::to_string(response.StatusCode) : response.Error;
        Console::LogWarning("[Native] remote configuration request to " + url + " failed (" + why +
                            "); using the shipped document");
        return std::nullopt;
    }
    Console::Log("[Native] remote configuration from " + url);
    return std::vector<std::uint8_t>(response.Body.begin(), response.Body.end());
}

void NativeSdk::PublishDocument() {
    auto document = DownloadDocument();
    if (!document) {
        // Settings() locks the mutex itself, so it must not be called with the mutex held.
        std::string source = Settings().RemoteConfigSource;
        if (source.empty())
            source = (std::filesystem::path(Application::ContentPath()) / "sdk" / "remote-config.json").string();
        try {
            document = FileSystem::ReadAllBytes(source);
        } catch (const std::exception&) {
            Console::LogWarning("[Native] remote configuration source missing: " + source);
            // With neither a download nor a readable source, nothing is written and no update is
            // reported, but RunInitState still goes on to the next state.
            return;
        }
    }
    auto path = DocumentPath();
    try {
        FileSystem::CreateFolders(FileSystem::FolderOf(path));
        // As the saves are written: a full disk or a crash leaves the previous document whole.
        FileSystem::WriteAllBytesAtomic(path, *document);
    } catch (const std::exception& error) {
        Console::LogWarning("[Native] cannot write the remote configuration to " + path + ": " + error.what());
        return;
    }
    {
        std::lock_guard lock(_mutex);
        // The timestamp is set after the write succeeded and before the listener hears of it, so a
        // failed write keeps the old time and the listener finds the new one in place.
        _state->configTimestamp = DateTime::UtcNow().ToUnixTimeSeconds();
    }
    CallListener("onRemoteConfigUpdated", {path});
}

}  // namespace Platform::NativeSdk
