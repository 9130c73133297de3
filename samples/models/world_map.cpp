/*
 * Paints the Earth as a JPEG from coastlines typed in as text. Each closed line of coast is cut by
 * the middle latitude of every pixel row, which leaves a sorted list of crossing longitudes per
 * row. A pixel then counts the crossings to its west: an odd count is land, an even count is sea.
 * The lists are built once, before painting, and are only read while the pixels are coloured. Land
 * gets its colour from noise, deserts and cold, the sea from its latitude alone.
 */
#include "samples/models/world_map.h"

#include "samples/kit/curves.h"
#include "samples/kit/mesh.h"
#include "samples/kit/noise.h"
#include "samples/kit/picture.h"

namespace VRK::Samples {
namespace {

// Twice as wide as high, so that a pixel spans the same 360 / 1024 = 0.35 degrees both ways.
// Height is also the number of rows in the crossing table, which the painter indexes by the same
// constant.
constexpr int Width = 1024;
constexpr int Height = 512;

/// Closed lines of longitudes and latitudes in turn. One inside another is a lake.
constexpr const char* Coasts[] = {
    // Europe and Asia
    "-9 37 -9 43 -2 43.5 -1 46 -4.5 48.5 1 50 5 53 8.5 54 8 57 10.5 57.5 10.5 54.5 14 54 21 55 21 57 24 57.5 24 59.5 "
    "30 60 22 60.5 21 63 25 65 22 65.8 17.5 62 17 60.5 19 60 16.5 58 16 56 13 55.5 11 59.5 7.5 58 5.5 59 5 62 10 64 "
    "14 68 19 70 26 71 31 70 41 67 38 66 33 66.5 36 64 44 66.5 54 68.5 68 69 70 73 80 73 100 77.5 113 75 113 73.5 "
    "128 73 132 71 142 73 160 70 180 69 180 65 177 62.5 164 60 162 55 157 51 156 57 162 61.5 154 59 143 59.5 135 55 "
    "141 53 140 48 135 43 131 43 127.5 39.5 129.5 35.5 126.5 34.5 125 39.5 121.5 40.5 118 39 122.5 37 119.5 35 122 30 "
    "117 23.5 110 21 107 21.5 106 19 109 15 109 11.5 105 9 100.5 13.5 99.5 10 103.5 5 104 1.5 101 3 98 8 97.5 17 "
    "94.5 16 91.5 22.5 87 21.5 80 15.5 80 10.5 77.5 8 73 17 72.5 21 70 21 66.5 25.5 57.5 25.5 56.5 27 52 27.5 48.5 "
    "30.5 "
    "48 29 51.5 24 54 24 56.3 26 57 24 60 22.5 57.5 19 52 15.5 43.5 12.7 42.5 17 39 21.5 35 28 32.5 30 34.5 31.5 36 "
    "36.7 "
    "28 36.7 26 40 23 40.5 24 38 22 36.5 19.5 40.5 19.5 42 13.5 45.7 12.3 44.5 14 42.5 18.5 40 16.7 40.3 17 39 15.7 38 "
    "15.5 40 11 42.5 9 44.4 6 43 3.3 43.3 3 42 0 39.5 -0.5 38 -2 36.7 -5.5 36.2",
    // The Black Sea and the Caspian Sea
    "28 42 30.5 46.5 34 44.5 38.5 47 37 45 41.5 42 39 41 34.5 42 29.5 41.2",
    "47 45 51 47 53 46.5 50.5 44.5 53 41 54 37 49 37.5 49.5 40.5",
    // Africa and Madagascar, whose coast takes several lines
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "-6 35.6 -2 35 3 36.8 11 37 10 34 15 32.3 19 30.3 21.5 33 29 31 32.3 31.2 33 28 37 21 39 16 43 11.5 44.5 10.5 "
    "51 12 48 5 40 -3 39 -6.5 40.7 -15 35 -20 35.5 -24 32.5 -26 32.5 -28.5 27 -33.7 20 -34.8 18 -33 15 -27 12 -18 "
    "13.7 -11 12 -5 9 -1 9.7 3.5 6 4.3 4.5 6.3 -2 4.8 -8 4.4 -13 8 -17.3 14.5 -16 18 -17 21 -13 27.7 -10 29.5 -9.3 "
    "32.5",
    "49.3 -12 50.5 -15.5 47 -25 44 -25 43.3 -22 44.3 -16.5",
    // The Americas
    "-168 66 -157 71 -140 69.5 -128 70 -110 68 -96 68 -94 72 -88 68 -82 69 -82 66.5 -92 63 -94.5 59 -83 55 -80 51 -79 "
    "55 "
    "-76.5 57 -78 62.5 -70 61 -68 58.5 -64.5 60 -56 52.5 -60 50 -67 49.5 -64.5 46 -60 46 -70 43.5 -70 41.7 -74 40.5 "
    "-76 35 -81.3 31.3 -80 25.5 -82 26.5 -84 30 -94 29.6 -97.5 27 -97.5 21.5 -95 18.3 -91 19 -90.3 21 -87 21.5 -88.5 "
    "16 "
    "-83.5 15.3 -83.5 11 -81 9 -77 8.7 -72 12.3 -68 10.7 -62 10.5 -57 6 -52 5 -50 0 -40 -3 -35 -6 -35 -9 -39 -13 -41 "
    "-22 "
    "-48 -25.5 -49 -29 -54 -34.7 -58 -34.3 -57 -38 -62 -39 -65 -42 -67.5 -46 -66 -48 -69 -51.5 -65.5 -55 -71 -54.5 "
    "-75.5 -50 -73.5 -38 -71.5 -32 -70.3 -18.5 -76 -14 -81.3 -5 -80.5 -0.5 -77.3 4 -78.5 8 -81 7.3 -85.7 10 -87.5 13 "
    "-94.5 16 -97 15.7 -105 19.5 -106 23 -114 31.3 -109.5 23 -112 25 -117 32.5 -120.5 34.5 -124.3 40.5 -124 48 -131 55 "
    "-137 58.5 -148 60.5 -163 55 -158 58.7 -165.5 61 -161 64.5",
    // Australia and Antarctica
    "114 -22 121 -19.5 125.5 -14 129.5 -15 131 -12 137 -12 135.5 -15 140.5 -17.7 142.5 -11 146.3 -19 153 -25.5 153 -31 "
    "150 -37.5 146 -39 140.5 -38 138 -33.5 135.5 -34.7 131 -31.5 124 -33.5 116 -35",
    "-180 -78 -150 -77 -120 -74 -75 -72 -58 -63.5 -62 -74 -40 -78 -10 -71 35 -69 55 -66 72 -69 90 -66 135 -66 170 -71 "
    "165 -78 180 -78 180 -90 -180 -90",
    // Northern islands
    "-73 78 -60 82 -30 83.5 -15 81.5 -20 76 -22 70.5 -40 65 -43.5 60 -49 61.5 -54 67 -52 70 -59 75.7",
    "-90 73 -78 73 -62 66.7 -66 62 -77.5 64.5 -73 67.5 -80 70",
    "-95 76 -80 75 -65 82.5 -92 81",
    "-124 72 -120 74.5 -105 73 -101 69.5 -114 69",
    "-24 65.5 -16 66.5 -13.5 65 -19 63.4 -22.5 64",
    "11 79.5 20 80.3 27 80 17 76.6",
    "52 71.5 56 75 68 77 58 74 56 70.7",
    "-5.5 50 1.3 51 1.7 52.7 -2 56 -2 57.7 -3.5 58.6 -6 57.7 -5 55 -3 54 -5 52 -3.3 51.3",
    "-10 51.7 -6.3 52.2 -5.7 54.6 -8 55.2 -10 54",
    "12.5 38 15.5 38.3 15 36.7",
    "8.4 39 9.7 39.2 9.4 43 8.5 42.3",
    "130 33 131 31 132.5 33.5 140.5 35 142 40 141.3 42 145.5 43.5 142 45.5 140 42 139.5 38.5 136 35.7",
    // Southern islands
    "-85 22 -81 23 -74.3 20.2 -77.5 20",
    "-74 18.3 -72 20 -68.5 18.5",
    "80 9.7 82 7 80.3 6",
    "95.3 5.6 103.5 -0.5 106 -3.3 105.5 -6 101 -2.5",
    "105.5 -6.7 107 -6 114.5 -7.7 114.5 -8.7",
    "109 1.5 117 7 119 5 116 -4 110.3 -3",
    "119 -3 120.5 1 125 1.5 121.5 -1 123 -4.5 119.5 -5.5",
    "120.5 18.5 122.3 18.3 122 14.5 126.5 8 125.5 6 122 7.5",
    "131 -1 138 -1.7 145 -4.3 150.5 -10.5 144 -7.7 142.5 -9.3 138 -8.3 137.5 -5",
    "144.7 -40.8 148.3 -41 146.7 -43.6",
    "173 -34.5 178.5 -37.7 175.3 -41.6 170 -46.6 166.5 -46 174.5 -39",
};

/// Longitude, latitude, and half the width and height.
constexpr Vector4 Deserts[] = {{10, 23, 30, 10},   {47, 24, 14, 11},  {62, 38, 15, 11},
                               {96, 40, 21, 8},    {131, -25, 16, 8}, {19, -24, 7, 7},
                               {-111, 34, 10, 10}, {-69, -30, 4, 18}, {45, 7, 6, 6}};

// Reading stops at the first pair that can't be read whole, which is normally the end of the text.
// A lone last number is dropped, and a stray word would silently cut the coast short there.
Outline ReadCoast(const char* text) {
    Outline coast;
    std::istringstream numbers(text);
    for (Vector2 point; numbers >> point.x >> point.y;) coast.push_back(point);
    return coast;
}

/// Where each row of the map passes from sea to land or back, in rising longitudes.
std::vector<std::vector<float>> Shores() {
    // A row that no coast crosses keeps an empty list and is sea all the way. Edges are straight
    // in longitude, so an outline must stop at 180 or -180: one stepping from 180 to -180 would
    // run back across the whole map.
    std::vector<std::vector<float>> rows(Height);
    for (const char* text : Coasts) {
        const Outline coast = ReadCoast(text);
        for (int row = 0; row < Height; ++row) {
            // The half puts the cut in the middle of the row: row 0 lies at 89.82 degrees and row
            // 149 at 37.44.
            const float latitude = 90 - 180 * (row + 0.5f) / Height;
            for (size_t i = 0; i < coast.size(); ++i) {
                const Vector2& a = coast[i];
                // The remainder joins the last point to the first, so every outline is closed and
                // adds an even number of crossings to a row.
                const Vector2& b = coast[(i + 1) % coast.size()];
                // A point exactly on the latitude counts as below it, so a corner shared by two
                // edges isn't counted twice where the coast passes through. Level edges never pass
                // the test, which keeps equal latitudes out of InverseLerp. On row 149 the
                // triangle 12.5 38, 15.5 38.3, 15 36.7 is crossed at about 13.6 and 15.2.
                if ((a.y > latitude) != (b.y > latitude))
                    rows[row].push_back(Lerp(a.x, b.x, InverseLerp(a.y, b.y, latitude)));
            }
        }
    }
    // The outlines add their crossings in the order of the table, while the binary search in
    // WorldMap needs them rising.
    for (std::vector<float>& row : rows) std::ranges::sort(row);
    return rows;
}

Color LandColor(Vector2 place) {
    // One reading of the noise serves the shade, the ragged edges of the deserts and the snow
    // line, so all three vary together.
    const float relief = Noise({place * 0.16f, 0.5f}, 4);
    float drought = 0;
    for (const Vector4& desert : Deserts)
        drought += Bump(desert.x, desert.z, place.x) * Bump(desert.y, desert.w, place.y);
    const Color green = Lerp(Rgb(0x2F7D3E), Rgb(0x78B053), 0.5f + relief);
    const Color land =
        Lerp(green, Lerp(Rgb(0xD1A862), Rgb(0xF0D9A0), 0.5f + relief), Ramp(0.15f, 0.6f, drought + 0.2f * relief));
    // Cold is counted in degrees of latitude, with snow coming in from 69 to 75. With no relief,
    // 60 north stays bare, while 60 south counts as 72 and is half way there. The lift around
    // longitude -42 whitens the northern island there; it acts at every latitude, but 10 south on
    // that meridian reaches at most 10 + 12 + 16 = 38.
    const float cold = std::abs(place.y) + 5 * relief + 16 * Bump(-42, 16, place.x) + (place.y < 0 ? 12 : 0);
    return Lerp(land, Rgb(0xF4F8FC), Ramp(69, 75, cold));
}

} // namespace

Bytes WorldMap() {
    const auto shores = Shores();
    return PaintJpeg(Width, Height, [&](Vector2 uv) {
        const Vector2 place{360 * uv.x - 180, 90 - 180 * uv.y};
        const std::vector<float>& row = shores[static_cast<int>(uv.y * Height)];
        // The search finds the first crossing not west of the place, so its index is the number of
        // crossings passed. With crossings at 13.6 and 15.2, longitude 14 has passed one and is
        // land, and 16 has passed two and is sea. A lake adds two more inside the land, which
        // flips the count back to even within it.
        if ((std::ranges::lower_bound(row, place.x) - row.begin()) % 2 == 1) return LandColor(place);
        // The ice takes the signed latitude, so it forms only on the northern sea.
        return Lerp(Lerp(Rgb(0x2179CC), Rgb(0x1A56A8), std::abs(place.y) / 70), Rgb(0xEAF3FB), Ramp(81, 84, place.y));
    });
}

} // namespace VRK::Samples
