/*
 * Smooths the frame time on every update and shows it at once, while memory is read from the
 * system only at intervals.
 */
#include "modules/devtools/PerformanceDebugUI.h"

#include "framework/utilities/Extensions.h"

#include <unistd.h>

#include <fstream>

namespace VNCore {

constexpr auto FPS_FORMAT = "{0:.0f} fps ({1:.1f} ms)";
constexpr auto MEMORY_FORMAT = "{0:.1f} Mb";
constexpr double MEMORY_TO_MB = 1e-6;
constexpr float SEC_TO_MSEC = 1000;

static double ResidentBytes()
{
    double allPages = 0;
    double residentPages = 0;
    // The second field counts resident pages, hence the multiplication by the page size. If the
    // file cannot be opened the result is 0.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE));
}

void PerformanceDebugUI::Start()
{
    Extensions::ThrowIfNull(FpsText, "FpsText");
    Extensions::ThrowIfNull(MemoryText, "MemoryText");
    ShowFrameRate();
    ShowMemory();
}

void PerformanceDebugUI::Update()
{
    // A QPointer turns null when its label is destroyed.
    if (!FpsText || !MemoryText)
        return;

    // With a factor of 0.1, an average of 20 ms and a frame of 30 ms give 21 ms.
    frameTime += (Time::UnscaledDelta() - frameTime) * SmoothFactor;
    ShowFrameRate();

    sinceRefresh += Time::UnscaledDelta();
    if (sinceRefresh > RefreshRateInSeconds)
        ShowMemory();
}

void PerformanceDebugUI::ShowFrameRate()
{
    FpsText->SetText(fmt::format(FPS_FORMAT, frameTime > 0 ? 1 / frameTime : 0, frameTime * SEC_TO_MSEC));
}

void PerformanceDebugUI::ShowMemory()
{
    MemoryText->SetText(fmt::format(MEMORY_FORMAT, ResidentBytes() * MEMORY_TO_MB));
    sinceRefresh = 0;
}

} // namespace VNCore
