#pragma once
// One GET that blocks its caller until it finished or timed out.
#include <map>
#include <optional>
#include <string>

namespace ZentrikSdk {

class ZentrikWebRequest {
public:
    explicit ZentrikWebRequest(std::string url) : Url(std::move(url)) {}

    /// Blocks the calling thread, checking every 100 ms; a timeout of 0 or less waits for the
    /// request however long it takes. On time-out ErrorMessage is "Timeout" and IsDone false.
    void SendAndWait(int timeoutSeconds);

    const std::string Url;
    std::string Text;
    std::optional<std::string> ErrorMessage;
    bool IsDone = false;
    std::map<std::string, std::string> ResponseHeaders;
};

}  // namespace ZentrikSdk
