#pragma once
#include <string>

namespace cs {

class Engine;

// Addresses the game opens, kept as settings so a build can point them elsewhere.
namespace links {
inline constexpr const char* kPrivacyKey = "link.privacyPolicy";          // splash and shop front
inline constexpr const char* kDialogPrivacyKey = "link.privacyPolicyDialog";  // dialogue manager
inline constexpr const char* kPublisherKey = "link.publisherPage";
inline constexpr const char* kStorePrefixKey = "link.storeDetailsPrefix";

inline constexpr const char* kPrivacyDefault = "https://casestudio.example/privacy-policy";
inline constexpr const char* kDialogPrivacyDefault = "https://casestudio.example/privacy-and-terms";
inline constexpr const char* kPublisherDefault = "https://play.google.com/store/apps/developer?id=Case+Studio+Games";
inline constexpr const char* kStorePrefixDefault = "https://play.google.com/store/apps/details?id=";

// The stored address, or the default when none is stored.
std::string address(Engine& engine, const char* key, const char* fallback);
// Opens the address in the system browser (only http and https are opened).
void open(Engine& engine, const std::string& url);
}  // namespace links

}  // namespace cs
