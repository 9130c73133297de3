#pragma once

#include "server/catalogue/shelf.h"
#include "server/users/user_store.h"

namespace VRK::Serving {

/// The grades with everything below them, marked with one user's favourites and visits.
std::vector<std::shared_ptr<Server::Grade>> ListGrades(const Library& library, const Shelf& shelf,
                                                       const AccountRecord& account, const UserData& user);

} // namespace VRK::Serving
