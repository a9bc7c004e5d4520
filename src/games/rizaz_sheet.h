#pragma once

// Where ZERU's pictures lie in its tile sheet (b2.bmp) and where they go on the
// board. The game copies from these places and the artwork generator draws to
// them, so both read them here.
namespace qdro::rizaz_sheet {

constexpr int kSheetWidth = 916;
constexpr int kSheetHeight = 333;
constexpr int kCell = 32;
constexpr int kRows = 9;
constexpr int kMaxColumns = 12;
// The well's top edge and the x its columns centre on, on the board.
constexpr int kWellTop = 23;
constexpr int kWellCentre = 218;
// The largest well on the board: 12 columns from x = 26.
constexpr int kWellLeft = kWellCentre - kCell * kMaxColumns / 2;
// The empty well in the sheet is the board background shifted by this much.
constexpr int kEmptyWellDx = 482;
constexpr int kEmptyWellDy = -17;
// The nine brick sprites side by side, then the colour-count tiles for 2..5.
constexpr int kSpriteX = 500;
constexpr int kTileRowY = 300;
constexpr int kColourTileX = 788;
// The colour-count indicator on the board.
constexpr int kIndicatorX = 451;
constexpr int kIndicatorY = 16;

}  // namespace qdro::rizaz_sheet
