/*
 * Encodes the difference between two schema records as bytes and applies such bytes to a record.
 * Encoder and Decoder both walk T::Fields() through ForEachField, so the two ends need the same
 * field order. On the wire a record is a run of index, type byte and value, closed by EndOfRecord,
 * and the entries of arrays and maps repeat that form. Each entry is a patch against its old
 * counterpart, so the decoder must start from the state that the encoder took as before.
 */
#pragma once

#include "engine/wire/Bytes.h"
#include "engine/wire/Schema.h"

namespace Wire {
namespace Detail {

// The values go on the wire, from 0 for String to 6 for Map, so reordering the names changes the
// format.
enum class Type : std::uint8_t { String, Int8, UInt8, Int32, Boolean, Array, Map };

// Stands where a field index would, so index 255 cannot be used and a schema can have at most 255
// fields.
constexpr std::uint8_t EndOfRecord = 0xFF;
/// Looking up a key is linear, so a peer must not be able to send a huge map.
constexpr std::size_t MaxEntries = 1024;

// Left undefined, so a field of a type without a specialisation below fails to compile.
template <typename T>
struct TypeOf;
template <Type type>
using Is = std::integral_constant<Type, type>;
template <>
struct TypeOf<std::string> : Is<Type::String> {};
template <>
struct TypeOf<std::int8_t> : Is<Type::Int8> {};
template <>
struct TypeOf<std::uint8_t> : Is<Type::UInt8> {};
template <>
struct TypeOf<std::int32_t> : Is<Type::Int32> {};
template <>
struct TypeOf<bool> : Is<Type::Boolean> {};
template <Schema T>
struct TypeOf<std::vector<T>> : Is<Type::Array> {};
template <Schema T>
struct TypeOf<Map<T>> : Is<Type::Map> {};

template <typename Owner, typename Value>
constexpr std::uint8_t TypeByte(const Field<Owner, Value>&)
{
    return static_cast<std::uint8_t>(TypeOf<Value>::value);
}

template <Schema T>
void ForEachField(auto visit)
{
    std::uint8_t index = 0;
    // The comma fold visits from left to right, so indices rise from 0 in tuple order, which
    // Decoder::Record relies on.
    std::apply([&](const auto&... fields) { (visit(index++, fields), ...); }, T::Fields());
}

/// Writes what differs between two values.
struct Encoder {
    template <Schema T>
    void Record(const T& before, const T& after)
    {
        ForEachField<T>([&](std::uint8_t index, const auto& field) {
            // Equal fields leave no bytes, so two equal records encode as EndOfRecord alone.
            if (before.*field.member == after.*field.member)
                return;
            out.Write(index);
            out.Write(TypeByte(field));
            Value(before.*field.member, after.*field.member);
        });
        out.Write(EndOfRecord);
    }

    template <typename T>
    void Value(const T&, const T& after)
    {
        out.Write(after);
    }

    // Entries are matched by position, and those past the old end are encoded against a default T.
    // Going from two entries to one writes a count of 1 and one record; the decoder infers the
    // removal from the count.
    template <Schema T>
    void Value(const std::vector<T>& before, const std::vector<T>& after)
    {
        out.WriteCount(after.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            Record(i < before.size() ? before[i] : T{}, after[i]);
    }

    // Every key of the new map is written, even with an unchanged value, because the decoder drops
    // the keys it does not see and takes over the order of the rest.
    template <Schema T>
    void Value(const Map<T>& before, const Map<T>& after)
    {
        out.WriteCount(after.size());
        for (const auto& [key, value] : after) {
            const T* old = before.Find(key);
            out.Write(key);
            Record(old ? *old : T{}, value);
        }
    }

    Writer out;
};

/// Reads a patch into a value and notes what it changes.
struct Decoder {
    template <Schema T>
    void Record(T& record, const std::string& collection, const std::string& key)
    {
        // For collection "trucks" and key "0" this is "trucks/0/", so the field "parcels" gets the
        // path "trucks/0/parcels".
        const std::string prefix = collection.empty() ? "" : collection + '/' + key + '/';
        std::uint8_t next = in.ReadByte();
        // One pass suffices because indices must rise. After field 2, a next of 0 matches no later
        // field, stays in place and fails the check below, as an unknown index does.
        ForEachField<T>([&](std::uint8_t index, const auto& field) {
            if (index != next)
                return;
            if (in.ReadByte() != TypeByte(field))
                throw Malformed("A field has the wrong type");
            // Noted before the value is read, so that a collection's own change precedes those of
            // its entries.
            changes.push_back({Change::Kind::Changed, collection, key, std::string(field.name)});
            Value(record.*field.member, prefix + std::string(field.name));
            next = in.ReadByte();
        });
        if (next != EndOfRecord)
            throw Malformed("A field is unknown or out of order");
    }

