#pragma once

#include "framework/text/EnumNames.h"

#include <string>
#include <vector>

namespace VNCore {

enum class StoreName { Google, Apple, Amazon };
enum class AdsConfigOrigin { Remote, Local, Dummy };

inline EnumNames<StoreName> NamesOf(StoreName)
{
    return {"Google", "Apple", "Amazon"};
}

inline EnumNames<AdsConfigOrigin> NamesOf(AdsConfigOrigin)
{
    return {"Remote", "Local", "Dummy"};
}

namespace BuildTools {

/// What differs between builds of one game: the resource "BuildConfig" with the setting "build" laid over it.
struct BuildConfig {
    enum class BuildType { Dev, Prod, Rc };

    /// Read once a run. Throws unless there is exactly one such resource.
    static const BuildConfig& Get();

    /// "google", "apple" or "amazon".
    std::string StoreString() const;
    bool DebugBuild() const;
    /// Indented JSON.
    std::string ToString() const;

    bool isRelease = false;
    std::string buildString;
    std::string buildVersion;
    int versionCode = 0;
    bool debugTools = false;
    AdsConfigOrigin adsConfigOrigin = AdsConfigOrigin::Remote;
    bool assertions = false;
    bool isServerDevEnvironment = false;
    bool debugLogs = false;
    StoreName store = StoreName::Google;
    std::string gameBuildKey;
    std::string appStoreId;
    std::string facebookAppId;
    std::vector<std::string> facebookPermissions;
    std::string appsFlyerKey;
    std::string iosAppId;
    std::string gcmNumber;
    std::string senderId;
    std::string bundleId;
    std::string gitCommit;
    std::string swrveAppKey;
    std::string swrveAppId;
    std::string admobAppIdAndroid;
    std::string admobAppIdIos;
    bool debugStopwatch = false;

    static void Members(auto& self, auto member)
    {
        member("isRelease", self.isRelease);
        member("buildString", self.buildString);
        member("buildVersion", self.buildVersion);
        member("versionCode", self.versionCode);
        member("debugTools", self.debugTools);
        member("adsConfigOrigin", self.adsConfigOrigin);
        member("assertions", self.assertions);
        member("isServerDevEnvironment", self.isServerDevEnvironment);
        member("debugLogs", self.debugLogs);
        member("store", self.store);
        member("gameBuildKey", self.gameBuildKey);
        member("appStoreId", self.appStoreId);
        member("facebookAppId", self.facebookAppId);
        member("facebookPermissions", self.facebookPermissions);
        member("appsFlyerKey", self.appsFlyerKey);
        member("iosAppId", self.iosAppId);
        member("gcmNumber", self.gcmNumber);
        member("senderId", self.senderId);
        member("bundleId", self.bundleId);
        member("gitCommit", self.gitCommit);
        member("swrveAppKey", self.swrveAppKey);
        member("swrveAppId", self.swrveAppId);
        member("admobAppIdAndroid", self.admobAppIdAndroid);
        member("admobAppIdIos", self.admobAppIdIos);
        member("debugStopwatch", self.debugStopwatch);
    }
};

} // namespace BuildTools
} // namespace VNCore
