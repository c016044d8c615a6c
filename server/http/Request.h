#pragma once

#include "server/core/Refusal.h"

#include <map>
#include <string>

namespace Server {

/// A request as it was received.
struct Request {
    std::string method;
    /// Still percent-encoded, without the query.
    std::string path;
    std::map<std::string, std::string> query;
    /// Names are in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    /// What the route's {placeholders} matched, decoded.
    std::map<std::string, std::string> parameters;

    // Each is empty when missing.
    std::string Header(const std::string& name) const;
    std::string Query(const std::string& name) const;

    const std::string& Parameter(const std::string& name) const { return parameters.at(name); }
    Json JsonBody() const { return Wire::ParseJson(body); }
};

/// An answer; a handler may simply return JSON.
struct Response {
    Response(const Json& json = Json::object()) : body(Wire::WriteJson(json)) {}

    static Response Bytes(std::string contentType, std::string bytes);
    static Response Error(const Refusal& refusal);

    int status = Status::Ok;
    std::string contentType = "application/json";
    std::string body;
};

std::string ReasonPhrase(int status);

} // namespace Server
