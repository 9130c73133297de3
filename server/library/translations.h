#pragma once

#include <array>

#include "server/library/records.h"

namespace VRK::Serving {

inline constexpr std::array Cultures = {"en-US", "nb-NO", "nn-NO"};

/// The texts of the interface, from the YAML files of a folder: one file for each feature, one entry for each key.
class Translations {
public:
    static Path Folder() { return InstallFolder() / "server/translations"; }

    /// Throws for a key that is given twice, or that lacks a culture.
    explicit Translations(const Path& folder = Folder());

    /// Throws for an unknown key.
    const Text& Of(const std::string& key) const { return _texts.at(key); }
    /// The table that the client downloads.
    std::string ToTable() const;

private:
    std::map<std::string, Text> _texts;
};

} // namespace VRK::Serving
