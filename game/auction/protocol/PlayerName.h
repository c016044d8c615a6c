#pragma once

#include <string_view>

namespace Zarvex::Protocol {

/// True for a name of nothing but blanks, invisible marks and the fillers that draw as blanks, which would show as
/// no name at all. The name editor and the server refuse such a name alike.
bool IsBlankName(std::string_view name);

} // namespace Zarvex::Protocol
