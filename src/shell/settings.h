#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

#include "platform/settingsstore.h"
#include "shell/frame.h"

namespace qdro {

// The player's choices that survive a restart.
struct TShellSettings {
  int Language = -1;  // 1 German, 0 English, -1 not chosen yet
  int Mode = gmDevazo;
  TGameSettings Games;
  bool Sound = true;
  bool Music = true;
};

// Reads the choices in their fixed order, clamping sizes and colour count.
TShellSettings ReadSettings(const TSettingsStore& store);
// Adds them to a save in their fixed order; "tongue" is written even while -1.
void WriteSettings(TStoreBatch& batch, const TShellSettings& settings);

// The saved window position: the top-left corner of a "MainForm" text of seven
// comma-separated parts starting with "200", or none for anything else. Each
// coordinate is kept within a million pixels of the origin.
std::optional<QPoint> ReadWindowPosition(const TSettingsStore& store);
// Moves a window rectangle so that it lies on the desktop.
QRect KeepOnDesktop(QRect window, const QRect& desktop);
// Saves the window's restored rectangle and drops the colour and font values
// that older versions kept beside it.
void WriteWindowPosition(TStoreBatch& batch, const QRect& restored, bool minimized);

}  // namespace qdro
