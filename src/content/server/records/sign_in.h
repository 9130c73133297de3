#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

struct ClientUser {
    std::string Firstname;
    std::string Lastname;
    bool TermAccepted = false;
    /// The first decides whether the user is a teacher.
    std::vector<std::string> Roles;

    VRK_RECORD(ClientUser, (), Firstname, Lastname, TermAccepted, Roles)
};

struct LoginResponse : ResponseBase {
    /// With its scheme word in front: "Bearer ...".
    std::string AuthorizationToken;
    std::optional<ClientUser> User;

    VRK_RECORD(LoginResponse, (ResponseBase), AuthorizationToken, User)
};

struct TermTextResponse : ResponseBase {
    /// The server spells the key so.
    std::string PolictAndTerm;

    VRK_RECORD(TermTextResponse, (ResponseBase), PolictAndTerm)
};

} // namespace VRK::Server
