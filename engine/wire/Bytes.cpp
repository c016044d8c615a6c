/*
 * Turns values into bytes, lowest byte first, and back. Writer and Reader must agree on widths:
 * one byte for small integers and flags, four for larger integers, two for the count before a
 * text. No type is recorded, so values have to be read in the order they were written.
 */
#include "engine/wire/Bytes.h"

#include <limits>

namespace Wire {
namespace {

constexpr int CountSize = 2;

void AppendUnsigned(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

void Writer::Write(std::uint8_t value)
{
    AppendUnsigned(bytes, value, 1);
}

void Writer::Write(std::int8_t value)
{
    Write(static_cast<std::uint8_t>(value));
}

void Writer::Write(bool value)
{
    Write(static_cast<std::uint8_t>(value));
}

void Writer::Write(std::int32_t value)
{
    AppendUnsigned(bytes, static_cast<std::uint32_t>(value), 4);
}

void Writer::Write(const std::string& value)
{
    WriteCount(value.size());
    bytes += value;
}

void Writer::WriteCount(std::size_t count)
{
    // In two bytes, 65536 would go out as 0.
    if (count > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("A text or collection is too long for the wire");
    AppendUnsigned(bytes, static_cast<std::uint32_t>(count), CountSize);
}

void Reader::Read(std::uint8_t& value)
{
    value = ReadByte();
}

void Reader::Read(std::int8_t& value)
{
    value = static_cast<std::int8_t>(ReadByte());
}

void Reader::Read(bool& value)
{
    const auto byte = ReadByte();
    if (byte > 1)
        throw Malformed("A flag is neither 0 nor 1");
    value = byte == 1;
}

void Reader::Read(std::int32_t& value)
{
    value = static_cast<std::int32_t>(ReadUnsigned(4));
}

void Reader::Read(std::string& value)
{
    value = Take(ReadCount());
}

std::uint8_t Reader::ReadByte()
{
    return static_cast<std::uint8_t>(ReadUnsigned(1));
}

std::size_t Reader::ReadCount()
{
    return ReadUnsigned(CountSize);
}

std::string_view Reader::Take(std::size_t size)
{
    // Checked before rest moves, so a failed read consumes nothing of the bytes it asked for.
    if (size > rest.size())
        throw Malformed("The frame ends too early");
    const auto taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

std::uint32_t Reader::ReadUnsigned(int size)
{
    std::uint32_t value = 0;
    int shift = 0;
    // Taken as unsigned, since a negative char would fill the higher bits when widened. The bytes
    // 2 and 1 give 2 + (1 << 8) = 258.
    for (const unsigned char byte : Take(size)) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

} // namespace Wire
