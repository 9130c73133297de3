#pragma once

#include <chrono>

#include "platform/math/vector.h"
#include "platform/serial/date_time.h"

namespace VRK::Astronomic {

/// What a sky object is. The Sun, the Moon and the planets each have their own kind, since each is computed apart.
enum class CelestialBodies {
    Star = 0,
    Planet = 1,
    Satellite = 2,
    Comet = 3,
    Meteorite = 4,
    Galaxy = 5,
    Sun = 6,
    Moon = 7,
    Mercury = 8,
    Venus = 9,
    Mars = 10,
    Jupiter = 11,
    Saturn = 12,
    Uranus = 13,
    Neptune = 14,
    Pluto = 15,
};

/// Where an object stands in the sky of an observer: degrees above the horizon (-90..90), degrees from north through
/// east (0..360), and, for the Sun, the Moon and the planets, a distance.
struct Horizontal {
    double altitude = 0;
    double azimuth = 0;
    double distance = 0;
};

/// A star's right ascension (hours, minutes, seconds) or declination (degrees, arc minutes, arc seconds); each part
/// carries the sign of the whole.
using Sexagesimal = glm::dvec3;

/// Turns a place on Earth and a moment into where the Sun, the Moon, the planets and catalogue stars stand in its sky,
/// and that into a point of the sky sphere around the observer. A low-precision model, good to about a degree, which
/// is what pointing a phone at the sky needs. Longitude and latitude are in degrees, east and north positive.
///
/// Its figures are those of its tables, each taken as the single-precision number it is stored as, so that the same
/// sky comes out wherever it is computed.
namespace CelestialCoordinates {

/// The sky-sphere point of the body at that radius (x, y, z: +y up, azimuth 0 along +z and 90 along +x) and its
/// distance (w): astronomical units for the Sun and the planets, and for the Moon a scaled figure of about 0.077 that
/// makes it the nearest object.
Vector4 GetCelestialBodiesCoordinate(double longitude, double latitude, float radius, CelestialBodies body,
                                     DateTime date);
Vector3 GetStarCelestialCoordinate(double longitude, double latitude, Sexagesimal ra, Sexagesimal dec, float radius,
                                   DateTime date);
/// The point of the sky sphere at that altitude and azimuth.
Vector3 SpherePoint(double altitude, double azimuth, float radius);

double Ra2Deg(Sexagesimal ra);
double Dec2Deg(Sexagesimal dec);

/// Right ascension and declination in degrees; the result has no distance.
Horizontal CalculateCoordinatesStar(double longitude, double latitude, double ra, double dec, DateTime date);
Horizontal CalculateHorizontalCoordinatesMoon(double longitude, double latitude, DateTime date);
/// The Sun, `Mercury` to `Pluto`; any other kind lands where the Sun is.
Horizontal CalculateHorizontalCoordinatesPlanets(double longitude, double latitude, CelestialBodies body,
                                                 DateTime date);

/// Days, with their fraction, from 2000-01-01 12:00 UTC to the moment.
double DayNumber(DateTime date);
/// The same to now.
double J2000();
/// Into [0, 2π).
double Mod2Pi(double angle);
/// In [0, 2π), of a mean anomaly in radians.
double TrueAnomaly(double meanAnomaly, double eccentricity);

} // namespace CelestialCoordinates

} // namespace VRK::Astronomic
