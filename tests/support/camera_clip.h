#pragma once

#include <regex>

#include "platform/base/files.h"
#include "platform/math/rotation.h"
#include "platform/render/picture.h"

namespace VRK::Testing {

/// A camera with a view of 60 degrees across, above a sheet that lies on a grey table.
struct CameraShot {
    Vector3 position;
    Vector3 target;
    float roll = 0;

    Quaternion Rotation() const { return LookRotation(target - position) * AngleAxis(roll, Axis::Forward); }
};

/// resources/marker-board.svg as a printer would put it on paper, with two pixels to a millimetre.
inline Picture PrintMarkerBoard() {
    Picture sheet({594, 420}, Color::White);
    const Bytes drawing = ReadFile(ResourceFolder() / "marker-board.svg");
    const std::regex strip(R"(M([\d.]+) ([\d.]+)h([\d.]+)v([\d.]+))");
    for (std::sregex_iterator found(drawing.begin(), drawing.end(), strip), end; found != end; ++found) {
        const auto pixels = [&](int group) { return RoundToInt(2 * std::stof(found->str(group))); };
        sheet.Paste(Picture({pixels(3), pixels(4)}, Color::Black), {pixels(1), sheet.Height() - pixels(2) - pixels(4)});
    }
    return sheet;
}

/// Films a sheet that is as wide as the marker board and lies where it does. It shares no code with the application's
/// cameras, so that a mistake in those cannot cancel out.
class CameraClip {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int FrameRate = 5;

    CameraClip& Film(const Picture& sheet, const CameraShot& shot, float seconds = 1) {
        const Bytes frame = "FRAME\n" + Photograph(sheet, shot);
        for (int i = 0; i < RoundToInt(seconds * FrameRate); ++i) _frames += frame;
        return *this;
    }

    /// As raw video, which needs no encoder.
    Path Save(const Path& folder) const {
        const Path file = folder / "camera.y4m";
        WriteFileAtomically(file, fmt::format("YUV4MPEG2 W{} H{} F{}:1 Cmono\n", Width, Height, FrameRate) + _frames);
        return file;
    }

private:
    static constexpr float SheetWidth = 297.0f / 200;
    static constexpr int Table = 110;

    static Bytes Photograph(const Picture& sheet, const CameraShot& shot) {
        const float focalLength = Width / 2.0f * std::sqrt(3.0f);
        const Vector3 right = shot.Rotation() * Axis::Right;
        const Vector3 up = shot.Rotation() * Axis::Up;
        const Vector3 ahead = shot.Rotation() * Axis::Forward * focalLength;
        const int columns = sheet.Width();
        const int rows = sheet.Height();
        const float pixelsPerUnit = static_cast<float>(columns) / SheetWidth;
        const std::uint8_t* pixels = sheet.Pixels().data();

        const auto brightnessAt = [&](float x, float y) {
            const float u = x - Width / 2.0f;
            const float v = Height / 2.0f - y;
            const float reach = -shot.position.y / (ahead.y + u * right.y + v * up.y);
            const float column =
                (shot.position.x + reach * (ahead.x + u * right.x + v * up.x)) * pixelsPerUnit + columns / 2.0f;
            const float row =
                (shot.position.z + reach * (ahead.z + u * right.z + v * up.z)) * pixelsPerUnit + rows / 2.0f;
            if (!(reach > 0 && column >= 0 && column < columns && row >= 0 && row < rows)) return Table;
            const std::uint8_t* pixel = pixels + 4 * (static_cast<int>(row) * columns + static_cast<int>(column));
            return 30 + (pixel[0] + 2 * pixel[1] + pixel[2]) / 5;
        };

        Bytes grey(Width * Height, 0);
        for (int i = 0; i < Width * Height; ++i) {
            const auto x = static_cast<float>(i % Width);
            const auto y = static_cast<float>(i / Width);
            const int sum = brightnessAt(x + 0.375f, y + 0.125f) + brightnessAt(x + 0.875f, y + 0.375f) +
                            brightnessAt(x + 0.125f, y + 0.625f) + brightnessAt(x + 0.625f, y + 0.875f);
            grey[i] = static_cast<char>(sum / 4);
        }
        return grey;
    }

    Bytes _frames;
};

} // namespace VRK::Testing
