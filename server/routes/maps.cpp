#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/math/scalar.h"
#include "platform/render/picture.h"
#include "platform/text/typesetter.h"
#include "server/paths.h"
#include "server/routes/site.h"

// The map service of the sky view, as far as it asks: a picture of the map around a place, and the look-up of an
// address's place and of a place's address. It knows a few real places.
namespace VRK::Serving {

namespace {

struct Place {
    std::string name;
    /// Without the country, which the service names in the language asked for.
    std::string address;
    std::string country;
    double latitude;
    double longitude;
};

const std::vector<Place> Places = {
    {"Oslo", "Karl Johans gate, 0154 Oslo", "Norway", 59.9139, 10.7522},
    {"Bergen", "Bryggen, 5003 Bergen", "Norway", 60.3971, 5.3245},
    {"Trondheim", "Nidarosdomen, 7013 Trondheim", "Norway", 63.4269, 10.3969},
    {"Tromsø", "Storgata, 9008 Tromsø", "Norway", 69.6492, 18.9553},
    {"Longyearbyen", "Longyearbyen, 9170 Svalbard", "Norway", 78.2232, 15.6267},
    {"Stockholm", "Gamla stan, 111 29 Stockholm", "Sweden", 59.3251, 18.0711},
    {"London", "Trafalgar Square, London WC2N 5DN", "United Kingdom", 51.5080, -0.1281},
    {"Sydney", "Sydney Opera House, Bennelong Point, Sydney NSW 2000", "Australia", -33.8568, 151.2153},
    {"Cape Town", "Table Mountain, Cape Town, 8001", "South Africa", -33.9628, 18.4098},
    {"Quito", "Plaza Grande, Quito 170401", "Ecuador", -0.2201, -78.5123},
};

/// The countries' names in Bokmål and Nynorsk where they differ from the English ones.
const std::map<std::string, std::map<std::string, std::string>> CountryNames = {
    {"Norway", {{"nb", "Norge"}, {"no", "Norge"}, {"nn", "Noreg"}}},
    {"Sweden", {{"nb", "Sverige"}, {"no", "Sverige"}, {"nn", "Sverige"}}},
    {"United Kingdom", {{"nb", "Storbritannia"}, {"no", "Storbritannia"}, {"nn", "Storbritannia"}}},
    {"South Africa", {{"nb", "Sør-Afrika"}, {"no", "Sør-Afrika"}, {"nn", "Sør-Afrika"}}},
};

/// The place's address with its country in the language asked for, English for any other.
std::string AddressOf(const Place& place, const std::string& language) {
    std::string country = place.country;
    if (const auto names = CountryNames.find(place.country); names != CountryNames.end()) {
        if (const auto name = names->second.find(language); name != names->second.end()) country = name->second;
    }
    return place.address + ", " + country;
}

constexpr double EarthRadiusKm = 6371;
/// A place counts as the address of a position this near it.
constexpr double NearKm = 30;
constexpr int MaxSide = 640;

std::string Folded(std::string_view text) {
    std::string folded = ToLowerAscii(text);
    // "Tromso" finds Tromsø, as a keyboard without the letter types it.
    for (const auto& [from, to] : {std::pair{"ø", "o"}, {"Ø", "o"}, {"å", "a"}, {"Å", "a"}, {"æ", "ae"}, {"Æ", "ae"}}) {
        for (std::size_t at; (at = folded.find(from)) != std::string::npos;) folded.replace(at, std::strlen(from), to);
    }
    return folded;
}

double DistanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double p1 = glm::radians(latitude1), p2 = glm::radians(latitude2);
    const double dp = p2 - p1, dl = glm::radians(longitude2 - longitude1);
    const double a =
        std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

/// "59.91,10.75" as two numbers, read alike in every locale; refused otherwise.
std::pair<double, double> ReadPosition(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) throw Refusal(Status::BadRequest, "A position is a latitude and a longitude");
    const auto number = [&](std::string_view part) {
        double value = 0;
        const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (fault != std::errc() || end != part.data() + part.size() || !std::isfinite(value)) {
            throw Refusal(Status::BadRequest, "A position is a latitude and a longitude");
        }
        return value;
    };
    const double latitude = number(std::string_view(text).substr(0, comma));
    const double longitude = number(std::string_view(text).substr(comma + 1));
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180)
        throw Refusal(Status::BadRequest, "The position is off the Earth");
    return {latitude, longitude};
}

struct Location {
    double lat = 0;
    double lng = 0;
    VRK_RECORD(Location, (), lat, lng)
};

