/*
 * Reads several YAML files into one settings record: the delivered file first, then the overrides
 * in the given order, so a later file has the last word on a key. The location is checked after
 * each file, which ties an error to the file that caused it.
 */
#include "app/application_settings_installer.h"

#include "platform/di/container.h"
#include "platform/serial/yaml.h"

namespace VRK {

namespace {

/// A place on the Earth is within its degrees of latitude and longitude.
void CheckLocation(const Value& values, const LocationSettings& location) {
    const Value& written = values["Location"];
    // The limits themselves are valid: 90 passes and 90.5 fails.
    if (std::abs(location.Latitude) > 90) written["Latitude"].Fail("a latitude is from -90 to 90 degrees");
    if (std::abs(location.Longitude) > 180) written["Longitude"].Fail("a longitude is from -180 to 180 degrees");
}

} // namespace

ApplicationSettingsInstaller ApplicationSettingsInstaller::Load(const std::vector<Path>& overrides) {
    ApplicationSettingsInstaller settings;
    const auto apply = [&](const Path& file) {
        const Value values = LoadYaml(file);
        // A file without content changes nothing and skips the check.
        if (values.IsNull()) return;
        Read(values, settings, Reader(Reader::Mode::Strict));
        CheckLocation(values, settings.Location);
    };
    apply(ResourceFolder() / "settings.yaml");
    std::ranges::for_each(overrides, apply);
    return settings;
}

void ApplicationSettingsInstaller::InstallBindings(Container& container) const {
    // Goes by the record's field list, so a field added there is bound without further code here.
    ForEachField<ApplicationSettingsInstaller>([&](const char*, auto field) { container.BindValue(this->*field); });
}

} // namespace VRK
