#pragma once

#include <mutex>

#include "server/http/messages.h"
#include "server/library/records.h"

namespace VRK::Serving {

/// 128 random bits in hexadecimal.
std::string MakeSecret();

/// Who is signed in. A token lasts as long as the server runs. Safe on any thread.
class SignIns {
public:
    /// The access token, with its scheme word.
    std::string Admit(const AccountRecord& account);

    /// The user whose token is in the "Authorization" header. Refuses the request when there is none.
    const AccountRecord& UserOf(const Request& request) const;
    /// The same for the addresses that take the token in their query.
    const AccountRecord& UserOfQuery(const Request& request) const;

    /// Notes that a user has signed in on the federated page, which the application opened with a token of its own.
    void Vouch(const std::string& oneTimeToken, const AccountRecord& account);
    /// That user, once. Null when nobody has.
    const AccountRecord* Redeem(const std::string& oneTimeToken);

private:
    const AccountRecord& OwnerOf(const std::string& token) const;

    mutable std::mutex _mutex;
    std::map<std::string, const AccountRecord*> _signedIn;
    std::map<std::string, const AccountRecord*> _vouchedFor;
};

} // namespace VRK::Serving
