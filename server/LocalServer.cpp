/*
 * Assembles the endpoints, their shared clock and stop signal, the journal and the HTTP and SNTP
 * servers into one local server. The constructor only wires routes and handlers; Start opens the
 * stores, binds the port and runs the HTTP loop on a listener thread. Each routed request passes
 * the pre-routing handler, its endpoint and the post-routing handler, which turns the thread's
 * notes into a journal entry. Stop wakes delayed handlers before it joins the listener, and the
 * destructor relies on it.
 */
#include "server/LocalServer.h"

#include <httplib.h>

#include <sqlite3.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/Errors.h"
#include "server/HttpAnswers.h"
#include "server/JournalNotes.h"
#include "server/RuntimeEndpoint.h"
#include "server/SntpResponder.h"
#include "server/SqliteAccountStore.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

constexpr const char* Host = "127.0.0.1";

// Splits at the first question mark: "/a?b=1?c" gives "b=1?c", and a target without one gives an
// empty string.
std::string QueryOf(const std::string& target) {
    auto mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

// SQLite counts its memory under one mutex of the process by default, which every request of
// every store would take; the server reads no such figures. Only before SQLite's first use.
void ConfigureSqlite() {
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// True when either the request's body or the answer it accepts may be gzip; the value is searched,
// so "deflate, gzip" counts.
bool UsesGzip(const httplib::Request& request) {
    auto has = [&](const char* name) {
        return request.has_header(name) && request.get_header_value(name).find("gzip") != std::string::npos;
    };
    return has("Content-Encoding") || has("Accept-Encoding");
}

}  // namespace

// Member order matters. Members are built in the order declared, so the clock, the stop signal and
// the accounts must stand before the endpoints that receive them. Destruction runs backwards: the
// HTTP server, whose route handlers refer to the endpoints, goes before them. The initialisers
// read this->options because the parameter of the same name has already been moved from.
struct LocalServer::Impl {
    explicit Impl(LocalServerOptions options)
        : options(std::move(options)),
          config(this->options.dataDir),
          runtime(clock, stop),
          gameVersion(stop, this->options.dataDir),
          content(this->options.contentDir, stop),
          accounts(clock, this->options.backend),
          social(clock, accounts, stop),
          publisher(stop, accounts, social, clock, this->options.dataDir),
          realtime(clock, stop, accounts, social),
          promo(stop, this->options.dataDir),
          debugConfigs(stop, this->options.dataDir),
          support(stop, clock, this->options.dataDir),
          sntp(clock),
          http(this->options.connections) {}

    void Configure();
    void Bind();

    LocalServerOptions options;
    ServerClock clock;
    StopSignal stop;
    RequestJournal journal;
    ConfigEndpoint config;
    RuntimeEndpoint runtime;
    GameVersionEndpoint gameVersion;
    ContentEndpoint content;
    AccountsEndpoint accounts;
    SocialEndpoint social;
    PublisherEndpoint publisher;
    RealtimeEndpoint realtime;
    PromoEndpoint promo;
    DebugConfigEndpoint debugConfigs;
    SupportEndpoint support;
    SntpResponder sntp;
    BoundedHttpServer http;
    std::thread listener;
    // Set by the listener thread when its loop returns, so that Start does not wait forever for a
    // loop that failed to run.
    std::atomic<bool> listenerDone{false};
    int port = 0;
    // Never reset, so a server that was stopped, or whose start failed, cannot be started again; a
    // new object is needed.
    bool started = false;
};

void LocalServer::Impl::Configure() {
    // The library's default also sets SO_REUSEPORT, which lets a second server share the port
    // and take half of the requests. Address reuse alone still allows a quick restart.
    http.set_socket_options([](socket_t socket) {
        int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        // Notes live as long as the thread, so what an earlier request left on it must go before
        // this one's handler runs. Returning Unhandled lets normal routing continue.
        JournalNotes::Clear();
        journal.NoteArrival(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Runs before the answer is written, so a client that got its answer finds it journaled.
    http.set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        std::vector<std::pair<std::string, std::string>> headers(request.headers.begin(), request.headers.end());
        journal.Record(request.method, request.path, QueryOf(request.target), response.status, std::move(headers),
                       {UsesGzip(request), JournalNotes::UserId(), JournalNotes::Body(), JournalNotes::QueryHidden()});
    });
    // What the gate refuses never reaches the routes, nor the handlers above.
    http.SetRefusalSink([this](const GateRefusal& refusal) {
        // A request may be refused before its path is known; it is then recorded without an
        // arrival being noted. A refusal has no handler, so its user id and body notes stay empty.
        if (!refusal.Path.empty()) journal.NoteArrival(refusal.Path);
        journal.Record(refusal.Method, refusal.Path, refusal.Query, refusal.Status, refusal.Headers, {refusal.Gzip, {}, {}});
    });
    // An exception escaping a handler becomes a plain 500; its message is not passed to the
    // client.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        HttpAnswers::Error(response, 500, "internal server error");
    });
    config.Register(http);
    runtime.Register(http);
    gameVersion.Register(http);
    content.Register(http);
    accounts.Register(http);
    publisher.Register(http);
    social.Register(http);
    realtime.Register(http);
    promo.Register(http);
    debugConfigs.Register(http);
    support.Register(http);
}