    template <typename T>
    void Value(T& value, const std::string&)
    {
        in.Read(value);
    }

    // Entry moves the old elements out, so a throw halfway leaves the array gutted; ApplyPatch
    // therefore decodes into a copy.
    template <Schema T>
    void Value(std::vector<T>& array, const std::string& path)
    {
        std::vector<T> patched;
        const std::size_t size = ReadSize();
        for (std::size_t i = 0; i < size; ++i)
            patched.push_back(Entry(i < array.size() ? &array[i] : nullptr, path, std::to_string(i)));
        for (std::size_t i = size; i < array.size(); ++i)
            changes.push_back({Change::Kind::Removed, path, std::to_string(i)});
        array = std::move(patched);
    }

    template <Schema T>
    void Value(Map<T>& map, const std::string& path)
    {
        Map<T> patched;
        for (std::size_t left = ReadSize(); left > 0; --left) {
            std::string key;
            in.Read(key);
            // A second use of a key would also start from a value that the first had already moved
            // out.
            if (patched.Find(key))
                throw Malformed("A map names a key twice");
            patched[key] = Entry(map.Find(key), path, key);
        }
        // Only values were moved out above, so the old keys can still be compared.
        for (const auto& [key, value] : map) {
            if (!patched.Find(key))
                changes.push_back({Change::Kind::Removed, path, key});
        }
        map = std::move(patched);
    }

    template <Schema T>
    T Entry(T* old, const std::string& path, const std::string& key)
    {
        T entry = old ? std::move(*old) : T{};
        // If two changes are listed when a new record arrives, whatever its fields and nested
        // entries append is cut back to those two, and Added becomes the third.
        const std::size_t reported = changes.size();
        Record(entry, path, key);
        if (!old) {
            // The values that a record arrives with are not changes.
            changes.resize(reported);
            changes.push_back({Change::Kind::Added, path, key});
        }
        return entry;
    }

    std::size_t ReadSize()
    {
        const std::size_t size = in.ReadCount();
        if (size > MaxEntries)
            throw Malformed("A collection is too large");
        return size;
    }

    Reader in;
    // Shared by all nested calls, which is why Entry can cut off its tail.
    Changes changes{};
};

} // namespace Detail

/// The bytes that turn one state into another. A full state is the patch from a default one.
template <Schema T>
std::string EncodePatch(const T& before, const T& after)
{
    Detail::Encoder encoder;
    encoder.Record(before, after);
    return std::move(encoder.out.bytes);
}

/// Applies a patch whole and lists its changes in field-index order, or throws Malformed and changes nothing.
template <Schema T>
Changes ApplyPatch(T& state, std::string_view patch)
{
    // Decoding works on a copy, so a throw at any point leaves the caller's state as it was.
    T patched = state;
    Detail::Decoder decoder{Reader(patch)};
    decoder.Record(patched, "", "");
    if (!decoder.in.AtEnd())
        throw Malformed("Bytes follow the patch");
    state = std::move(patched);
    return std::move(decoder.changes);
}

} // namespace Wire
