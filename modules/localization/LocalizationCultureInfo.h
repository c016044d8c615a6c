#pragma once

#include <QLocale>

#include <span>
#include <string_view>

namespace VNCore {

/// A language that a device may be set to.
struct LocalizationCultureInfo {
    /// Its English name, and its code.
    std::string_view FullName;
    std::string_view Name;

    static std::span<const LocalizationCultureInfo> AllCultureInfos();
    /// The device's; null when it is none of these.
    static const LocalizationCultureInfo* Current();

    /// Its place in AllCultureInfos.
    int KestrelLangType() const;
    QLocale CultureInfo() const;
};

} // namespace VNCore