void LocalServer::Impl::Bind() {
    if (options.port == 0) {
        port = http.bind_to_any_port(Host);
    } else if (http.bind_to_port(Host, options.port)) {
        port = options.port;
    } else {
        port = -1;
    }
    // Both ways of binding report failure as a value below 1. The port goes back to 0 before the
    // throw, so Port() never shows the failure value.
    if (port <= 0) {
        port = 0;
        throw Platform::IOException("Cannot bind the local server to " + std::string(Host) + ":" +
                                    std::to_string(options.port) + ".");
    }
    http.WidenBacklog();
}

LocalServer::LocalServer(LocalServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {
    _impl->Configure();
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
    auto& impl = *_impl;
    if (impl.started) throw Platform::InvalidOperationException("The local server was already started.");
    // Set before anything below can throw, so a failed attempt also counts as the one start.
    impl.started = true;
    ConfigureSqlite();
    // Both paths stay empty without a data folder, and the stores are then opened without a file.
    std::filesystem::path database;
    std::filesystem::path socialDatabase;
    if (!impl.options.dataDir.empty()) {
        // The error code keeps a failure here from throwing; a folder that could not be made shows
        // up when the stores open their files.
        std::error_code ec;
        std::filesystem::create_directories(impl.options.dataDir, ec);
        database = impl.options.dataDir / SqliteAccountStore::FileName;
        socialDatabase = impl.options.dataDir / SocialStore::FileName;
    }
    // First: a fixture that does not parse stops the start before any database is opened.
    impl.promo.Open();
    impl.debugConfigs.Open();
    impl.accounts.Open(database);
    impl.publisher.Open();
    impl.social.Open(socialDatabase);
    impl.support.Open();
    impl.Bind();
    // The port may have been picked during Bind, so the address is known only now; it must be set
    // before the listener serves its first request.
    impl.promo.SetBaseUrl(BaseUrl());
    impl.listener = std::thread([&impl] {
        impl.http.listen_after_bind();
        impl.listenerDone = true;
    });
    // The library's stop() is a no-op until its loop runs: a Stop right after Start would hang.
    while (!impl.http.is_running() && !impl.listenerDone) std::this_thread::yield();
    if (impl.options.sntpPort) {
        try {
            impl.sntp.Start(*impl.options.sntpPort);
        } catch (...) {
            // The HTTP loop is already running, so it is stopped and its thread joined before the
            // caller sees the error.
            Stop();
            throw;
        }
    }
}

void LocalServer::Stop() {
    auto& impl = *_impl;
    // The signal comes first: handlers waiting out a delay must wake, or the join below would last
    // as long as they do.
    impl.stop.Stop();
    impl.sntp.Stop();
    impl.http.StopReading();
    // The thread is joinable only between Start and the first join, so a second Stop, or one
    // without a Start, skips this part.
    if (impl.listener.joinable()) {
        impl.http.stop();
        impl.listener.join();
    }
}

// Turns false as soon as the stop signal is given, even while the listener is still finishing.
bool LocalServer::IsRunning() const { return _impl->listener.joinable() && !_impl->stop.IsStopped(); }

int LocalServer::Port() const { return _impl->port; }

int LocalServer::SntpPort() const { return _impl->sntp.Port(); }

// Carries the real port only after Bind; before that it ends in ":0".
std::string LocalServer::BaseUrl() const { return "http://" + std::string(Host) + ":" + std::to_string(Port()); }

bool LocalServer::WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const {
    return _impl->http.WaitForConnections(count, limit);
}

RequestJournal& LocalServer::Journal() { return _impl->journal; }

ServerClock& LocalServer::Clock() { return _impl->clock; }

ConfigEndpoint& LocalServer::Config() { return _impl->config; }

GameVersionEndpoint& LocalServer::GameVersion() { return _impl->gameVersion; }

ContentEndpoint& LocalServer::Content() { return _impl->content; }

AccountsEndpoint& LocalServer::Accounts() { return _impl->accounts; }

PublisherEndpoint& LocalServer::Publisher() { return _impl->publisher; }
SocialEndpoint& LocalServer::Social() { return _impl->social; }

RealtimeEndpoint& LocalServer::Realtime() { return _impl->realtime; }

PromoEndpoint& LocalServer::Promo() { return _impl->promo; }

DebugConfigEndpoint& LocalServer::DebugConfigs() { return _impl->debugConfigs; }

SupportEndpoint& LocalServer::Support() { return _impl->support; }

void LocalServer::SetRefuseConnections(bool refuse) { _impl->http.SetRefusing(refuse); }

void LocalServer::SetRuntimeFault(FaultSettings settings) { _impl->runtime.SetFault(settings); }

void LocalServer::SetSntpFault(FaultSettings settings) { _impl->sntp.SetFault(settings); }

httplib::Server& LocalServer::Http() { return _impl->http; }

}  // namespace Server
