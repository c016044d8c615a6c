// Fuzzes: engine/wire/Bytes.cpp engine/wire/Frame.cpp
#include "engine/wire/Frame.h"
#include "engine/wire/Patch.h"
#include "engine/wire/tests/Fleet.h"

using namespace Wire;
using Testing::Fleet;

namespace {

/// Whatever state a peer can make, it must survive being sent on.
void ApplyAndResend(std::string_view patch)
{
    Fleet before{.name = "depot", .trucks = {{.fuel = 5}}};
    before.trucks[0].parcels["a"].floor = 1;
    Fleet after = before;
    ApplyPatch(after, patch);

    Fleet copy = before;
    ApplyPatch(copy, EncodePatch(before, after));
    if (copy != after)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const Frame frame = DecodeFrame({reinterpret_cast<const char*>(data), size});
        if (frame.kind == FrameKind::Patch)
            ApplyAndResend(frame.payload);
        else
            TextOrEmpty(ParseJson(frame.payload), "sessionId");
    } catch (const Malformed&) {
        // The one way in which bad input may end.
    }
    return 0;
}
