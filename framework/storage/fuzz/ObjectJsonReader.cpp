// Fuzzes: framework/storage/ObjectJson.cpp framework/text/Dates.cpp engine/core/Json.cpp
#include "framework/storage/tests/Inventory.h"

using namespace VNCore;

// Reads the input as a record and writes it back, so that one input tries both directions. An
// exception of another type escapes and ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        const auto inventory = VNObjectSerializer::DeserializeFromJson<Testing::Inventory>(text);
        const std::string written = VNObjectSerializer::SerializeToJson(inventory);
        if (!std::ranges::all_of(written, [](char character) { return character >= ' ' && character <= '~'; }))
            std::abort();
    } catch (const FormatException&) {
        // The one way in which bad input may end.
    }
    return 0;
}
