#pragma once
// Outcome of one ad impression as the ads facade reports it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Wendax {

enum class AdsImpressionResultCode : std::int32_t {
    None = 0,
    Ok = 1,
    Failed = 2,
    Aborted = 3,
    NotSupported = 4,
    AdsNotAvailable = 5,
    ConcurentOperationDenied = 6,
};

const char* ToString(AdsImpressionResultCode code);

/// What a caller learns when an impression ends (or is refused).
class IAdsImpressionResult {
public:
    virtual ~IAdsImpressionResult() = default;
    virtual AdsImpressionResultCode ResultCode() const = 0;
    /// Whether a rewarded video was watched to the end.
    virtual bool IsWatched() const = 0;
};

/// "AdsImpressionResult: ResultCode = Ok, IsWatched = True".
std::string ToString(const IAdsImpressionResult& result);

/// The facade's own result record.
class AdsImpressionResult : public IAdsImpressionResult {
public:
    /// That code, not watched.
    explicit AdsImpressionResult(AdsImpressionResultCode resultCode) : _resultCode(resultCode) {}
    /// Code Ok with the given flag.
    explicit AdsImpressionResult(bool isWatched) : _resultCode(AdsImpressionResultCode::Ok), _isWatched(isWatched) {}

    AdsImpressionResultCode ResultCode() const override { return _resultCode; }
    bool IsWatched() const override { return _isWatched; }
    void SetIsWatched(bool value) { _isWatched = value; }
    std::string ToString() const { return Wendax::ToString(*this); }

private:
    AdsImpressionResultCode _resultCode;
    bool _isWatched = false;
};

using AdsImpressionResultPtr = std::shared_ptr<const IAdsImpressionResult>;
/// Called once per show request; may be empty.
using AdsImpressionCallback = std::function<void(AdsImpressionResultPtr)>;

}  // namespace Wendax
