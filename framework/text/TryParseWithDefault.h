#pragma once

#include <cstdint>
#include <string_view>

/// Reads numbers in the device's culture; text that is no number of the type gives the default.
namespace VNCore::TryParseWithDefault {

std::uint8_t ToByte(std::string_view valueToParse, std::uint8_t defaultValue);
std::int8_t ToSByte(std::string_view valueToParse, std::int8_t defaultValue);
std::int16_t ToInt16(std::string_view valueToParse, std::int16_t defaultValue);
std::int32_t ToInt32(std::string_view valueToParse, std::int32_t defaultValue);
std::int64_t ToInt64(std::string_view valueToParse, std::int64_t defaultValue);
std::uint16_t ToUInt16(std::string_view valueToParse, std::uint16_t defaultValue);
std::uint32_t ToUInt32(std::string_view valueToParse, std::uint32_t defaultValue);
std::uint64_t ToUInt64(std::string_view valueToParse, std::uint64_t defaultValue);

/// These also take group separators and an exponent.
float ToSingle(std::string_view valueToParse, float defaultValue);
double ToDouble(std::string_view valueToParse, double defaultValue);
/// Takes a trailing sign, and no exponent.
long double ToDecimal(std::string_view valueToParse, long double defaultValue);

} // namespace VNCore::TryParseWithDefault
