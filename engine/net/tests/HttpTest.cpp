/*
 * Sends real requests over loopback sockets to small servers and checks the HttpResponse that
 * comes back. Requests holds a server on the test's own thread, which answers as the event loop
 * turns; the redirect test builds another of that kind. Flood writes from a thread of its own
 * through plain sockets, so that an answer can pour in while the test's thread is busy. A test
 * sets the answer before it sends, and clears the gathered bytes where it looks at one request
 * alone.
 */
#include "engine/net/Http.h"

#include "engine/testing/gtest/EngineTest.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace Engine {
namespace {

/// Answers every request with the same bytes, or not at all, or with a body that has no end.
struct Requests : EngineTest {
    // Wires the server up with signals on this thread: a connection gathers what it receives, and
    // the answer goes out once the body has come. Nothing here blocks, so client and server can
    // share one event loop.
    Requests()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received += socket->readAll().toStdString();
                // "hello" is the body that Post sends, so the request has come whole by then, even
                // when it arrives in pieces. A request with another body would get no answer.
                if (!answer.isEmpty() && received.ends_with("hello")) {
                    socket->write(answer);
                    // Closing after the pending bytes have gone ends an answer that gives no
                    // length, and cuts short one that announces more than it holds.
                    if (!floods)
                        socket->disconnectFromHost();
                }
            });
            // A little more each time the last has gone, so that only what the client takes is made.
            QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] {
                // The written answer sets this off, and each piece sets off the next, until the
                // limit is reached or the client has gone.
                if (floods && flooded < FloodLimit) {
                    flooded += socket->write(QByteArray(64 << 10, 'x'));
                }
            });
        });
    }

    // 256 MiB, 64 times the 4 MiB that an answer may hold by default, so a client that stops at
    // its bound leaves most of it unwritten.
    static constexpr std::int64_t FloodLimit = 256 << 20;

    // 1 once a request has come that gets no answer, else 0. It does not count requests, and stays
    // 1 until an answer is set or the gathered bytes are cleared.
    int HeldRequests() override { return answer.isEmpty() && !received.empty(); }

    // The address is loopback, so plain HTTP is allowed. The timeout counts seconds on the
    // engine's clock, not the machine's.
    HttpResponse Post(HttpHeaders headers = {}, std::string method = "POST", std::string_view path = "/")
    {
        const std::string url = fmt::format("http://127.0.0.1:{}{}", server.serverPort(), path);
        return Await(Http::Send({.method = method, .url = url, .headers = headers, .body = "hello", .timeout = 15}));
    }

    QTcpServer server;
    // Raw bytes, status line and all, so that a test can also send what is not HTTP. Empty means
    // silence.
    QByteArray answer;
    // What all connections have sent so far, one request after another; the fixture itself does
    // not clear it.
    std::string received;
    bool floods = false;
    // Counts the flood's pieces, without the answer that starts it.
    std::int64_t flooded = 0;
};

