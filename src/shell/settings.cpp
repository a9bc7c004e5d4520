/*
 * Maps the shell's choices and the window placement to values in the store's "common" and "Common"
 * sections. ReadSettings clamps the mode and each board setting into its range, so a hand-edited
 * store cannot yield an index past the games. WriteSettings adds the same keys to a batch. The
 * window placement is a seven-part text whose fourth and fifth parts are the top-left corner.
 * ReadWindowPosition parses it, and KeepOnDesktop moves the restored rectangle back onto a
 * desktop.
 */
#include "shell/settings.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "shell/gametable.h"

namespace qdro {

namespace {

const QString kCommon = QStringLiteral("common");
const QString kPlacementSection = QStringLiteral("Common");
const QString kPlacement = QStringLiteral("MainForm");

// The default is clamped too. A stored 99 with range 2..20 reads as 20, and an absent key reads as
// def.
int readClamped(const TSettingsStore& store, const char* name, int def, int low, int high) {
  return std::clamp(store.ReadInteger(kCommon, QString::fromLatin1(name), def), low, high);
}

// Every game's board settings, in mode order, a game's size before its colours.
template <typename F>
void ForEachBoardSetting(F&& f) {
  // Reading and writing both walk this one table, so they visit the same keys in the same order; a
  // row without a colour setting skips it.
  for (const TGameRow& row : kGameTable) {
    f(row.Size);
    if (row.Colours) f(row.Colours);
  }
}

}  // namespace

TShellSettings ReadSettings(const TSettingsStore& store) {
  TShellSettings s;
  // Read without clamping, so any stored number comes through; the text lookups treat every value
  // but 1 as English.
  s.Language = store.ReadInteger(kCommon, QStringLiteral("tongue"), -1);
  // A mode written by anything else would index past the games.
  s.Mode = readClamped(store, "mode", gmDevazo, gmDevazo, kModeCount - 1);
  ForEachBoardSetting([&](const TSettingRow& r) {
    // Value is a pointer to a TGameSettings member, so each row both names its key and selects the
    // field it fills.
    s.Games.*r.Value = readClamped(store, r.Name, r.Default(), r.Min, r.Max);
  });
  s.Sound = store.ReadBool(kCommon, QStringLiteral("sound"), true);
  s.Music = store.ReadBool(kCommon, QStringLiteral("music"), true);
  return s;
}

void WriteSettings(TStoreBatch& store, const TShellSettings& s) {
  store.WriteInteger(kCommon, QStringLiteral("mode"), s.Mode);
  ForEachBoardSetting([&](const TSettingRow& r) {
    store.WriteInteger(kCommon, QString::fromLatin1(r.Name), s.Games.*r.Value);
  });
  store.WriteBool(kCommon, QStringLiteral("sound"), s.Sound);
  store.WriteBool(kCommon, QStringLiteral("music"), s.Music);
  store.WriteInteger(kCommon, QStringLiteral("tongue"), s.Language);
}

std::optional<QPoint> ReadWindowPosition(const TSettingsStore& store) {
  const QStringList parts =
      store.ReadString(kPlacementSection, kPlacement, QString()).split(QLatin1Char(','));
  // Any other part count or leading part yields no position.
  if (parts.size() != 7 || parts[0] != QLatin1String("200")) return std::nullopt;
  bool okLeft = false;
  bool okTop = false;
  // Parts 3 and 4 are the left and top written by WriteWindowPosition; the right and bottom in
  // parts 5 and 6 are not read.
  const int left = parts[3].toInt(&okLeft);
  const int top = parts[4].toInt(&okTop);
  if (!okLeft || !okTop) return std::nullopt;
  // No desktop reaches this far, and a window placed there can still be
  // measured without overflowing.
  constexpr int kFar = 1 << 20;
  // A stored left of 5000000 comes back as 1048576.
  return QPoint(std::clamp(left, -kFar, kFar), std::clamp(top, -kFar, kFar));
}

QRect KeepOnDesktop(QRect w, const QRect& desktop) {
  // The right and bottom edges are exclusive, as window rectangles are
  // measured; 64 bits, so that no stored position can overflow the sums.
  int64_t left = w.x();
  int64_t top = w.y();
  const int64_t deskRight = int64_t{desktop.x()} + desktop.width();
  const int64_t deskBottom = int64_t{desktop.y()} + desktop.height();
  // Example with a 1920x1080 desktop at 0,0: a 300-wide window at left 1800 ends at 2100 > 1920,
  // so left becomes 1620.
  if (left + w.width() > deskRight) left = deskRight - w.width();
  if (top + w.height() > deskBottom) top = deskBottom - w.height();
  // Applied after the right and bottom fit, so a window wider or taller than the desktop is pinned
  // to its left or top edge and overhangs the other side.
  left = std::max<int64_t>(left, desktop.x());
  top = std::max<int64_t>(top, desktop.y());
  // Each coordinate ends between the desktop's edge and its original value, both ints, so the
  // narrowing casts cannot overflow.
  return QRect(static_cast<int>(left), static_cast<int>(top), w.width(), w.height());
}

void WriteWindowPosition(TStoreBatch& store, const QRect& r, bool minimized) {
  // The third part records the window state: 2 when minimized, 1 otherwise.
  const int showCommand = minimized ? 2 : 1;
  // The last two parts are the exclusive right and bottom edges: x 10 with width 640 is written as
  // 650.
  const QString text = QStringLiteral("200,0,%1,%2,%3,%4,%5")
                           .arg(showCommand)
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.x() + r.width())
                           .arg(r.y() + r.height());
  store.WriteString(kPlacementSection, kPlacement, text);
  // The stale values are removed in the same batch as the new placement.
  store.DeleteValue(kPlacementSection, kPlacement + QStringLiteral("Color"));
  store.DeleteValue(kPlacementSection, kPlacement + QStringLiteral("Font"));
}

}  // namespace qdro
