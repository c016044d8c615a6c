// Fuzzes: framework/saves/SaveFileEncoder.cpp framework/storage/ObjectJson.cpp engine/core/Json.cpp
#include "framework/saves/SaveFileEncoder.h"
#include "framework/utilities/Errors.h"

using namespace VNCore;

// Only FormatException is caught, so any other exception counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const SaveFile save = SaveFileEncoder("/data/app").Decode({reinterpret_cast<const char*>(data), size});
        for (const auto& [path, bytes] : save.FilesInSave) {
            // The slash added at the end lets the search also find a path that ends in "/..", such
            // as /data/app/a/.. itself.
            const bool staysInside = path.starts_with("/data/app/") && (path + '/').find("/../") == std::string::npos;
            if (!staysInside || std::cmp_not_equal(bytes.size(), save.Header.FileSizes.at(path)))
                std::abort();
        }
    } catch (const FormatException&) {
        // The one way in which bad input may end.
    }
    return 0;
}
