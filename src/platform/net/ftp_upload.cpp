/*
 * Streams a local file to an FTP server through one libcurl handle, blocking until the transfer
 * ends. Failures are thrown as `Error`, and the two owning pointers release the file and the
 * handle on every way out.
 */
#include "platform/net/ftp_upload.h"

#include <cstdio>
#include <memory>

#include <curl/curl.h>

#include "platform/base/error.h"

namespace VRK {

namespace {

constexpr long BufferSize = 2048;
constexpr long TimeoutSeconds = 60;

// Returning 0 tells libcurl that the file is at its end.
std::size_t ReadBlock(char* buffer, std::size_t size, std::size_t count, void* file) {
    return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

} // namespace

void UploadOverFtp(const FtpAccount& account, const std::string& remotePath, const Path& file) {
    if (!account.server.starts_with("ftp://") && !account.server.starts_with("ftps://")) {
        throw Error("the log server must be an ftp:// address");
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> local(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!local) throw Error("there is no file {}", file.filename().string());

    // Declared after `local`, so the handle is gone before the file it reads from is closed.
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) throw Error("the upload cannot be started");
    const std::string address = account.server + (remotePath.starts_with('/') ? "" : "/") + remotePath;
    curl_easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_PASSWORD, account.password.c_str());
    // Covers both the control and the data connection. A weaker level would let libcurl carry on
    // unencrypted. The cast matters, since `curl_easy_setopt` is variadic and reads a `long` here.
    curl_easy_setopt(handle.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_UPLOAD_BUFFERSIZE, BufferSize);
    curl_easy_setopt(handle.get(), CURLOPT_READFUNCTION, &ReadBlock);
    curl_easy_setopt(handle.get(), CURLOPT_READDATA, local.get());
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, not just a silence.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(handle.get(), CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    if (const CURLcode result = curl_easy_perform(handle.get()); result != CURLE_OK) {
        // A fixed text for the result code, without address or password.
        throw Error("{}", curl_easy_strerror(result));
    }
}

} // namespace VRK
