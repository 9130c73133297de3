#pragma once

#include "samples/kit/model.h"

/// The sample models, each sized for a camera at distance 8.
namespace VRK::Samples {

Model HumanEye();
Model AnimalCell();
Model InsideTheEarth();
Model Flower();
Model Dna();
/// Runs through its four strokes in `EnginePeriod` seconds, from `EngineHeadStart` of a period into the first.
Model FourStrokeEngine();
inline constexpr float EnginePeriod = 4.8f;
inline constexpr float EngineHeadStart = 0.14f;
/// Skinned; the bones marked "_RIG" start the chains that can be posed.
Model HumanArm();
/// The bones of the same hand, a part for each finger, unrigged, to be put together.
Model HandSkeleton();
/// Surrounds the camera.
Model Fjord();
/// A molar whose pulp is hidden in its dentin.
Model Tooth();
/// Twenty teeth, each a part of its own.
Model MilkTeeth();
/// The periodic table module's bundle, whose root is "Resources_PeriodicTable".
Model PeriodicTable();
/// A convex lens between an object and its image, for the lens bench's picture; the module itself has no file.
Model LensBench();
/// The bundle of the solar system module: one root "Resources_SolarSystem" with the templates of the bodies, their
/// icons, the asteroid belt and the sky material "SpaceSkybox".
Model SolarSystem();

struct SampleModel {
    /// Its folder in the library.
    const char* asset;
    Model (*make)();
};

inline constexpr SampleModel SampleModels[] = {
    {"human-eye", HumanEye},
    {"animal-cell", AnimalCell},
    {"inside-the-earth", InsideTheEarth},
    {"flower", Flower},
    {"dna", Dna},
    {"four-stroke-engine", FourStrokeEngine},
    {"human-arm", HumanArm},
    {"hand-skeleton", HandSkeleton},
    {"norwegian-fjord", Fjord},
    {"tooth", Tooth},
    {"milk-teeth", MilkTeeth},
};

/// The bundles and pictures of the science modules, which are no models to explore: each folder's "model.glb".
inline constexpr SampleModel ModuleModels[] = {
    {"periodic-table", PeriodicTable},
    {"lens-bench", LensBench},
    {"solar-system", SolarSystem},
};

/// A JPEG picture to show behind the Earth.
Bytes StarrySky();
/// A PNG picture for the sky view's tile.
Bytes SkyViewTile();

} // namespace VRK::Samples
