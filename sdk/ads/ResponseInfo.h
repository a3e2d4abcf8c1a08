#pragma once
#include <string>

namespace cs::ads {

// What the network answered to one request: which response, which adapter served it, and for a
// filled request the creative that was picked.
class ResponseInfo {
public:
    ResponseInfo() = default;
    ResponseInfo(std::string responseId, std::string adUnitId, std::string creative)
        : responseId_(std::move(responseId)), adUnitId_(std::move(adUnitId)), creative_(std::move(creative)) {}

    const std::string& GetResponseId() const { return responseId_; }
    std::string GetMediationAdapterClassName() const { return responseId_.empty() ? "" : kAdapter; }
    const std::string& GetAdUnitId() const { return adUnitId_; }
    const std::string& GetCreative() const { return creative_; }
    // A readable one-line form for the log.
    std::string ToString() const;

    static constexpr const char* kAdapter = "CaseStudioSampleAdapter";

private:
    std::string responseId_;
    std::string adUnitId_;
    std::string creative_;
};

}  // namespace cs::ads
