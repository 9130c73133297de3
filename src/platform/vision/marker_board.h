#pragma once

/// The printed sheet that stands for the floor: resources/marker-board.svg. Its middle is the world's origin, its top
/// edge points along +Z, and it faces +Y. It may be printed at any size, and the world is scaled with it.
namespace VRK::MarkerBoard {

/// The markers are the first of the ArUco dictionary 4x4_50, row by row from the top left.
inline constexpr int Columns = 5;
inline constexpr int Rows = 3;

/// Lengths on an A4 sheet, in millimetres.
inline constexpr float MarkerSide = 45;
inline constexpr float Pitch = 55;
/// Less than a metre, so that a model and the sheet fit into one view.
inline constexpr float WorldUnit = 200;

} // namespace VRK::MarkerBoard
