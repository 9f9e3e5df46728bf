// The services' configuration: the log's app token, the ad-free switch, the ad unit ids and the
// attribution token, with the addresses of the outside servers. The game fills it once from its
// shipped values and its settings; the services read it through TavrinConfig::CONFIG().
#pragma once

#include <optional>
#include <string>

namespace Tavrin {

struct TavrinConfig {
    static constexpr const char* s_rootFolderName = "TavrinSdk";

    std::string appToken = "qorv";  // of every request to the log server
    bool freeAds = false;           // no full-screen ad or MREC; rewards granted at once
    std::string mediationBanner;
    std::string mediationInterstitial;
    std::string mediationRewarded;
    std::string mediationMREC;
    std::string mediationAppOpen;
    std::string attributionAppToken;

    // The application's version text, "major.minor" as a store shows it.
    std::string appVersionName = "1.1";
    // Root address of the log server ("https://host:port/log/v1"); empty sends nothing.
    std::string logServer;
    // Address of the session server; empty opens no session.
    std::string sessionServer;
    // Key string of the cipher of the SDK's stored records (a setting of the game).
    std::string recordKey;
    // Trust these certificates for the servers instead of the system's (a test's own).
    std::string caFile;

    // The configuration in use; none until one is set.
    static const TavrinConfig* CONFIG();
    static void Set(std::optional<TavrinConfig> config);
    static void Init() {}
};

}  // namespace Tavrin
