#pragma once

#include "content/fwd.h"
#include "core/fwd.h"
#include "modules/fwd.h"
#include "modules/multilayer/gui_core/gui_core.h"
#include "modules/multilayer/plexa_core.h"
#include "platform/di/fwd.h"
#include "platform/di/signal.h"
#include "viewer/fwd.h"

/// The screens of the multilayer module: the lists of layers, labels and languages (plexa_lists.h), the PC and phone
/// control bars (plexa_bars.h), the background, the colour picker, the tooltip panel and the labels in the scene
/// (plexa_panels.h), with the small behaviours that sit on their controls (plexa_controls.h). Each screen is made from
/// its template when the module starts and lives as long as its scene. Here: what they all know of one another.
namespace VRK::Modules::Plexa {

using Core::ElementKey;
using Core::ILanguageHandler;
using Core::ILanguageListeners;
using Gui::Core::MultiButton;
using Gui::Core::MultiToggle;

namespace Constants::Data {
/// The distance steps of the zoom buttons, on each click and each repeat while held.
inline constexpr float ZOOM_PLUS_VALUE = 0.1f;
inline constexpr float ZOOM_MINUS_VALUE = -0.1f;
} // namespace Constants::Data

/// The templates of one interface, by name.
struct GuiTemplates {
    std::string GuiBackground;
    std::string GuiScrollbarLanguages;
    std::string GuiScrollbarLabels;
    std::string GuiScrollbarLayers;
    std::string GuiControlElements;
    std::string GuiColorPicker;
    std::string GuiTooltip;
    VRK_RECORD(GuiTemplates, (), GuiBackground, GuiScrollbarLanguages, GuiScrollbarLabels, GuiScrollbarLayers,
               GuiControlElements, GuiColorPicker, GuiTooltip)
};

struct GuiItemTemplates {
    std::string ItemScrollbarLanguages;
    std::string ItemScrollbarLabelsGroup;
    std::string ItemScrollbarLabelsLayer;
    std::string ItemScrollbarLabelsLabel;
    std::string ItemScrollbarLayersGroup;
    std::string ItemScrollbarLayersLayer;
    std::string ItemScrollbarLayersLabel;
    std::string ItemSceneElementLabel;
    VRK_RECORD(GuiItemTemplates, (), ItemScrollbarLanguages, ItemScrollbarLabelsGroup, ItemScrollbarLabelsLayer,
               ItemScrollbarLabelsLabel, ItemScrollbarLayersGroup, ItemScrollbarLayersLayer, ItemScrollbarLayersLabel,
               ItemSceneElementLabel)
};

/// The screens that exist, once they are made. A screen of the other interface stays empty: the PC has no phone bar.
struct GuiScreens {
    Ref<GuiBackgroundController> Background;
    Ref<GuiScrollbarLanguagesSimpleController> Languages;
    Ref<GuiScrollbarLabelsSimpleController> Labels;
    Ref<GuiScrollbarLayersSimpleController> Layers;
    Ref<GuiControlElementsSimpleController> ControlElementsSimple;
    Ref<GuiControlElementsMultiController> ControlElementsMulti;
    Ref<GuiColorPickerSimpleController> ColorPicker;
    Ref<GuiTooltipController> Tooltip;
};

// Signals of the phone bar's panels and of full screen

namespace Signal {
struct ControlElementsHideAllPanelsCommandSignal : ISignal {};
struct ControlElementsHideAllPanelsExceptCommandSignal : ISignal {
    Ref<Toggle> Toggle;
};
struct ControlElementsHidePanelCommandSignal : ISignal {
    Ref<Toggle> Toggle;
};
struct FullscreenCommandSignal : ISignal {
    bool IsActive = false;
};
} // namespace Signal

} // namespace VRK::Modules::Plexa
