/*
 * Hands out random tokens and finds the account behind one, using two maps under one mutex. Admit
 * stores the scheme word as part of the key, so UserOf can look up the whole header value, and
 * UserOfQuery puts the word in front of a bare token. The maps hold pointers, so the accounts must
 * outlive this object.
 */
#include "server/users/sign_ins.h"

#include <random>

namespace VRK::Serving {

namespace {
const std::string Scheme = "Bearer ";
} // namespace

std::string MakeSecret() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string SignIns::Admit(const AccountRecord& account) {
    const std::scoped_lock lock(_mutex);
    return _signedIn.emplace(Scheme + MakeSecret(), &account).first->first;
}

const AccountRecord& SignIns::UserOf(const Request& request) const {
    return OwnerOf(request.Header("Authorization"));
}

const AccountRecord& SignIns::UserOfQuery(const Request& request) const {
    return OwnerOf(Scheme + request.Field("token"));
}

void SignIns::Vouch(const std::string& oneTimeToken, const AccountRecord& account) {
    const std::scoped_lock lock(_mutex);
    _vouchedFor[oneTimeToken] = &account;
}

const AccountRecord* SignIns::Redeem(const std::string& oneTimeToken) {
    const std::scoped_lock lock(_mutex);
    // Finding and removing are one step under the lock, so two calls with the same token cannot
    // both get the account.
    const auto entry = _vouchedFor.extract(oneTimeToken);
    return entry ? entry.mapped() : nullptr;
}

const AccountRecord& SignIns::OwnerOf(const std::string& token) const {
    const std::scoped_lock lock(_mutex);
    const auto entry = _signedIn.find(token);
    if (entry == _signedIn.end()) throw Refusal(Status::Unauthorized, "Sign in first");
    return *entry->second;
}

} // namespace VRK::Serving
