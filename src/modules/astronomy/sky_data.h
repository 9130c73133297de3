#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/astronomy/celestial_coordinates.h"
#include "platform/base/files.h"
#include "platform/serial/record.h"

namespace VRK::Astronomic {

VRK_ENUM(CelestialBodies, Star, Planet, Satellite, Comet, Meteorite, Galaxy, Sun, Moon, Mercury, Venus, Mars, Jupiter,
         Saturn, Uranus, Neptune, Pluto)

/// One object of the sky, as the sky's data describes it.
struct CelestialBody {
    /// The record's own name, which its description texts are found by.
    std::string name;
    /// What the user sees; also the name of its object in the scene. Unique.
    std::string bodyName;
    CelestialBodies bodyType = CelestialBodies::Star;
    /// The template of its object: a mesh, a collider for taps and a `CelestialBodyController`.
    std::string bodyTemplate;
    /// Turn the object to face the camera once it is made, and then by `rotationBias` (degrees).
    bool isRotate = false;
    Vector3 rotationBias{0};
    /// A star's constellation, shown in brackets after its name.
    std::string constellationName;
    std::string bayerDesignation;
    /// Hours, minutes and seconds; degrees, arc minutes and arc seconds, each part with the sign of the whole.
    Vector3 rightAscension{0};
    Vector3 declinaison{0};
    /// A star's apparent brightness, which sizes its object.
    float magnitude = 0;

    VRK_RECORD(CelestialBody, (), name, bodyName, bodyType, bodyTemplate, isRotate, rotationBias, constellationName,
               bayerDesignation, rightAscension, declinaison, magnitude)
};

using CelestialBodyRef = std::shared_ptr<const CelestialBody>;

/// Lines from one star to each of the stars it is joined to.
struct StarJoint {
    CelestialBodyRef star;
    std::vector<CelestialBodyRef> joints;
};

struct Constellation {
    std::string constellationsName;
    std::vector<CelestialBodyRef> starGroup;
    std::vector<StarJoint> starJoints;
};

/// Every sky object, in the order of the find buttons, and the constellations drawn between them.
struct SkyData {
    std::vector<CelestialBodyRef> group;
    std::vector<Constellation> constellations;

    CelestialBodyRef Find(std::string_view bodyName) const;

    /// Throws, naming the fault, for data that the sky cannot be built from: a repeated name, or a line to a star
    /// that is not among the objects.
    static SkyData Load(const Path& file);
};

} // namespace VRK::Astronomic
