#pragma once

#include "engine/core/Json.h"
#include "framework/text/EnumNames.h"

namespace VNCore {

enum class DebugUiPosition { TopLeft, TopRight, BottomLeft, BottomRight };

inline EnumNames<DebugUiPosition> NamesOf(DebugUiPosition)
{
    return {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
}

/// The debug console's settings, from the resource "DebugLogConfig".
struct DebugLogConfig {
    /// A corner of a name that this build does not know is the default one, so that the console still starts and
    /// keeps the other settings.
    friend void from_json(const Engine::Json& json, DebugLogConfig& config);

    static void Fields(auto& self, auto member)
    {
        member("AnchorPosition", self.AnchorPosition);
        member("LogToDataDog", self.LogToDataDog);
        member("CriticalColor", self.CriticalColor);
        member("ErrorColor", self.ErrorColor);
        member("WarningColor", self.WarningColor);
        member("InfoColor", self.InfoColor);
        member("VerboseColor", self.VerboseColor);
    }

    /// Also sets remote logging as the resource says.
    static const DebugLogConfig& Get();

    /// The corner of the console's button.
    DebugUiPosition AnchorPosition = DebugUiPosition::TopLeft;
    bool LogToDataDog = false;
    /// For a game's own views of the log. The console's lines take their colours from LogConfig.
    std::string CriticalColor = "black";
    std::string ErrorColor = "red";
    std::string WarningColor = "yellow";
    std::string InfoColor = "gray";
    std::string VerboseColor = "white";
};

} // namespace VNCore
