#pragma once

#include <string>

#include "platform/base/files.h"

namespace VRK {

/// A file server's account: an "ftp://" address with its port, and who signs in there.
struct FtpAccount {
    std::string server;
    std::string user;
    /// A secret: never to be logged.
    std::string password;
};

/// Stores a local file on the server under a remote path, in binary and passive mode. The connection must be
/// encrypted: a server that does not offer TLS is refused, so that neither the password nor the file travels in the
/// clear. Blocks, so call it off the main thread; throws with the reason, which never holds the password.
void UploadOverFtp(const FtpAccount& account, const std::string& remotePath, const Path& file);

} // namespace VRK
