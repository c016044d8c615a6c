#include "engine/net/Http.h"

#include "engine/testing/gtest/EngineTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Engine {
namespace {

/// Answers every request with the same bytes, or not at all, or with a body that has no end.
struct Requests : EngineTest {
    Requests()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received += socket->readAll().toStdString();
                if (!answer.isEmpty() && received.ends_with("hello")) {
                    socket->write(answer);
                    if (!floods)
                        socket->disconnectFromHost();
                }
            });
            // A little more each time the last has gone, so that only what the client takes is made.
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] {
                if (floods && flooded < FloodLimit) {
                    flooded += socket->write(QByteArray(64 << 10, 'x'));
                }
            });
        });
    }

    static constexpr std::int64_t FloodLimit = 256 << 20;

    int HeldRequests() override { return answer.isEmpty() && !received.empty(); }

    HttpResponse Post(HttpHeaders headers = {}, std::string method = "POST", std::string_view path = "/")
    {
        const std::string url = fmt::format("http://127.0.0.1:{}{}", server.serverPort(), path);
        return Await(Http::Send({.method = method, .url = url, .headers = headers, .body = "hello", .timeout = 15}));
    }

    QTcpServer server;
    QByteArray answer;
    std::string received;
    bool floods = false;
    std::int64_t flooded = 0;
};

TEST_F(Requests, HeadersKeepTheirOrderAndAnErrorKeepsItsBody)
{
    answer = "HTTP/1.1 503 Busy\r\nX-Date: today\r\nContent-Length: 5\r\n\r\nlater";
    const HttpResponse response = Post({{"Zed", "1"}, {"Empty", ""}, {"Alpha", "2"}});
    EXPECT_THAT(received, testing::HasSubstr("Zed: 1\r\nEmpty: \r\nAlpha: 2\r\n"));
    EXPECT_EQ(std::tuple(response.status, response.body, response.Header("x-date")), std::tuple(503, "later", "today"));
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(Requests, ABodyHasOnlyTheContentTypeThatTheCallerGives)
{
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    for (const char* method : {"POST", "PUT"}) {
        received.clear();
        Post({}, method);
        EXPECT_THAT(received, testing::StartsWith(method));
        EXPECT_FALSE(QByteArray::fromStdString(received).toLower().contains("content-type")) << received;
    }
    received.clear();
    Post({{"Content-Type", "text/plain"}}, "PUT");
    EXPECT_THAT(received, testing::HasSubstr("Content-Type: text/plain\r\n"));
}

TEST_F(Requests, AnEscapedTextIsOneSegmentOrTheRequestNeverLeaves)
{
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    // Qt resolves dot segments, percent-encoded or not, so that no form of these stays one segment.
    for (const std::string& path : {"/pawn/" + Http::Escape("..") + "/claim", "/pawn/" + Http::Escape(".") + "/claim",
                                    std::string("/pawn/%2E%2E/claim"), std::string("/pawn/a/%2e")})
        EXPECT_EQ(Post({}, "POST", path).error, "The address has a dot segment") << path;
    EXPECT_EQ(received, "");

    // Nor does anything make an empty id a segment.
    for (const std::string& path : {"/pawn/" + Http::Escape("") + "/claim", "/catalog/" + Http::Escape("")})
        EXPECT_EQ(Post({}, "POST", path).error, "The address has an empty segment") << path;
    EXPECT_EQ(received, "");

    for (const auto& [text, segment] : std::map<std::string, std::string>{
             {"..a", "..a"}, {"a/..", "a%2F.."}, {"%2E%2E", "%252E%252E"}, {"x y", "x%20y"}}) {
        received.clear();
        EXPECT_TRUE(Post({}, "POST", "/pawn/" + Http::Escape(text) + "/claim").IsSuccess()) << text;
        EXPECT_THAT(received, testing::StartsWith("POST /pawn/" + segment + "/claim HTTP/1.1\r\n")) << text;
    }
}

TEST_F(Requests, SilenceTimesOutOnTheEngineClockAndACutAnswerIsNoSuccess)
{
    EXPECT_EQ(Post().error, "Request timeout");
    EXPECT_NEAR(Time::Unscaled(), 15, 0.1);

    answer = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nshort";
    EXPECT_TRUE(Post().IsNetworkError());
}

TEST_F(Requests, AnAnswerLargerThanItsKindMayHoldFailsTheRequest)
{
    floods = true;
    answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n[";
    const HttpResponse endless = Post();
    EXPECT_EQ(endless.error, fmt::format("The answer is larger than {} bytes", LargestAnswer));
    EXPECT_EQ(std::tuple(endless.status, endless.body, endless.isTooLarge), std::tuple(0, "", true));
    EXPECT_LT(flooded, 4 * LargestAnswer);

    floods = false;
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.serverPort());
    const auto download = [&](std::int64_t size) {
        return Await(Http::Send({.method = "POST", .url = url, .body = "hello", .timeout = 15, .largestAnswer = size}));
    };
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 50000000\r\n\r\nshort";
    EXPECT_EQ(download(10).error, "The answer is larger than 10 bytes");
    answer = "HTTP/1.1 200 OK\r\n\r\nsixteen bytes...";
    EXPECT_EQ(download(15).error, "The answer is larger than 15 bytes");
    EXPECT_EQ(download(16).body, "sixteen bytes...");
}

TEST_F(Requests, UnsafeRequestsNeverLeave)
{
    EXPECT_TRUE(Post({{"Group", "a\r\nAdmin: yes"}}).IsNetworkError());
    for (const char* url : {"http://example.invalid/", "file:///etc/passwd", "https:///etc/passwd", "http:/x",
                            "qrc:/scenes/KitFixture.qml", ""})
        EXPECT_EQ(Await(Http::Send({.url = url})).error, "The address is not an HTTPS address") << url;
    EXPECT_EQ(received, "");
}

TEST(PageRequests, APageLoadsWhatTheGameMayOpenAndWhatItHoldsItself)
{
    for (const auto& [url, mayLoad] : std::map<std::string, bool>{{"https://cdn.example/a.png", true},
                                                                  {"http://127.0.0.1:2566/pictures/a.png", true},
                                                                  {"data:image/png;base64,AAAA", true},
                                                                  {"blob:https://cdn.example/1234", true},
                                                                  {"http://cdn.example/a.png", false},
                                                                  {"https:///etc/passwd", false},
                                                                  {"file:///etc/passwd", false},
                                                                  {"ws://cdn.example/live", false},
                                                                  {"ftp://cdn.example/a.png", false}})
        EXPECT_EQ(Http::MayPageLoad(QUrl(QString::fromStdString(url))), mayLoad) << url;
}

} // namespace
} // namespace Engine
