#pragma once

#include "framework/text/EnumNames.h"

namespace Kestrel {

enum class DebugUiPosition { TopLeft, TopRight, BottomLeft, BottomRight };

inline EnumNames<DebugUiPosition> NamesOf(DebugUiPosition)
{
    return {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
}

/// The debug console's settings, from the resource "DebugLogConfig".
struct DebugLogConfig {
    static void Members(auto& self, auto member)
    {
        member("AnchorPosition", self.AnchorPosition);
        member("LogToDataDog", self.LogToDataDog);
    }

    /// Also sets remote logging as the resource says.
    static const DebugLogConfig& Get();

    /// The corner of the console's button.
    DebugUiPosition AnchorPosition = DebugUiPosition::TopLeft;
    bool LogToDataDog = false;
};

} // namespace Kestrel
