/*
 * Keeps secrets by name, in the desktop's secret service through libsecret or in a map in memory.
 * The desktop calls are synchronous, and block the calling thread until the service answers.
 */
#include "platform/device/keyring.h"

#include <libsecret/secret.h>

#include "platform/base/log.h"
#include "platform/device/device.h"

namespace VRK {

namespace {

// Items are found by this name and these attributes together, so changing either loses sight of
// the secrets stored before.
constexpr SecretSchema Schema{
    .name = "no.varnek.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

} // namespace

std::optional<std::string> DesktopKeyring::Load(const std::string& name) {
    // The caller owns what the lookup returns, and this deleter wipes it before freeing it. As no
    // error is asked for, a failed lookup looks the same as a missing secret.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&Schema, nullptr, nullptr, "profile", _profile.c_str(), "name", name.c_str(),
                                    nullptr),
        &secret_password_free);
    if (!secret) return std::nullopt;
    return secret.get();
}

bool DesktopKeyring::Store(const std::string& name, const std::string& secret) {
    GError* error = nullptr;
    const bool isStored =
        secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, ProductName, secret.c_str(), nullptr, &error,
                                   "profile", _profile.c_str(), "name", name.c_str(), nullptr);
    if (error) Log::Warning("The keyring did not keep \"{}\": {}", name, error->message);
    g_clear_error(&error);
    return isStored;
}

void DesktopKeyring::Erase(const std::string& name) {
    secret_password_clear_sync(&Schema, nullptr, nullptr, "profile", _profile.c_str(), "name", name.c_str(), nullptr);
}

std::optional<std::string> SimulatedKeyring::Load(const std::string& name) {
    const auto entry = Secrets.find(name);
    if (entry == Secrets.end()) return std::nullopt;
    return entry->second;
}

bool SimulatedKeyring::Store(const std::string& name, const std::string& secret) {
    Secrets[name] = secret;
    return true;
}

} // namespace VRK
