#pragma once
#include <string>

#include "sdk/ads/ResponseInfo.h"

namespace cs::ads {

// A failure reported by the network: a code, the network's domain and a message.
class AdError {
public:
    // The codes the network uses, in the numbering mobile networks share.
    enum Code {
        InternalError = 0,
        InvalidRequest = 1,
        NetworkError = 2,
        NoFill = 3,
        AdAlreadyUsed = 19,
        AdDestroyed = 20,
        AnotherAdShowing = 21,
        ShowFailed = 22,
    };
    static constexpr const char* kDomain = "com.casestudio.ads";

    AdError() = default;
    AdError(int code, std::string message) : code_(code), message_(std::move(message)) {}
    virtual ~AdError() = default;

    int GetCode() const { return code_; }
    const std::string& GetDomain() const { return domain_; }
    const std::string& GetMessage() const { return message_; }
    virtual std::string ToString() const;

private:
    int code_ = InternalError;
    std::string domain_ = kDomain;
    std::string message_;
};

// A failed load: the error and what the network answered.
class LoadAdError : public AdError {
public:
    LoadAdError() = default;
    LoadAdError(int code, std::string message, ResponseInfo info)
        : AdError(code, std::move(message)), info_(std::move(info)) {}
    const ResponseInfo& GetResponseInfo() const { return info_; }
    std::string ToString() const override;

private:
    ResponseInfo info_;
};

// Why the ad inspector could not open.
class AdInspectorError : public AdError {
public:
    using AdError::AdError;
};

}  // namespace cs::ads
