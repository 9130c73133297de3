/*
 * Names the windows, the modules and the scenes. Module names and full scene names are separate
 * strings that nothing here ties together, so a renamed module needs its change in both lists.
 */
#pragma once

namespace VRK::inline Constants {

/// The keys of the window service.
enum class WindowConstants { Login, Home, Content3DModelScreen, Module };

/// A module's scene is named by the prefix and the module's name, which is also the name of its catalogue asset.
namespace ModuleConstants {
// "Module_" and "Solar System" give "Module_Solar System", the same string as
// `SceneNameConstants::ModuleSolarSystem`. Spaces and capitals are part of the name.
inline constexpr char Module_Prefix[] = "Module_";
inline constexpr char Module_3D_Model[] = "3DModel";
inline constexpr char Module_3D_Video[] = "3DVideo";
inline constexpr char Module_2D_Video[] = "2DVideo";
inline constexpr char Module_Puzzle[] = "Puzzle";
inline constexpr char Module_Quiz[] = "Quiz";
inline constexpr char Module_Universal[] = "Universal";
inline constexpr char Module_Plexa[] = "Plexa";
// Begins with the whole of `Module_Plexa`, so compare full names: a test of the beginning alone
// would take this module for the other.
inline constexpr char Module_PlexaHumanAnatomy[] = "Plexa Human Anatomy";
inline constexpr char Module_Multiple_Puzzle[] = "Multiple Puzzle";
inline constexpr char Module_Multiple_Quiz[] = "Multiple Quiz";
inline constexpr char Module_PeriodicTable[] = "Periodic Table";
inline constexpr char Module_SolarSystem[] = "Solar System";
inline constexpr char Module_Create[] = "Create";
inline constexpr char Module_Astronomy[] = "Astronomy";
// The constant's name is shorter than its value, and the scene's name is built from the value.
inline constexpr char Module_ConvexSimulation[] = "Concave and Convex Lens Simulation";
inline constexpr char Module_Classification[] = "Classification";
inline constexpr char Module_Eclipses[] = "Eclipses";
inline constexpr char Module_Seasons[] = "Seasons";
inline constexpr char Module_ECG[] = "ECG Module";
inline constexpr char Module_UserContentViewer[] = "UserContentViewer";
} // namespace ModuleConstants

namespace SceneNameConstants {
// Has no module prefix, unlike the other scenes in this list.
inline constexpr char Main[] = "Main";
inline constexpr char Module3DModel[] = "Module_3DModel";
inline constexpr char ModuleQuiz[] = "Module_Quiz";
inline constexpr char ModulePuzzle[] = "Module_Puzzle";
inline constexpr char Module2DVideo[] = "Module_2DVideo";
inline constexpr char Module3DVideo[] = "Module_3DVideo";
inline constexpr char ModuleSolarSystem[] = "Module_Solar System";
inline constexpr char ModuleAstronomy[] = "Module_Astronomy";
inline constexpr char ModuleConcaveAndConvex[] = "Module_Concave and Convex Lens Simulation";
inline constexpr char ModuleClassification[] = "Module_Classification";
inline constexpr char ModuleCreate[] = "Module_Create";
inline constexpr char ModulePeriodicTable[] = "Module_Periodic Table";
// This scene and `ModuleDrawingTool` have no matching name in `ModuleConstants`.
inline constexpr char ModuleImageRecognition[] = "Module_ImageRecognition";
inline constexpr char ModuleDrawingTool[] = "Module_DrawingTool";
inline constexpr char ModulePlexa[] = "Module_Plexa";
inline constexpr char ModuleUserContentViewer[] = "Module_UserContentViewer";
} // namespace SceneNameConstants

} // namespace VRK::inline Constants