TEST_F(Requests, HeadersKeepTheirOrderAndAnErrorKeepsItsBody)
{
    answer = "HTTP/1.1 503 Busy\r\nX-Date: today\r\nContent-Length: 5\r\n\r\nlater";
    // The names are out of alphabetical order, so that sorting would show, and a header with an
    // empty value must still travel.
    const HttpResponse response = Post({{"Zed", "1"}, {"Empty", ""}, {"Alpha", "2"}});
    EXPECT_THAT(received, testing::HasSubstr("Zed: 1\r\nEmpty: \r\nAlpha: 2\r\n"));
    // The header came as "X-Date" and is found as "x-date". Qt calls a 503 an error too, but Read
    // sees that it restates the status and keeps the body.
    EXPECT_EQ(std::tuple(response.status, response.body, response.Header("x-date")), std::tuple(503, "later", "today"));
    // Answer lets no request end in the frame that sent it, so one frame is the least, and waiting
    // for the server adds no more.
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(Requests, ABodyHasOnlyTheContentTypeThatTheCallerGives)
{
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    for (const char* method : {"POST", "PUT"}) {
        // The bytes of the last request would otherwise stand before this one's, and the check of
        // the first word would read the wrong request.
        received.clear();
        Post({}, method);
        EXPECT_THAT(received, testing::StartsWith(method));
        // Header names have no fixed case, so the request is lowered before the search.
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
    // Exchange refuses the address before it opens a connection, so the server has seen nothing.
    EXPECT_EQ(received, "");

    // Nor does anything make an empty id a segment.
    for (const std::string& path : {"/pawn/" + Http::Escape("") + "/claim", "/catalog/" + Http::Escape("")})
        EXPECT_EQ(Post({}, "POST", path).error, "The address has an empty segment") << path;
    EXPECT_EQ(received, "");

    // Dots are harmless beside other text, an escaped slash does not split a segment, and an
    // escaped percent sign keeps "%2E%2E" from being read as dots: Qt decodes "%252E" once, to
    // "%2E", and no further.
    for (const auto& [text, segment] : std::map<std::string, std::string>{
             {"..a", "..a"}, {"a/..", "a%2F.."}, {"%2E%2E", "%252E%252E"}, {"x y", "x%20y"}}) {
        received.clear();
        EXPECT_TRUE(Post({}, "POST", "/pawn/" + Http::Escape(text) + "/claim").IsSuccess()) << text;
        // The check is made on the request line as the server got it, after all that Qt does to an
        // address.
        EXPECT_THAT(received, testing::StartsWith("POST /pawn/" + segment + "/claim HTTP/1.1\r\n")) << text;
    }
}

TEST_F(Requests, SilenceTimesOutOnTheEngineClockAndACutAnswerIsNoSuccess)
{
    // No answer is set yet, so the server takes the request and stays silent.
    EXPECT_EQ(Post().error, "Request timeout");
    // The deadline is looked at once a frame, so the request may end slightly after second 15.
    EXPECT_NEAR(Time::Unscaled(), 15, 0.1);

    // The status 200 does arrive, but the close after 5 of 500 bytes is a network error, for which
    // Read returns status 0 and drops the body.
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nshort";
    EXPECT_TRUE(Post().IsNetworkError());
}

TEST_F(Requests, AnAnswerThatCannotBeReadIsNotTakenForAServerThatWasNeverReached)
{
    // Qt reports each of these as the server's close.
    const std::pair<QByteArray, std::string> answers[]{
        {"garbage\r\n\r\n", "The server closed the connection without an answer that can be read"},
        {"HTTP/1.1 2x0 OK\r\n\r\n", "The server closed the connection without an answer that can be read"},
        // Nothing but blank lines, which Qt skips.
        {"\r\n", "The server closed the connection without an answer that can be read"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nshort",
         "The answer is broken, as the connection closed before its end"},
    };
    // The first three leave no header behind, and the request had been sent, which Read takes for
    // an unreadable answer. The last has headers, so it counts as one that was broken off.
    for (const auto& [bytes, error] : answers) {
        answer = bytes;
        const HttpResponse response = Post();
        EXPECT_EQ(std::tuple(response.status, response.error), std::tuple(0, error + " (RemoteHostClosedError)"))
            << bytes.toStdString();
    }

    // A server that is not there at all.
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.serverPort());
    // The address is put together before this, since a server that no longer listens gives 0 as
    // its port. Nothing can be sent now, which is what leads Read to its third message.
    server.close();
    EXPECT_EQ(Await(Http::Send({.url = url, .timeout = 15})).error,
              "Cannot connect to destination host (ConnectionRefusedError)");
}

TEST_F(Requests, AnAnswerLargerThanItsKindMayHoldFailsTheRequest)
{
    floods = true;
    // No length is announced, so the bound can be broken only by the bytes that come.
    answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n[";
    const HttpResponse endless = Post();
    EXPECT_EQ(endless.error, fmt::format("The answer is larger than {} bytes", LargestAnswer));
    // What was taken up to the bound is thrown away; a caller gets no part of a body that is too
    // large.
    EXPECT_EQ(std::tuple(endless.status, endless.body, endless.isTooLarge), std::tuple(0, "", true));
    // This server shares the test's thread, so how far it writes ahead of the client's end depends on the socket
    // buffers and the order of events; the memory that an endless answer costs is shown by the floods from another
    // thread. Here the request only has to end long before the flood runs out.
    EXPECT_LT(flooded, FloodLimit);

    // The server closes after its answer again, which the answer without a length below needs in
    // order to end.
    floods = false;
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.serverPort());
    const auto download = [&](std::int64_t size) {
        return Await(Http::Send({.method = "POST", .url = url, .body = "hello", .timeout = 15, .largestAnswer = size}));
    };
    // Five bytes come, well within 10, so it is the announced length alone that fails this
    // request.
    answer = "HTTP/1.1 200 OK\r\nContent-Length: 50000000\r\n\r\nshort";
    EXPECT_EQ(download(10).error, "The answer is larger than 10 bytes");
    // The bound is inclusive: 16 bytes pass a bound of 16. With 15, the one byte more that Answer
    // may read shows that the body is too large.
    answer = "HTTP/1.1 200 OK\r\n\r\nsixteen bytes...";
    EXPECT_EQ(download(15).error, "The answer is larger than 15 bytes");
    EXPECT_EQ(download(16).body, "sixteen bytes...");
}

std::string Gzip(const std::string& text)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own;
    // 15 is the largest window.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings above, so it is asked for after them. With that much room
    // a single deflate call finishes the stream, and no loop is needed.
    std::string packed(deflateBound(&stream, uLong(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the worst case down to what was written.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST_F(Requests, ACompressedAnswerIsReadWholeAndABrokenOrSwollenOneFailsTheRequest)
{
    // Content-Length counts the packed bytes, as HTTP asks, so the client learns the unpacked size
    // only by decompressing.
    const auto gzipped = [](const std::string& text) {
        const std::string packed = Gzip(text);
        return QByteArray::fromStdString(fmt::format(
            "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}", packed.size(), packed));
    };
    // The text grows to just over 3 MiB, under the default bound of 4 MiB, and its numbers vary so
    // that a lost or repeated piece would show in the comparison.
    std::string document = "[";
    while (document.size() < (3 << 20))
        document += fmt::format(R"({{"id":"item{}","price":{}}},)", document.size(), document.size() % 977);
    // Each item ends in a comma, and the last one becomes the closing bracket.
    document.back() = ']';
    answer = gzipped(document);
    EXPECT_EQ(Post().body, document);

    // The bomb packs 20 MiB of zeros into some 20 KB, so its announced length passes and only the
    // count of unpacked bytes can stop it. The cut chunk promises 5 bytes and brings 2.
    const std::map<std::string, QByteArray> broken = {
        {"bomb", gzipped(std::string(20 << 20, '\0'))},
        {"cut chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n{}"},
        {"not gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 8\r\n\r\nnot gzip"},
    };
    for (const auto& [name, bytes] : broken) {
        answer = bytes;
        const HttpResponse response = Post();
        // A status of 200 came with each of these, yet none may look like a success with a damaged
        // or partial body.
        EXPECT_EQ(std::tuple(response.status, response.body), std::tuple(0, "")) << name;
        EXPECT_NE(response.error, "") << name;
        // Only the bomb breaks the size bound; the other two fail as broken answers, which a
        // caller can tell apart by this flag.
        EXPECT_EQ(response.isTooLarge, name == "bomb") << name << ": " << response.error;
    }
}

TEST_F(Requests, UnsafeRequestsNeverLeave)
{
    // Sent as it stands, this value would end its line and add a second header, "Admin: yes".
    EXPECT_TRUE(Post({{"Group", "a\r\nAdmin: yes"}}).IsNetworkError());
    for (const char* url : {"http://example.invalid/", "file:///etc/passwd", "https:///etc/passwd", "http:/x",
                            "qrc:/scenes/KitFixture.qml", ""})
        EXPECT_EQ(Await(Http::Send({.url = url})).error, "The address is not an HTTPS address") << url;
    // Covers the header above as well: that request was aimed at this server and did not reach it.
    EXPECT_EQ(received, "");
}

/// A server on a thread of its own, which writes as fast as the client's network thread takes it: an answer's head,
/// then a body without end, until the client goes or `Cap` bytes have gone.
class Flood {
public:
    // Ends the writer's loop even if the client takes all that it is sent.
    static constexpr std::int64_t Cap = 512 << 20;

    // Binds and listens before the thread starts, so Url is valid once the constructor returns,
    // and a client that connects before accept is reached waits in the queue.
    Flood(std::string head, std::function<std::string()> nextPiece)
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system choose a free one, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 1) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("The flood has no port");
        port = ntohs(address.sin_port);
        writer = std::thread([this, head = std::move(head), nextPiece = std::move(nextPiece)] {
            client = accept(listener, nullptr, nullptr);
            // Shutting down the listener in the destructor makes accept fail, so the writer also
            // ends when no client has come.
            if (client < 0)
                return;
            std::string request(4096, '\0');
            // Reads up to the blank line that ends the head; these requests are GETs without a
            // body. A full buffer makes recv return 0, which ends the loop too.
            for (std::size_t read = 0; request.substr(0, read).find("\r\n\r\n") == std::string::npos;) {
                const ssize_t more = recv(client, request.data() + read, request.size() - read, 0);
                if (more <= 0)
                    break;
                read += std::size_t(more);
            }
            // The head is sent as the first piece, and an empty piece would end the flood early.
            for (std::string piece = head; written < Cap && !piece.empty(); piece = nextPiece()) {
                // The send blocks while the client does not read, which is how its restraint shows
                // in the count. MSG_NOSIGNAL turns a client that has left into an error here
                // instead of a signal that would end the process.
                if (send(client, piece.data(), piece.size(), MSG_NOSIGNAL) != ssize_t(piece.size()))
                    break;
                written += std::int64_t(piece.size());
            }
            // Tells the client that the body is over, but leaves the descriptor open for the
            // destructor to close.
            shutdown(client, SHUT_WR);
        });
    }

    ~Flood()
    {
        // A client that neither reads nor leaves would hold the writer for ever.
        shutdown(listener, SHUT_RDWR);
        shutdown(client, SHUT_RDWR);
        // The writer uses both descriptors, so they are closed after it has ended; closed sooner,
        // their numbers could be given to something else while it still runs.
        writer.join();
        close(client);
        close(listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/lockerfray/v1/configs", port); }

    // Bytes sent, the head included. The writer adds to it while the test reads it, hence the
    // atomic.
    std::atomic<std::int64_t> written = 0;

private:
    int listener = -1;
    // Set by the writer when it accepts and read by the destructor on the test's thread.
    std::atomic<int> client = -1;
    int port = 0;
    std::thread writer;
};

/// Pieces of a gzip stream of zeros without end.
std::function<std::string()> GzippedZeros()
{
    // A std::function copies its lambda, and a z_stream cannot be copied by plain assignment, so
    // all copies share this one, and the last to go frees it.
    const std::shared_ptr<z_stream> stream(new z_stream{}, [](z_stream* done) {
        deflateEnd(done);
        delete done;
    });
    deflateInit2(stream.get(), Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    return [stream, zeros = std::string(1 << 20, '\0')]() mutable {
        std::string piece(64 << 10, '\0');
        // Zlib gathers input before it gives any output, so zeros are fed until something comes
        // out: an empty piece would end the flood. Refilling the input is harmless even if some
        // was left, as it is all zeros.
        do {
            stream->next_in = reinterpret_cast<Bytef*>(zeros.data());
            stream->avail_in = uInt(zeros.size());
            stream->next_out = reinterpret_cast<Bytef*>(piece.data());
            stream->avail_out = uInt(piece.size());
            // Without a flush or a finish the stream has no end, so the client waits for more
            // after each piece.
            deflate(stream.get(), Z_NO_FLUSH);
        } while (stream->avail_out == piece.size());
        piece.resize(piece.size() - stream->avail_out);
        return piece;
    };
}

std::string Chunk(const std::string& piece)
{
    // The size goes first in hexadecimal: 65536 bytes are announced as "10000". An empty piece
    // would become the chunk of size 0 that ends a body.
    return fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
}

/// A figure of /proc/self/status in bytes, such as the resident size VmRSS or its peak VmHWM.
std::int64_t ProcessMemory(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line reads like "VmRSS:   1234 kB": one character past the key skips the colon, stoll
        // passes over the blanks and stops at the unit, and the shift turns 1234 into 1263616
        // bytes.
        if (line.starts_with(key))
            return std::stoll(line.substr(key.size() + 1)) << 10;
    }
    // No line has this key.
    return 0;
}

/// Measures how far the resident size rises above what it is now.
struct PeakMemory {
    // Writing 5 there starts the peak again from the present size.
    PeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

    std::int64_t Growth() const { return ProcessMemory("VmHWM") - start; }

    // Read before the constructor's body resets the peak, as members are initialised first.
    std::int64_t start = ProcessMemory("VmRSS");
};

using Floods = EngineTest;

TEST_F(Floods, AnAnswerWithoutEndOfAnyFramingEndsTheRequestWithLittleMemory)
{
    // Lacks the blank line that ends a head, so that each flood can add its own framing headers
    // first.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    const std::string text(64 << 10, '1');
    const auto chunked = [](std::function<std::string()> next) { return [next] { return Chunk(next()); }; };
    // The same endless body framed in four ways: until the close, in chunks, compressed, and
    // compressed in chunks. The compressed ones swell only in the client, where the count on the
    // wire says little.
    const std::pair<std::string, std::function<std::string()>> floods[] = {
        {head + "\r\n[", [&] { return text; }},
        {head + "Transfer-Encoding: chunked\r\n\r\n", [&] { return Chunk(text); }},
        {head + "Content-Encoding: gzip\r\n\r\n", GzippedZeros()},
        {head + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n", chunked(GzippedZeros())},
    };
    for (const auto& [answer, next] : floods) {
        SCOPED_TRACE(answer);
        // Made before the measurement starts, so that setting up the server is not counted, and
        // destroyed at the end of the round, which stops its thread.
        Flood flood(answer, next);
        const PeakMemory memory;
        const HttpCall call = Http::Send({.url = flood.Url(), .timeout = 60});
        // The game's thread is busy for whole frames, while Qt's network thread reads on.
        while (flood.written == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // No event is handled here, so nothing takes the bytes that arrive; the read buffer's
        // limit alone has to hold the network thread back.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const HttpResponse response = Await(call);
        // Taken before the checks, whose own strings would add to it.
        const std::int64_t growth = memory.Growth();
        EXPECT_EQ(response.error, fmt::format("The answer is larger than {} bytes", LargestAnswer));
        EXPECT_EQ(std::tuple(response.status, response.body, response.isTooLarge), std::tuple(0, "", true));
        // 16 MiB on the wire, which leaves room for what the socket buffers of both ends hold
        // beyond the client's 4 MiB.
        EXPECT_LT(flood.written, 4 * LargestAnswer);
        // Each piece is copied on its way from the socket, and the address sanitizer keeps freed memory for a while.
        EXPECT_LT(growth, 128 << 20);
    }
}

TEST_F(EngineTest, ARedirectIsFollowedOnlyToAnAddressThatTheGameOpensAndNotForLong)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const std::string origin = fmt::format("http://127.0.0.1:{}", server.serverPort());
    // "/elsewhere" names this same server by another host name, which makes it another origin
    // although the port is the same. "/away" leaves loopback over plain HTTP.
    const std::map<std::string, std::pair<int, std::string>> redirects = {
        {"/moved", {307, "/ok"}},
        {"/seen", {303, "/ok"}},
        {"/away", {307, "http://example.invalid/ok"}},
        {"/loop", {307, "/loop"}},
        {"/elsewhere", {307, fmt::format("http://localhost:{}/ok", server.serverPort())}},
    };
    std::vector<std::string> paths;
    std::vector<std::string> requests;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The text belongs to one connection and outlives a single signal, as a request may come
        // in pieces and a connection may carry several.
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket, request = std::string()]() mutable {
            request += socket->readAll().toStdString();
            const std::size_t headEnd = request.find("\r\n\r\n");
            // The header counts only when it stands in the head; 16 is the length of its name with
            // the colon and the blank.
            const std::size_t length = request.find("Content-Length: ") < headEnd
                                           ? std::stoul(request.substr(request.find("Content-Length: ") + 16))
                                           : 0;
            // The missing end is tested first, as adding to npos would wrap round to a small
            // number.
            if (headEnd == std::string::npos || request.size() < headEnd + 4 + length)
                return;
            const std::string method = request.substr(0, request.find(' '));
            // The path lies between the first two blanks: in "GET /ok HTTP/1.1" it starts at 4 and
            // is 7 - 3 - 1 = 3 long.
            const std::string path =
                request.substr(method.size() + 1, request.find(' ', method.size() + 1) - method.size() - 1);
            paths.push_back(path);
            requests.push_back(fmt::format("{} {} {}", method, path, request.substr(headEnd + 4, length)));
            request.clear();
            // The answers give their length, as the connection is left open after them.
            socket->write(QByteArray::fromStdString(
                redirects.contains(path) ? fmt::format("HTTP/1.1 {} Moved\r\nLocation: {}\r\nContent-Length: 0\r\n\r\n",
                                                       redirects.at(path).first, redirects.at(path).second)
                                         : "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfine"));
        });
    });
    const auto get = [&](const std::string& path, HttpHeaders headers = {}) {
        paths.clear();
        return Await(Http::Send({.url = origin + path, .headers = headers, .timeout = 15}));
    };

    EXPECT_EQ(get("/moved").body, "fine");
    EXPECT_EQ(get("/elsewhere").body, "fine");
    // Without headers the redirect to another origin is followed, since there is no identity to
    // carry along.
    EXPECT_THAT(paths, testing::ElementsAre("/elsewhere", "/ok"));
    // Identity goes no farther than the server that it was meant for.
    for (const auto& [path, headers] :
         std::map<std::string, HttpHeaders>{{"/away", {}}, {"/elsewhere", {{"Token", "secret"}}}}) {
        const HttpResponse refused = get(path, headers);
        EXPECT_EQ(std::tuple(refused.status, refused.error),
                  std::tuple(0, "The answer leads to an address that the game does not open"))
            << path;
        // The refusal comes before the second request is opened, so the server has seen the first
        // path and no other.
        EXPECT_THAT(paths, testing::ElementsAre(path));
    }
    EXPECT_EQ(get("/loop").error, "The answer leads on through too many redirects");
    // The first request and five redirects make six; the sixth answer redirects once more and is
    // refused.
    EXPECT_LE(paths.size(), 6u);

    // A 307 sends the same request again; a 303 asks for the address that it names.
    for (const std::string path : {"/moved", "/seen"}) {
        // The helper above clears the paths alone, so the requests of all earlier calls are still
        // here.
        requests.clear();
        const std::string url = origin + path;
        EXPECT_EQ(Await(Http::Send({.method = "POST", .url = url, .body = "hello", .timeout = 15})).body, "fine");
        // After the 303 the method is GET and the body is gone, which leaves the blank at the end
        // of "GET /ok ".
        EXPECT_THAT(requests,
                    testing::ElementsAre("POST " + path + " hello", path == "/moved" ? "POST /ok hello" : "GET /ok "));
    }
}

TEST(PageRequests, APageLoadsWhatTheGameMayOpenAndWhatItHoldsItself)
{
    // Covers the rule from both sides: a WebSocket is judged as the HTTP scheme that it upgrades,
    // so "ws:" passes on loopback and nowhere else, "wss:" needs a host, and "data:" and "blob:"
    // pass before any host is looked at.
    for (const auto& [url, mayLoad] : std::map<std::string, bool>{{"https://cdn.example/a.png", true},
                                                                  {"http://127.0.0.1:2566/pictures/a.png", true},
                                                                  {"data:image/png;base64,AAAA", true},
                                                                  {"blob:https://cdn.example/1234", true},
                                                                  {"http://cdn.example/a.png", false},
                                                                  {"https:///etc/passwd", false},
                                                                  {"file:///etc/passwd", false},
                                                                  {"ws://cdn.example/live", false},
                                                                  {"wss://cdn.example:8443/live", true},
                                                                  {"ws://127.0.0.1:2567/room", true},
                                                                  {"ws://localhost/room", true},
                                                                  {"wss:///live", false},
                                                                  {"ftp://cdn.example/a.png", false}})
        EXPECT_EQ(Http::MayPageLoad(QUrl(QString::fromStdString(url))), mayLoad) << url;
}

} // namespace
} // namespace Engine
