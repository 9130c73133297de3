#pragma once

#include <map>
#include <string>
#include <vector>

#include "modules/framework/texts/module_texts.h"
#include "platform/device/device.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

/// The periodic table's state, its element table and its records of groups and tiles. Everything here is reset when
/// the module starts, so that nothing of an earlier run shows in the next.
namespace VRK::PeriodicTable {

struct TextFamily;
/// The module's own texts, in the language of the culture at its start.
using LocalizationController = Module::Texts::LocalizationController<TextFamily>;
using Language = Module::Texts::Language;

/// Timings, colours and distances of the table's motion.
struct DataModel {
    static DataModel& Instance();
    /// Back to the values of a fresh start.
    static void Reset();

    ScreenOrientation ScreenOrientation = ScreenOrientation::AutoRotation;
    /// World z of a tile brought to the middle of the view.
    float DistanceToCamera = -2.5f;
    /// How far a tile in the middle then moves to the left, to make room for its data.
    float DistanceMovementToLeft = 0.32f;
    float SpeedTweenMoveToLeft = 0.5f;
    float SpeedTweenMoveToCenter = 0.5f;
    float SpeedTweenColorBackground = 1.0f;
    float SpeedTweenFastColorBackground = 0.5f;
    float SpeedTweenReturnSelectedItem = 0.5f;
    Color VisibleColor{0, 0, 0, 0.7f};
    Color InvisibleColor{0, 0, 0, 0};
    /// Taken from a group's colour for the images of the data panel other than its tabs.
    Color ButtonOnDescriptionColor{0.05f, 0.05f, 0.05f, 0};
    /// Where a group brought forward stands from its place.
    Vector3 offsetGroupe{0.01f, 0.08f, -0.2f};
    /// The popup's tint for each group, by the name of the group's object.
    std::vector<std::pair<std::string, Color>> groupColors;

    /// White where a group is unknown.
    Color GroupColor(std::string_view group) const;
};

/// One property of an element, as the popup shows it.
struct Description {
    std::string Name;
    std::string Value;
};

/// The element table: for each symbol its name and its atomic and physical properties, in the table's order.
///
///     <PeriodicElements><Element ShortName="Fe" Name="Iron">
///       <AtomicProperties Key="AtomicNumber" Propertie="26"/> <PhysicalProperties Key="BoilingPoint_C" .../>
class PeriodicElementsController {
public:
    /// Replaces what was read before. Throws, saying why, when the text is no such table.
    static void Init(std::string_view xml);

    static std::vector<Description> GetAtomicProperties(std::string_view symbol);
    static std::vector<Description> GetPhysicalProperties(std::string_view symbol);
    /// Empty for a symbol that the table lacks.
    static std::string GetNameElement(std::string_view symbol);
    static std::string GetProperty(std::string_view symbol, std::string_view key, bool isPhysical);
    /// "[sup]" and "[/sup]" as the labels' markup.
    static std::string ReplaceSupText(std::string text);

private:
    using Properties = std::vector<std::pair<std::string, std::string>>;
    struct Tables {
        std::map<std::string, Properties, std::less<>> atomic;
        std::map<std::string, Properties, std::less<>> physical;
        std::map<std::string, std::string, std::less<>> names;
    };
    static Tables& Loaded();
    static std::vector<Description> Get(const std::map<std::string, Properties, std::less<>>& table,
                                        std::string_view symbol);
};

/// The groups and tiles of the table that is shown.
struct PeriodicModel {
    struct PeriodicElement {
        /// The symbol: the tile's name.
        std::string name;
        /// The group: the name of the tile's parent.
        std::string type;
        Ref<SceneObject> sceneObject;
        /// Where the tile rests in the table.
        Vector3 position;
        std::shared_ptr<Material> material;
    };

    struct PeriodicType {
        std::string name;
        Ref<SceneObject> sceneObject;
        Ref<SceneObject> button;
        /// Where the button rests.
        Vector3 positionButton;
        std::vector<PeriodicElement> periodicElement;
    };

    static PeriodicModel& Instance();

    std::vector<PeriodicType> PeriodicTypes;
    std::vector<PeriodicElement> PeriodicElements;
};

/// What is brought out of the table: a tile in the popup, and a group brought forward. Each is a copy of its record.
struct SelectedModel {
    static SelectedModel& Instance();

    bool IsSelectedElement() const { return static_cast<bool>(SelectElement.sceneObject); }
    bool IsSelectedGroup() const { return static_cast<bool>(SelectType.sceneObject); }
    void ClearSelectElement() { SelectElement = {}; }
    void ClearSelectType() {
        SelectType = {};
        openGroup = false;
    }

    PeriodicModel::PeriodicElement SelectElement;
    PeriodicModel::PeriodicType SelectType;
    bool openGroup = false;
};

} // namespace VRK::PeriodicTable
