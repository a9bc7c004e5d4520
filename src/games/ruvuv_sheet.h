#pragma once

// Where RUVUV's pictures lie in its tile sheet (b3.bmp) and where they go on the
// board. The game copies from these places and the artwork generator draws to
// them, so both read them here.
namespace qdro::ruvuv_sheet {

constexpr int kSheetWidth = 1014;
constexpr int kSheetHeight = 334;

constexpr int kMinSize = 4;
constexpr int kMaxSize = 7;
constexpr int kKinds = 6;

// Cells: a 42-pixel pitch, the object picture 40 x 40 one pixel in from the
// cell's top-left corner; the board is centred on (172, 167).
constexpr int kPitch = 42;
constexpr int kObject = 40;
constexpr int kBoardCentreX = 172;
constexpr int kBoardCentreY = 167;
constexpr int BoardLeft(int n) { return kBoardCentreX - kPitch / 2 * n; }
constexpr int BoardTop(int n) { return kBoardCentreY - kPitch / 2 * n; }
constexpr int kFrame = 5;  // the frame strips' width

// The palette: two columns of three 48 x 48 buttons, one counterpart pair a row.
constexpr int kButton = 48;
constexpr int kPaletteX = 361;
constexpr int kPaletteY = 20;
constexpr int kPaletteDx = 50;
constexpr int kPaletteDy = 55;
// Presses from this x on belong to the palette. A button takes the presses
// strictly inside the 50 x 50 square whose corner lies 3 pixels left of it.
constexpr int kPaletteEdge = 358;
constexpr int kHitSpan = 50;
constexpr int PaletteColumn(int kind) { return (kind - 1) % 2; }
constexpr int PaletteRow(int kind) {
  constexpr int rows[kKinds] = {0, 0, 2, 2, 1, 1};
  return rows[kind - 1];
}
constexpr int ButtonX(int kind) { return kPaletteX + kPaletteDx * PaletteColumn(kind); }
constexpr int ButtonY(int kind) { return kPaletteY + kPaletteDy * PaletteRow(kind); }

// The buttons in the sheet: plain ones above, the selected look 160 lower.
constexpr int kButtonSheetX = 503;
constexpr int kButtonSheetDx = 49;
constexpr int kSelectedSheetY = 160;
constexpr int ButtonSheetX(int kind) {
  return kButtonSheetX + kButtonSheetDx * PaletteColumn(kind);
}
constexpr int ButtonSheetY(int kind, bool selected) {
  return (selected ? kSelectedSheetY : 0) + kPaletteDy * PaletteRow(kind);
}

// Object pictures (black outside the outline) and masks (black inside, white
// outside), one kind a row; the dormant overlay under the masks.
constexpr int kImageX = 600;
constexpr int kMaskX = 640;
constexpr int ObjectY(int kind) { return kObject * (kind - 1); }
constexpr int kDormantY = kObject * kKinds;

// The board picture for the largest board; smaller boards use its centre.
constexpr int kBoardPictureX = 700;
constexpr int kBoardPictureY = 20;
constexpr int kBoardPicture = kPitch * kMaxSize;
constexpr int BoardPictureInset(int n) { return kPitch / 2 * (kMaxSize - n); }

// The frame strips, one set per board size.
constexpr int kFrameX = 680;
constexpr int FrameTopY(int n) { return kFrame * (n - kMinSize); }
constexpr int FrameLeftX(int n) { return kFrameX + kFrame * (n - kMinSize); }
constexpr int FrameRightX(int n) {
  return kBoardPictureX + kBoardPicture + kFrame * (kMaxSize - n);
}
constexpr int FrameBottomY(int n) {
  return kBoardPictureY + kBoardPicture + kFrame * (kMaxSize - n);
}
constexpr int FrameLength(int n) { return kPitch * n + 2 * kFrame; }

}  // namespace qdro::ruvuv_sheet
