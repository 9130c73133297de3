#include <algorithm>
#include <cmath>

#include <unistd.h>

#include "content/server/records/activities.h"
#include "content/server/records/asset_detail.h"
#include "content/server/reply.h"
#include "modules/astronomy/sky_data.h"
#include "modules/framework/texts/module_texts.h"
#include "modules/periodic/periodic_data.h"
#include "modules/solar/solar_logic.h"
#include "platform/base/files.h"
#include "platform/scene/runtime.h"

/// Feeds the tables that the modules read to their readers. The first byte of an input chooses the reader and the
/// rest is the table; the corpus is made of the tables that the application carries, each behind its byte. A reader
/// may refuse a table with an `Error`, but must neither crash nor hand on what it could not read.
namespace VRK::Testing {
namespace {

enum class Table : std::uint8_t {
    Texts,
    Elements,
    Stars,
    Planets,
    Satellites,
    Sky,
    Activities,
    Classification,
    Details
};

void ReadTexts(std::string_view xml) {
    for (const char* culture : {"en-US", "nb-NO", "nn-NO"}) {
        const Module::Texts::ModuleTextTable table(xml, culture);
        for (const auto& [key, word] : table.GetKeys()) {
            if (table.GetWord(key) != word) std::abort();
        }
    }
}

void ReadElements(std::string_view xml) {
    PeriodicTable::PeriodicElementsController::Init(xml);
    for (const char* symbol : {"H", "Fe", "Og", ""}) {
        PeriodicTable::PeriodicElementsController::GetNameElement(symbol);
        for (const bool isPhysical : {false, true}) {
            const auto properties = isPhysical
                                        ? PeriodicTable::PeriodicElementsController::GetPhysicalProperties(symbol)
                                        : PeriodicTable::PeriodicElementsController::GetAtomicProperties(symbol);
            for (const auto& property : properties) {
                PeriodicTable::PeriodicElementsController::GetProperty(symbol, property.Name, isPhysical);
            }
        }
    }
}

/// Motion divides by a body's periods, so none that a reader hands on may be zero or not a number.
void ExpectPeriods(float years, float days) {
    if (!(years != 0 && std::isfinite(years)) || !std::isfinite(days)) std::abort();
}

void ReadSky(std::string_view yaml) {
    static const Path file = fmt::format("/tmp/table_fuzzer.{}.yaml", getpid());
    WriteFileAtomically(file, yaml);
    const auto sky = Astronomic::SkyData::Load(file);
    for (const auto& constellation : sky.constellations) {
        for (const auto& joint : constellation.starJoints) {
            if (!joint.star || std::ranges::count(joint.joints, nullptr)) std::abort();
        }
    }
}

void Read(Table table, std::string_view text) {
    switch (table) {
        case Table::Texts: return ReadTexts(text);
        case Table::Elements: return ReadElements(text);
        case Table::Stars: SolarSystem::ReadStars(text); return;
        case Table::Planets:
            for (const auto& planet : SolarSystem::ReadPlanets(text)) ExpectPeriods(planet.Years, planet.Days);
            return;
        case Table::Satellites:
            for (const auto& moon : SolarSystem::ReadSatellites(text)) ExpectPeriods(moon.Years, moon.Days);
            return;
        case Table::Sky: return ReadSky(text);
        case Table::Activities: Server::ReadReply<Server::ActivityModel>(text); return;
        case Table::Classification: Server::ReadResponse<Server::Classification::ClassificationResponse>(text); return;
        case Table::Details: Server::ReadReply<Server::AssetDetail>(text); return;
    }
}

} // namespace
} // namespace VRK::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VRK::Testing::Table;
    if (size == 0 || data[0] > static_cast<std::uint8_t>(Table::Details)) return 0;
    VRK::Runtime runtime;
    try {
        VRK::Testing::Read(static_cast<Table>(data[0]), {reinterpret_cast<const char*>(data) + 1, size - 1});
    } catch (const std::runtime_error&) {
        // A refusal, which the module shows as such.
    }
    return 0;
}
