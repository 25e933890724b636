/*
 * Serves the cross-promotion configuration, its creative files and the impression and click
 * beacons. Open loads a checked fixture from disk, SetFixture can put another text in front of it,
 * and ConfigBody completes the links of whichever applies on each request. One mutex guards the
 * fixture, the override, the base address and the list of recent requests, while every route has
 * its own fault switch. SetBaseUrl has to run before configurations are served, or relative links
 * stay relative.
 */
#include "server/PromoEndpoint.h"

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

constexpr std::size_t KeptRequests = 16;
constexpr std::size_t ClickIdLength = 10;

/// The fixture as the server keeps it: an object whose "lines" is a list of objects.
std::string CheckedFixture(const std::filesystem::path& file, const std::string& text) {
    // Parsing without exceptions gives a discarded value for bad JSON, so syntax errors and wrong
    // shapes end in the same error, which names the file.
    auto parsed = json::parse(text, nullptr, false);
    const bool fits = !parsed.is_discarded() && parsed.is_object() && parsed.contains("lines") && parsed["lines"].is_array() &&
                      std::all_of(parsed["lines"].begin(), parsed["lines"].end(), [](const json& line) { return line.is_object(); });
    if (!fits)
        throw Platform::InvalidDataException("The promo fixture '" + file.string() +
                                             "' is not a JSON object whose \"lines\" is a list of objects.");
    return parsed.dump();
}

/// "" or a JSON list of plain names, at most MaxCachedIds.
bool IsCachedIdsBody(const std::string& body) {
    // An empty body is let through before parsing, since it is not valid JSON and would be
    // refused.
    if (body.empty()) return true;
    auto parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array() || parsed.size() > PromoEndpoint::MaxCachedIds) return false;
    return std::all_of(parsed.begin(), parsed.end(), [](const json& id) {
        return id.is_string() && Platform::AsciiText::IsPlainName(id.get<std::string>());
    });
}

