#pragma once

// Where ZIDAV's pictures lie in its tile sheet (b4.bmp) and where the board
// goes. The game copies from these places and the artwork generator draws to
// them, so both read them here.
namespace qdro::zidav_sheet {

constexpr int kSheetWidth = 535;
constexpr int kSheetHeight = 333;
constexpr int kCell = 35;
constexpr int kColours = 7;
constexpr int kMinSize = 4;
constexpr int kMaxSize = 8;
// Plate i (1..7) lies at (kPlateX, kCell * (i - 1)); the background is the
// board area itself, so an empty cell shows it at its own place.
constexpr int kPlateX = 500;

// The board's top-left corner for n cells per side; every size centres on
// nearly the same point.
constexpr int OriginX(int n) { return 190 - 17 * n; }
constexpr int OriginY(int n) { return 166 - 17 * n; }

}  // namespace qdro::zidav_sheet
