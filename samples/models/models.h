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
/// Surrounds the camera.
Model Fjord();
/// A molar whose pulp is hidden in its dentin.
Model Tooth();
/// Twenty teeth, each a part of its own.
Model MilkTeeth();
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
    {"norwegian-fjord", Fjord},
    {"tooth", Tooth},
    {"milk-teeth", MilkTeeth},
    {"solar-system", SolarSystem},
};

/// A JPEG picture to show behind the Earth.
Bytes StarrySky();

} // namespace VRK::Samples
