#pragma once

#include <QLocale>

#include <string>

/// The cultures in which prices are written.
namespace VNCore::CurrencyCultures {

inline QLocale UnitedKingdom()
{
    return {QLocale::English, QLocale::UnitedKingdom};
}

inline QLocale UnitedStates()
{
    return {QLocale::English, QLocale::UnitedStates};
}

inline QLocale defaultCulture()
{
    return UnitedStates();
}

/// "$1,234.00", whatever the device's culture.
inline std::string GetPriceString(int price)
{
    return defaultCulture().toCurrencyString(double(price), {}, 2).toStdString();
}

} // namespace VNCore::CurrencyCultures
