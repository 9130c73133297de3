#pragma once

#include <map>
#include <optional>
#include <string>

namespace VRK {

/// Protected storage for secrets, by name. Where the system has none, nothing is ever kept.
class IKeyring {
public:
    virtual ~IKeyring() = default;

    virtual std::optional<std::string> Load(const std::string& name) = 0;
    /// False when the secret could not be kept.
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
};

/// The desktop's secret service.
class DesktopKeyring final : public IKeyring {
public:
    /// Each profile has secrets of its own.
    explicit DesktopKeyring(std::string profile) : _profile(std::move(profile)) {}

    std::optional<std::string> Load(const std::string& name) override;
    bool Store(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override;

private:
    std::string _profile;
};

/// Keeps its secrets for as long as it exists.
class SimulatedKeyring final : public IKeyring {
public:
    std::optional<std::string> Load(const std::string& name) override;
    bool Store(const std::string& name, const std::string& secret) override;
    void Erase(const std::string& name) override { Secrets.erase(name); }

    std::map<std::string, std::string> Secrets;
};

} // namespace VRK
