/*
 * Lists the versions a device may bind and records the one it picks. The fixture comes from a file
 * or from a test, passes the same check either way and is kept as compact JSON text, which the
 * routes parse afresh. The POST route stores the binding under app key and device, and the GET
 * route reads it back to mark the version. One mutex guards fixture and bindings; input checks and
 * fault delays come before it is taken. Bindings live in memory only and stay when the fixture is
 * replaced.
 */
#include "server/DebugConfigEndpoint.h"

#include <httplib.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/AsciiText.h"
#include "platform/data/DataErrors.h"
#include "server/ContainedFile.h"
#include "server/HttpAnswers.h"
#include "server/JournalNotes.h"

namespace Server {
namespace {

using nlohmann::json;

// Each must be present in the form, though "idfa" and "hash" may be empty and are not stored.
constexpr const char* FormFields[] = {"idfa", "device_id", "version", "zentrik", "hash"};

bool IsVersionList(const json& app) {
    // The order matters: reading a missing key of a const json object is undefined, so contains
    // goes first. An empty list passes.
    if (!app.is_object() || !app.contains("versions") || !app["versions"].is_array()) return false;
    return std::all_of(app["versions"].begin(), app["versions"].end(), [](const json& entry) {
        return entry.is_object() && entry.contains("version") && entry["version"].is_string() &&
               Platform::AsciiText::IsPlainName(entry["version"].get<std::string>());
    });
}

/// The fixture as the server keeps it; `name` names its source in the error.
std::string CheckedFixture(const std::string& name, const std::string& text) {
    // With exceptions off, a syntax error yields a discarded value, so bad syntax and a wrong
    // shape both end in the one exception below.
    auto parsed = json::parse(text, nullptr, false);
    bool fits = !parsed.is_discarded() && parsed.is_object();
    if (fits)
        for (const auto& [appKey, app] : parsed.items()) fits = fits && Platform::AsciiText::IsPlainName(appKey) && IsVersionList(app);
    if (!fits)
        throw Platform::InvalidDataException("The debug configurations fixture '" + name +
                                             "' is not a JSON object of app keys, each with a \"versions\" list of "
                                             "objects whose \"version\" is a plain name.");
    // The routes parse this text again without a check, which holds because only parsed and
    // checked text gets here.
    return parsed.dump();
}

bool Bounded(const std::string& value) { return value.size() <= DebugConfigEndpoint::MaxValueBytes; }

}  // namespace

DebugConfigEndpoint::DebugConfigEndpoint(StopSignal& stop, std::filesystem::path dataDir)
    : _stop(stop), _dataDir(std::move(dataDir)) {}

void DebugConfigEndpoint::Open() {
    if (_dataDir.empty()) return;
    const auto folder = _dataDir / FixtureFolder;
    const auto file = folder / FixtureFileName;
    std::error_code ec;
    // No file is no error: the fixture stays as it was, at first "{}", for which valid requests
    // get a 404.
    if (!std::filesystem::exists(file, ec)) return;
    auto contained = ContainedFile(folder, file);
    auto text = contained ? ReadWhole(*contained, MaxFixtureBytes) : std::nullopt;
    if (!text) throw Platform::InvalidDataException("The debug configurations fixture '" + file.string() + "' cannot be read.");
    // Checked before the lock and the assignment, so a bad file throws and leaves the former
    // fixture in use.
    auto fixture = CheckedFixture(file.string(), *text);
    std::lock_guard lock(_mutex);
    _fixture = std::move(fixture);
}

void DebugConfigEndpoint::SetFixture(const std::string& json) {
    auto fixture = CheckedFixture("(set by a test)", json);
    std::lock_guard lock(_mutex);
    _fixture = std::move(fixture);
}

// The route's value is its index, so a further route needs a larger array.
void DebugConfigEndpoint::SetFault(Route route, FaultSettings settings) { _faults[static_cast<std::size_t>(route)].Set(settings); }

std::optional<std::string> DebugConfigEndpoint::BoundVersion(const std::string& appKey, const std::string& deviceId) const {
    std::lock_guard lock(_mutex);
    auto found = _bindings.find({appKey, deviceId});
    if (found == _bindings.end()) return std::nullopt;
    return found->second;
}

void DebugConfigEndpoint::Register(httplib::Server& http) {
    http.Get(R"(/debug/configs/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        // The query identifies the device: the printed line leaves it out.
        JournalNotes::HideQuery();
        const std::string appKey = request.matches[1];
        if (!Platform::AsciiText::IsPlainName(appKey)) return HttpAnswers::Error(response, 400, "invalid app key");
        for (const auto& [name, value] : request.params)
            if (!Bounded(name) || !Bounded(value)) return HttpAnswers::Error(response, 400, "query value too long");
        // Without the parameter this is empty and matches no binding, since the POST route refuses
        // an empty device.
        const auto deviceId = request.get_param_value("device_id");
        // Bad input is answered 400 above, whatever fault is set; a true result below means the
        // response is already filled.
        auto fault = _faults[static_cast<std::size_t>(Route::Configs)].Get();
        if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
        json app;
        std::optional<std::string> bound;
        {
            std::lock_guard lock(_mutex);
            auto fixture = json::parse(_fixture);
            if (!fixture.contains(appKey)) return HttpAnswers::Error(response, 404, "no debug configurations for this app key");
            app = fixture[appKey];
            if (auto found = _bindings.find({appKey, deviceId}); found != _bindings.end()) bound = found->second;
        }
        json versions = json::array();
        for (auto entry : app["versions"]) {
            // A bound version that a newer fixture no longer lists marks nothing. The mark is the
            // string "true", and other entries keep the "binded" value they came with.
            if (bound && entry["version"] == *bound) entry["binded"] = "true";
            versions.push_back(std::move(entry));
        }
        response.set_content(fault.Mode == FaultMode::Garbage ? std::string(GarbageBody) : json{{"versions", versions}}.dump(),
                             "application/json");
    });
    http.Post(R"(/debug/bind-config/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string appKey = request.matches[1];
        if (!Platform::AsciiText::IsPlainName(appKey)) return HttpAnswers::Error(response, 400, "invalid app key");
        // A prefix test, so "application/x-www-form-urlencoded; charset=utf-8" passes as well.
        if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
            return HttpAnswers::Error(response, 400, "the body is not a form");
        if (request.body.size() > MaxFormBytes) return HttpAnswers::Error(response, 400, "form too long");
        // The body alone: a field in the query does not count.
        httplib::Params form;
        httplib::detail::parse_query_text(request.body, form);
        std::map<std::string, std::string> fields;
        for (const auto* name : FormFields) {
            auto found = form.find(name);
            if (found == form.end()) return HttpAnswers::Error(response, 400, std::string("the form has no \"") + name + "\"");
            if (!Bounded(found->second)) return HttpAnswers::Error(response, 400, std::string("\"") + name + "\" too long");
            fields[name] = found->second;
        }
        if (fields["device_id"].empty() || fields["zentrik"].empty())
            return HttpAnswers::Error(response, 400, "the form names no device or SDK version");
        const auto& version = fields["version"];
        if (!Platform::AsciiText::IsPlainName(version)) return HttpAnswers::Error(response, 400, "invalid version");
        auto fault = _faults[static_cast<std::size_t>(Route::Bind)].Get();
        if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
        {
            // The list is checked and the binding stored under one lock, so no other fixture can
            // be swapped in between.
            std::lock_guard lock(_mutex);
            auto fixture = json::parse(_fixture);
            if (!fixture.contains(appKey)) return HttpAnswers::Error(response, 404, "no debug configurations for this app key");
            const auto& list = fixture[appKey]["versions"];
            if (std::none_of(list.begin(), list.end(), [&](const json& entry) { return entry["version"] == version; }))
                return HttpAnswers::Error(response, 404, "no such version");
            // A Garbage answer records nothing, so the device's earlier binding stays; otherwise a
            // new version overwrites the old one.
            if (fault.Mode != FaultMode::Garbage) _bindings[{appKey, fields["device_id"]}] = version;
        }
        response.set_content(fault.Mode == FaultMode::Garbage ? std::string(GarbageBody) : json{{"binded", version}}.dump(),
                             "application/json");
    });
}

}  // namespace Server
