#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Wire {

/// Bytes from a peer that do not follow the protocol.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Appends values in their wire form.
class Writer {
public:
    void Write(std::uint8_t value);
    void Write(std::int8_t value);
    void Write(bool value);
    void Write(std::int32_t value);
    void Write(const std::string& value);
    void WriteCount(std::size_t count);

    std::string bytes;
};

/// Takes values off the front of received bytes, throwing Malformed rather than reading past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    void Read(std::uint8_t& value);
    void Read(std::int8_t& value);
    void Read(bool& value);
    void Read(std::int32_t& value);
    void Read(std::string& value);
    std::uint8_t ReadByte();
    std::size_t ReadCount();
    bool AtEnd() const { return rest.empty(); }

private:
    std::string_view Take(std::size_t size);
    std::uint32_t ReadUnsigned(int size);

    std::string_view rest;
};

} // namespace Wire
