#include "modules/tests/ModulesTest.h"
#include "modules/webview/WebViewWrapper.h"
#include "platform/webview/RecordingWebView.h"

namespace VNCore {
namespace {

using WebView = ModulesTest;

TEST_F(WebView, ItShowsOnlyWebPagesInsideItsFrameUntilItIsClosed)
{
    Await(Scenes::Add("WebViewFixture"));
    const QPointer<WebViewWrapper> panel = Find<WebViewWrapper>();
    const QPointer<Platform::RecordingWebView> view = Find<Platform::RecordingWebView>();
    std::vector<std::string> heard;
    panel->OnUrlError.Add([&](const std::string& url) { heard.push_back("error " + url); });
    panel->OnUrlLoaded.Add([&](const std::string& url) { heard.push_back("loaded " + url); });
    panel->OnWebViewClosed.Add([&] { heard.push_back(view ? "closing" : "closed"); });

    const std::string news = GetServer().HttpUrl() + "/news";
    panel->LoadUrl("file:///etc/passwd");
    panel->LoadUrl("https:///etc/passwd");
    panel->LoadUrl("javascript:alert(1)");
    panel->LoadUrl("http://example.com/news");
    panel->LoadUrl(news);
    Step(5);
    EXPECT_THAT(view->urls, testing::ElementsAre(news));
    EXPECT_TRUE(view->isVisible);
    EXPECT_EQ(view->margins, QMargins(34, 126, 34, 54));

    Tap("closeButton");
    Step();
    EXPECT_FALSE(panel || view);
    EXPECT_THAT(heard, testing::ElementsAre("error file:///etc/passwd", "error https:///etc/passwd",
                                            "error javascript:alert(1)", "error http://example.com/news",
                                            "loaded " + news, "closing"));
}

} // namespace
} // namespace VNCore
