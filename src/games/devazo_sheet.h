#pragma once

// Where DEVAZO's pictures lie in its tile sheet (b1.bmp) and where its field
// goes on the board. The game copies from these places and the artwork
// generator draws to them, so both read them here.
namespace qdro::devazo_sheet {

constexpr int kSheetWidth = 512;
constexpr int kSheetHeight = 429;
constexpr int kCell = 32;
// The most pills a cell holds; there is a tile for each count, full and emptied.
constexpr int kMaxPills = 5;
// The field is centred on this x of the board, and vertically.
constexpr int kFieldCentre = 200;
// Cell tile k lies at (kCell * k, kTileRowY): k = 1..5 an emptied cell that held
// k pills, k = 7..11 a cell holding k - 6 pills.
constexpr int kTileRowY = 333;
constexpr int kFullTileShift = 6;
// The 16 frames of the DEVAZO side by side, its pictures above its masks.
constexpr int kFrames = 16;
constexpr int kPictureRowY = 365;
constexpr int kMaskRowY = 397;

// The tile of a cell with value v: v pills when v > 0, emptied after -v pills when v < 0.
constexpr int TileIndex(int v) { return v > 0 ? v + kFullTileShift : -v; }

constexpr int TileX(int v) { return kCell * TileIndex(v); }

}  // namespace qdro::devazo_sheet
