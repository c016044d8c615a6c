#include "modules/Modules.h"

#include "framework/app/VNApp.h"
#include "framework/clocks/VNRealWorldClocks.h"
#include "framework/saves/VNLocalSave.h"

namespace Kestrel {
namespace {

class AppModules final : public IAppModules {
    /// The order of registration is the order of every lifecycle call.
    void CreateModules(const VNArguments& arguments) override
    {
        VNModules& app = VNApp::Modules();

        app.SaveArchive = VNApp::CreateSaveArchive(arguments);
        const auto encoder = std::make_shared<SaveFileEncoder>();
        app.LocalSave =
            VNApp::Register(std::make_shared<VNLocalSave>(app.SaveArchive, encoder, VNApp::LocalSaveFilePath()));

        app.Clocks = VNApp::Register(VNRealWorldClocks::Create());
    }

    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogInstall(InternetStatus, bool, TimeSpan) override {}
};

} // namespace

std::shared_ptr<IAppModules> LibraryModules()
{
    return std::make_shared<AppModules>();
}

} // namespace Kestrel