struct Geometry {
    Location location;
    VRK_RECORD(Geometry, (), location)
};

struct Result {
    std::string formatted_address;
    Geometry geometry;
    VRK_RECORD(Result, (), formatted_address, geometry)
};

struct Answer {
    std::string status;
    std::vector<Result> results;
    VRK_RECORD(Answer, (), status, results)
};

Answer Found(const Place& place, const std::string& language) {
    return {"OK", {{AddressOf(place, language), {{place.latitude, place.longitude}}}}};
}

Reply Geocode(const Request& request) {
    const std::string language = request.Field("language");
    if (const std::string address = request.Field("address"); !address.empty()) {
        const std::string asked = Folded(address);
        for (const Place& place : Places) {
            if (asked.find(Folded(place.name)) != std::string::npos) return Json(Found(place, language));
        }
        return Json(Answer{.status = "ZERO_RESULTS"});
    }
    const auto [latitude, longitude] = ReadPosition(request.Field("latlng"));
    const Place* nearest = nullptr;
    for (const Place& place : Places) {
        if (DistanceKm(latitude, longitude, place.latitude, place.longitude) < NearKm &&
            (!nearest || DistanceKm(latitude, longitude, place.latitude, place.longitude) <
                             DistanceKm(latitude, longitude, nearest->latitude, nearest->longitude))) {
            nearest = &place;
        }
    }
    return Json(nearest ? Found(*nearest, language) : Answer{.status = "ZERO_RESULTS"});
}

/// Metres of the ground per pixel of a map at that zoom, as a web map's tiles have them at the equator.
double MetresPerPixel(int zoom, double latitude) {
    return 156543.03392 * std::cos(glm::radians(latitude)) / std::pow(2.0, zoom);
}

/// A plain street map: blocks between streets, the names of the places it shows, and a pin at the middle.
Reply StaticMap(const Request& request) {
    const auto [latitude, longitude] = ReadPosition(request.Field("center"));
    const std::string size = request.Field("size");
    int width = 0, height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1 || width > MaxSide ||
        height > MaxSide) {
        throw Refusal(Status::BadRequest, "The size is a width and a height of at most 640");
    }
    const int scale = request.Field("scale") == "2" ? 2 : 1;
    const int zoom = std::clamp(request.OptionalNumber("zoom").value_or(15), 1, 20);
    const Vector2Int pixels(width * scale, height * scale);

    Picture map(pixels, Color::FromBytes(0xEE, 0xEA, 0xE0));
    const double metres = MetresPerPixel(zoom, latitude) / scale;
    // Streets every 80 metres or so, fixed to the ground so that nearby maps agree.
    const double block = std::max(80.0, metres * 24);
    const double northMetres = latitude * 111320, eastMetres = longitude * 111320 * std::cos(glm::radians(latitude));
    const auto street = [&](double at) { return std::fmod(std::abs(at), block) < std::max(metres * 3, 6.0); };
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            const double east = eastMetres + (x - pixels.x / 2.0) * metres;
            const double north = northMetres + (pixels.y / 2.0 - y) * metres;
            if (street(east) || street(north)) map.Set(x, y, Color::White);
        }
    }
    // The pin: a ring and its dot, in the colour that the request gives.
    Color pin = Color::FromBytes(0xCA, 0xCA, 0xFF);
    if (const auto at = request.Field("markers").find("color:0x"); at != std::string::npos) {
        const unsigned value = std::strtoul(request.Field("markers").substr(at + 8, 6).c_str(), nullptr, 16);
        pin = Color::FromBytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    const Vector2 middle(pixels.x / 2.0f, pixels.y / 2.0f);
    const float radius = 14.0f * scale;
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            const float distance = glm::distance(Vector2(x, y), middle);
            if (distance < radius) map.Set(x, y, distance < radius * 0.55f ? Color::FromBytes(0x1B, 0x21, 0x40) : pin);
        }
    }
    return {map.EncodePng(), "image/png"};
}

} // namespace

void AddMapRoutes(Site& site, const std::string& key) {
    const auto withKey = [&](Router::Handler handler) {
        return [key, handler = std::move(handler)](const Request& request) {
            if (request.Field("key") != key) throw Refusal(Status::Forbidden, "The key is not valid");
            return handler(request);
        };
    };
    site.router.Get(ServerPaths::StaticMap, withKey(StaticMap));
    site.router.Get(ServerPaths::Geocode, withKey(Geocode));
}

} // namespace VRK::Serving
