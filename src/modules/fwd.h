#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK::Astronomic {
class CelestialBodyController;
} // namespace VRK::Astronomic

namespace VRK::Classification {
class CategoryView;
class SubjectView;
} // namespace VRK::Classification

namespace VRK::DrawingTool {
class SceneFrameManager;
} // namespace VRK::DrawingTool

namespace VRK::Module::Core {
class ComponentBase;
class IScreenOrientationChange;
} // namespace VRK::Module::Core

namespace VRK::Modules::Plexa {
class GuiBackgroundController;
class GuiColorPickerSimpleController;
class GuiControlElementsMultiController;
class GuiControlElementsSimpleController;
class GuiScrollbarLabelsSimpleController;
class GuiScrollbarLanguagesSimpleController;
class GuiScrollbarLayersSimpleController;
class GuiTooltipController;
} // namespace VRK::Modules::Plexa

namespace VRK::Puzzle {
class ComponentScrollItemView;
class ModelPuzzlePartController;
class ModelPuzzlePartView;
} // namespace VRK::Puzzle

namespace VRK::Puzzle::Core {
class ModuleController;
} // namespace VRK::Puzzle::Core

namespace VRK::Quiz {
class ComponentPopup;
} // namespace VRK::Quiz

namespace VRK::Quiz::Core {
class ModuleController;
} // namespace VRK::Quiz::Core