bool IsClickId(const std::string& id) {
    return id.size() == ClickIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

PromoEndpoint::PromoEndpoint(StopSignal& stop, std::filesystem::path dataDir) : _stop(stop), _dataDir(std::move(dataDir)) {}

void PromoEndpoint::Open() {
    // Having no data folder or no fixture file is no error: the current fixture simply stays. Only
    // a file that exists but cannot be read or does not fit stops the start.
    if (_dataDir.empty()) return;
    const auto folder = _dataDir / FixtureFolder;
    const auto file = folder / FixtureFileName;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    auto contained = ContainedFile(folder, file);
    auto text = contained ? ReadWhole(*contained, MaxFixtureBytes) : std::nullopt;
    if (!text) throw Platform::InvalidDataException("The promo fixture '" + file.string() + "' cannot be read.");
    auto fixture = CheckedFixture(file, *text);
    // Reading and checking happen before the lock is taken, so a bad file throws with the old
    // fixture untouched.
    std::lock_guard lock(_mutex);
    _fixture = std::move(fixture);
}

void PromoEndpoint::SetBaseUrl(std::string url) {
    std::lock_guard lock(_mutex);
    _baseUrl = std::move(url);
}

void PromoEndpoint::SetFixture(std::optional<std::string> json) {
    std::lock_guard lock(_mutex);
    // None removes the override, and the fixture from disk applies again.
    _override = std::move(json);
}

void PromoEndpoint::SetFault(Route route, FaultSettings settings) { _faults[static_cast<std::size_t>(route)].Set(settings); }

std::vector<PromoConfigRequest> PromoEndpoint::ConfigRequests() const {
    std::lock_guard lock(_mutex);
    return {_requests.begin(), _requests.end()};
}

std::string PromoEndpoint::ConfigBody() const {
    std::lock_guard lock(_mutex);
    // This refers to a member, so the lock must last until the result has been built.
    const std::string& text = _override ? *_override : _fixture;
    auto document = json::parse(text, nullptr, false);
    // An override is stored unchecked, so the shape is tested again here; text that does not fit
    // is served unchanged, which lets a test send any body.
    if (document.is_discarded() || !document.is_object() || !document.contains("lines") || !document["lines"].is_array())
        return text;
    for (auto& line : document["lines"])
        for (auto& [name, value] : line.items())
            if (name.ends_with("_url") && value.is_string() && value.get<std::string>().starts_with("/"))
                value = _baseUrl + value.get<std::string>();
    return document.dump();
}

void PromoEndpoint::Register(httplib::Server& http) {
    http.Post("/promo/v1", [this](const httplib::Request& request, httplib::Response& response) {
        // The query identifies the device: the printed line leaves it out.
        JournalNotes::HideQuery();
        std::map<std::string, std::string> query;
        for (const auto& [name, value] : request.params) {
            if (name.size() > MaxQueryValueBytes || value.size() > MaxQueryValueBytes)
                return HttpAnswers::Error(response, 400, "query value too long");
            // A repeated name keeps its last value: "a=1&a=2" is recorded as 2.
            query[name] = value;
        }
        if (!IsCachedIdsBody(request.body)) return HttpAnswers::Error(response, 400, "the body is not a list of creative ids");
        {
            // The request is recorded before the fault applies, so requests answered with a fault
            // are listed too, but those refused with 400 are not. The lock must end with this
            // block: ConfigBody takes the same mutex, and a delay would otherwise hold up other
            // requests.
            std::lock_guard lock(_mutex);
            _requests.push_back({std::move(query), request.body});
            while (_requests.size() > KeptRequests) _requests.pop_front();
        }
        auto fault = _faults[static_cast<std::size_t>(Route::Config)].Get();
        if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
        response.set_content(fault.Mode == FaultMode::Garbage ? std::string(GarbageBody) : ConfigBody(), "application/json");
    });
    http.Get(R"(/promo/v1/creative/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        // The pattern only excludes slashes, so the name is checked before it becomes part of a
        // path.
        if (!Platform::AsciiText::IsPlainName(name)) return HttpAnswers::Error(response, 400, "invalid file name");
        auto fault = _faults[static_cast<std::size_t>(Route::Creative)].Get();
        if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
        if (_dataDir.empty()) return HttpAnswers::Error(response, 404, "no such creative");
        const auto folder = _dataDir / FixtureFolder / CreativeFolder;
        auto file = ContainedFile(folder, folder / name);
        auto bytes = file ? ReadWhole(*file, MaxCreativeBytes) : std::nullopt;
        // A missing file, one outside the folder and one that cannot be read whole within the
        // limit all give the same 404.
        if (!bytes) return HttpAnswers::Error(response, 404, "no such creative");
        // Garbage replaces only a creative that was found; an unknown name still gets 404.
        if (fault.Mode == FaultMode::Garbage) bytes = "not a video";
        response.set_content(*bytes, "application/octet-stream");
    });
    // Builds the handler for either beacon. The route is captured by value because the handler
    // outlives this function.
    auto beacon = [this](Route route) {
        return [this, route](const httplib::Request& request, httplib::Response& response) {
            const auto line = request.get_param_value("line");
            if (!Platform::AsciiText::IsPlainName(line)) return HttpAnswers::Error(response, 400, "invalid line");
            // Only clicks carry an id; a missing parameter reads as empty text and fails the
            // length test.
            if (route == Route::Click && !IsClickId(request.get_param_value("click_id")))
                return HttpAnswers::Error(response, 400, "invalid click id");
            auto fault = _faults[static_cast<std::size_t>(route)].Get();
            if (HttpAnswers::DelayOrError(fault, _stop, response)) return;
            // A beacon has no body to spoil, so Garbage mode also ends in this 204.
            response.status = 204;
        };
    };
    http.Get("/promo/v1/impression", beacon(Route::Impression));
    http.Get("/promo/v1/click", beacon(Route::Click));
}

}  // namespace Server
