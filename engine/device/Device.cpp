/*
 * Answers what the app asks about its device: settings come first, and the host system or a fixed
 * value fills in where one is missing. The id is kept in a file in the data folder instead, and is
 * read or made when its run state is built. An address to open passes a check of its scheme, then
 * goes to the handlers of UrlOpened if there are some, and otherwise to the desktop.
 */
#include "engine/device/Device.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/device/Files.h"
#include "engine/device/Settings.h"

#include <QDesktopServices>
#include <QLocale>
#include <QUuid>

namespace Engine {

DevicePlatform Device::ReportedPlatform()
{
    const auto name = Settings::Get("device.platform", std::string("Android"));
    // The match is exact, so "android" gives Linux, as does every other unknown name.
    return name == "Android"  ? DevicePlatform::Android
           : name == "IPhone" ? DevicePlatform::IPhone
                              : DevicePlatform::Linux;
}

std::string Device::SystemLanguage()
{
    // The C locale names no spoken language, so English stands in for it.
    const QLocale::Language language = QLocale::system().language();
    return Settings::Get("device.language",
                         QLocale::languageToString(language == QLocale::C ? QLocale::English : language).toStdString());
}

std::string Device::Id()
{
    struct Identity {
        Identity()
        {
            // An id is a few dozen characters.
            constexpr std::uintmax_t LargestId = 1024;
            const std::filesystem::path file = DataFolder() / "device-id";
            try {
                const auto stored = Files::Read(file, LargestId);
                // QUuid reads an id with or without braces, so the length must also match that of
                // a fresh one.
                if (stored && !QUuid::fromString(QString::fromStdString(*stored)).isNull() &&
                    stored->size() == id.size()) {
                    id = *stored;
                    return;
                }
                // Joins the path of a file that Read refuses; a missing file skips it and gets its
                // id without a warning.
                if (stored)
                    throw Files::Unusable(file, "holds no device id");
            } catch (const Files::Unusable& error) {
                // The old file is moved away before the write below, which would otherwise replace
                // it.
                RunLogged([&] {
                    Log::Warning("{}: the device takes a new id, and the file is kept as {}", error.what(),
                                 Files::SetAside(file).filename().string());
                });
            }
            RunLogged([&] { Files::Write(file, id); });
        }

        // Set before the constructor's body runs, so it serves there as the length to compare with
        // and as the id to store.
        std::string id = Random::Guid();
    };
    return RunState<Identity>().id;
}

std::string Device::Model()
{
    return Settings::Get("device.model", QSysInfo::currentCpuArchitecture().toStdString() + " computer");
}

std::string Device::OperatingSystem()
{
    return Settings::Get("device.operatingSystem", QSysInfo::prettyProductName().toStdString());
}

bool Device::HasNetwork()
{
    return Settings::Get("device.hasNetwork", true);
}

std::filesystem::path Device::DataFolder()
{
    return Application::Current().GetOptions().dataFolder;
}

void Device::OpenUrl(const std::string& url)
{
    // Addresses come from servers too, and the system would just as readily open a local file or program.
    static const QStringList Schemes{"http", "https", "mailto", "market", "itms-apps"};
    const QUrl address(QString::fromStdString(url));
    // QUrl gives the scheme in lower case, so "HTTPS:" passes, while an address without a scheme
    // is refused.
    if (!Schemes.contains(address.scheme()))
        Log::Warning("Refused to open \"{}\"", url);
    else if (!UrlOpened().IsEmpty())
        UrlOpened().Raise(url);
    else if (!QDesktopServices::openUrl(address))
        Log::Warning("No program here opens \"{}\"", url);
}

Event<const std::string&>& Device::UrlOpened()
{
    struct Opened {
        Event<const std::string&> event;
    };
    return RunState<Opened>().event;
}

} // namespace Engine
