/*
 * Reads the sky's file into plain records and turns the names in them into shared references, so
 * that constellations point at the very bodies held in the group. Bodies are loaded first because
 * the lines are resolved by searching them. The first fault found throws, and no partly built sky
 * is returned.
 */
#include "modules/astronomy/sky_data.h"

#include <set>
#include <stdexcept>

#include "platform/serial/yaml.h"

namespace VRK::Astronomic {

namespace {

struct JointRecord {
    std::string star;
    std::vector<std::string> joints;
    VRK_RECORD(JointRecord, (), star, joints)
};

struct ConstellationRecord {
    std::string constellationsName;
    std::vector<JointRecord> starJoints;
    VRK_RECORD(ConstellationRecord, (), constellationsName, starJoints)
};

struct SkyRecord {
    std::vector<CelestialBody> bodies;
    std::vector<ConstellationRecord> constellations;
    VRK_RECORD(SkyRecord, (), bodies, constellations)
};

} // namespace

// A linear search for an exact match; null when there is none, which Load turns into an error.
CelestialBodyRef SkyData::Find(std::string_view bodyName) const {
    for (const auto& body : group) {
        if (body->bodyName == bodyName) return body;
    }
    return nullptr;
}

SkyData SkyData::Load(const Path& file) {
    const auto record = Decode<SkyRecord>(LoadYaml(file), Reader::Mode::Strict);
    SkyData sky;
    std::set<std::string> names;
    for (const CelestialBody& body : record.bodies) {
        // Names have to be unique because Find stops at the first match.
        if (!names.insert(body.bodyName).second)
            throw std::runtime_error("the sky object " + body.bodyName + " is repeated");
        sky.group.push_back(std::make_shared<const CelestialBody>(body));
    }
    std::set<std::string> constellations;
    const auto star = [&](const std::string& name, const std::string& constellation) {
        auto found = sky.Find(name);
        if (!found)
            throw std::runtime_error("the constellation " + constellation + " joins " + name +
                                     ", which is not in the sky");
        return found;
    };
    for (const ConstellationRecord& each : record.constellations) {
        if (!constellations.insert(each.constellationsName).second) {
            throw std::runtime_error("the constellation " + each.constellationsName + " is repeated");
        }
        // This reference, like the one to the lines below, holds only until its vector grows
        // again, which does not happen before the next round of its loop.
        Constellation& constellation = sky.constellations.emplace_back();
        constellation.constellationsName = each.constellationsName;
        // Keeps starGroup free of repeats, in order of first mention: A joined to B and C, then B
        // to C and D, gives A, B, C, D, while all four lines stay in starJoints.
        std::set<std::string> members;
        for (const JointRecord& joint : each.starJoints) {
            StarJoint& lines = constellation.starJoints.emplace_back();
            lines.star = star(joint.star, each.constellationsName);
            if (members.insert(joint.star).second) constellation.starGroup.push_back(lines.star);
            for (const std::string& other : joint.joints) {
                lines.joints.push_back(star(other, each.constellationsName));
                if (members.insert(other).second) constellation.starGroup.push_back(lines.joints.back());
            }
        }
    }
    return sky;
}

} // namespace VRK::Astronomic
