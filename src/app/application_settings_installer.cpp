#include "app/application_settings_installer.h"

#include "platform/di/container.h"
#include "platform/serial/yaml.h"

namespace VRK {

ApplicationSettingsInstaller ApplicationSettingsInstaller::Load(const std::vector<Path>& overrides) {
    ApplicationSettingsInstaller settings;
    const auto apply = [&](const Path& file) {
        const Value values = LoadYaml(file);
        if (!values.IsNull()) Read(values, settings, Reader(Reader::Mode::Strict));
    };
    apply(ResourceFolder() / "settings.yaml");
    std::ranges::for_each(overrides, apply);
    return settings;
}

void ApplicationSettingsInstaller::InstallBindings(Container& container) const {
    ForEachField<ApplicationSettingsInstaller>([&](const char*, auto field) { container.BindValue(this->*field); });
}

} // namespace VRK
