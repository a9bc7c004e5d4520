#include "shell/gametable.h"

#include <algorithm>

#include "games/devazo.h"
#include "games/rizaz.h"
#include "games/ruvuv.h"
#include "games/zidav.h"

namespace qdro {

namespace {

template <typename TGameClass>
std::unique_ptr<TGame> Make(TFrame& frame) {
  return std::make_unique<TGameClass>(frame);
}

}  // namespace

int TSettingRow::Clamp(int v) const { return std::clamp(v, Min, Max); }

int TSettingRow::Step(int v, int button) const {
  const int span = Max - Min + 1;
  const int step = button == 0 ? 1 : button == 1 ? -1 : 0;
  return Min + ((Clamp(v) - Min + step) % span + span) % span;
}

const std::array<TGameRow, kModeCount> kGameTable{{
    {"devazo",
     "b1.bmp",
     {devazo_sheet::kSheetWidth, devazo_sheet::kSheetHeight},
     "glyph_devazo",
     TText::DevazoHint,
     {411, 28, 70, 270},
     {&TGameSettings::tmode, "tmode", 2, 1, 3},
     {},
     't',
     1,
     true,
     true,
     true,
     &Make<Devazo>},
    {"zeru",
     "b2.bmp",
     {rizaz_sheet::kSheetWidth, rizaz_sheet::kSheetHeight},
     "glyph_rizaz",
     TText::RizazHint,
     {422, 77, 68, 250},
     {&TGameSettings::gmode, "gmode", 2, 1, 4},
     {&TGameSettings::gcmode, "gcmode", 3, 2, 5},
     'g',
     4,
     false,
     false,
     false,
     &Make<Rizaz>},
    {"ruvuv",
     "b3.bmp",
     {ruvuv_sheet::kSheetWidth, ruvuv_sheet::kSheetHeight},
     "glyph_ruvuv",
     TText::RuvuvHint,
     {357, 212, 129, 110},
     {&TGameSettings::imode, "imode", 6, 4, 7},
     {},
     'i',
     1,
     false,
     false,
     true,
     &Make<Ruvuv>},
    {"zidav",
     "b4.bmp",
     {zidav_sheet::kSheetWidth, zidav_sheet::kSheetHeight},
     "glyph_zidav",
     TText::ZidavHint,
     {371, 244, 118, 76},
     {&TGameSettings::smode, "smode", 5, 4, 8},
     {},
     's',
     1,
     false,
     false,
     false,
     &Make<Zidav>},
}};

int ModeNamed(const QString& name) {
  for (int m = 0; m < kModeCount; ++m) {
    if (name == QLatin1String(kGameTable[static_cast<size_t>(m)].Name)) return m;
  }
  return -1;
}

}  // namespace qdro
