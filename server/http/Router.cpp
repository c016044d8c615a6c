/*
 * Compiles path patterns to anchored regular expressions and runs the handler of the first added
 * route whose method and pattern both fit. The search and the handler share one store transaction,
 * and failures travel as exceptions that become error answers once they have left it.
 */
#include "server/http/Router.h"

#include "server/core/Store.h"

#include <QUrl>

namespace Server {

void Router::Add(std::string method, const std::string& pattern, Handler handler)
{
    static const QRegularExpression acrossSegments(R"(\{(\w+)\[\.\]\[\.\]\[\.\]\})");
    static const QRegularExpression withinSegment(R"(\{(\w+)\})");
    // Escaping the dots also turns {name...} into {name[.][.][.]}, which is the form that
    // acrossSegments looks for.
    QString expression = QString::fromStdString(pattern).replace('.', "[.]");
    expression.replace(acrossSegments, R"((?<\1>.+))").replace(withinSegment, R"((?<\1>[^/]+))");
    routes.push_back(
        {std::move(method), QRegularExpression(QRegularExpression::anchoredPattern(expression)), std::move(handler)});
}

Response Router::Answer(Request request) const
{
    try {
        Response response;
        store.Transact([&] { response = Dispatch(request); });
        return response;
    } catch (const Refusal& refusal) {
        return Response::Error(refusal);
    } catch (const Wire::Malformed& error) {
        return Response::Error({Status::BadRequest, error.what()});
    } catch (const std::exception& error) {
        qCritical("A request failed: %s", error.what());
        return Response::Error({Status::ServerError, "The server failed; nothing was changed"});
    }
}

Response Router::Dispatch(Request& request) const
{
    // The path is matched while still percent-encoded, so an encoded slash does not split a
    // segment; captures are decoded afterwards.
    const QString path = QString::fromStdString(request.path);
    for (const Route& route : routes) {
        const auto match = route.pattern.match(path);
        if (route.method != request.method || !match.hasMatch())
            continue;
        // Entry 0 stands for the whole match and has no name, so it is skipped.
        for (const QString& name : route.pattern.namedCaptureGroups().sliced(1))
            request.parameters[name.toStdString()] =
                QUrl::fromPercentEncoding(match.captured(name).toUtf8()).toStdString();
        return route.handler(request);
    }
    throw Refusal(Status::NotFound, "There is no such call");
}

} // namespace Server
