#include "modules/tests/ModulesTest.h"
#include "modules/webview/WebViewWrapper.h"
#include "platform/webview/BrowserWebView.h"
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

TEST_F(WebView, APagesConsoleIsLoggedBelowAnErrorWithoutItsQuery)
{
    // Only the page's handler is met here: the browser itself trips the sanitizers.
    const auto* view = SceneObject::Create("page").Add<Platform::BrowserWebView>();
    const QUrl page("https://reader:secret@news.example/today?token=secret#top");
    view->reportConsoleMessage(true, "Uncaught TypeError: x is undefined", page);
    view->reportConsoleMessage(false, "hello " + QString(10'000, 'x'), page);

    EXPECT_EQ(CountLogged("The page https://news.example/today reports: Uncaught TypeError: x is undefined"), 1);
    EXPECT_EQ(CountLogged("The page https://news.example/today says: hello xxx"), 1);
    for (const LogLine& line : Logs()) {
        EXPECT_LT(line.kind, LogKind::Error) << line.text;
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("secret")));
        EXPECT_LT(line.text.size(), 600u);
    }
}

} // namespace
} // namespace VNCore
