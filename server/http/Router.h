#pragma once

#include "server/http/Request.h"

#include <QRegularExpression>

#include <functional>
#include <vector>

namespace Server {

class Store;

/// Hands each request to its route inside one transaction, and turns whatever that throws into an error answer.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit Router(Store& transacted) : store(transacted) {}

    /// In a pattern, {name} matches within one segment of the path and {name...} matches across segments.
    void Add(std::string method, const std::string& pattern, Handler handler);
    Response Answer(Request request) const;

private:
    struct Route {
        std::string method;
        QRegularExpression pattern;
        Handler handler;
    };

    Response Dispatch(Request& request) const;

    Store& store;
    std::vector<Route> routes;
};

} // namespace Server
