#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/serial/json.h"
#include "platform/serial/record.h"

namespace VRK::Serving {

enum class Status { Ok = 200, BadRequest = 400, Unauthorized = 401, Forbidden = 403, NotFound = 404, Failed = 500 };

/// Thrown by a handler to answer with an error.
struct Refusal : Error {
    Refusal(Status answer, std::string_view reason) : Error("{}", reason), status(answer) {}

    Status status;
};

struct Request {
    using Fields = std::map<std::string, std::string>;

    struct Upload {
        std::string field;
        std::string fileName;
        std::string contentType;
        Bytes content;
    };

    std::string method;
    std::string path;
    /// The path and the query, as they were sent.
    std::string target;
    /// By their names in lower case.
    Fields headers;
    Fields query;
    Fields form;
    std::optional<Upload> upload;
    /// Empty for a multipart form.
    Bytes body;

    /// Empty when there is none.
    std::string Header(std::string_view name) const;
    /// From the form, or else from the query. Empty when there is none.
    std::string Field(const std::string& name) const;
    /// Refuses the request unless the field is a number.
    int Number(const std::string& name) const;
    /// None when the field is absent.
    std::optional<int> OptionalNumber(const std::string& name) const;
    std::string LastSegment() const { return path.substr(path.rfind('/') + 1); }
};

struct Reply {
    Bytes body;
    std::string contentType = "text/plain; charset=utf-8";
    Status status = Status::Ok;
    /// Sent in place of `body`, read from the disk a piece at a time, so that a large file is never held whole.
    Path file;
};

template <class T>
Reply Json(const T& record) {
    return {ToJson(Encode(record)), "application/json"};
}

} // namespace VRK::Serving
