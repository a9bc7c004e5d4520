#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "modalanswer.h"
#include "platform/settingsstore.h"
#include "platform/tickclock.h"
#include "shell/mainform.h"

// The real game window over a folder of its own: plain sheets for every game,
// no tunes, no help file, and a store holding the given settings.
class TFormRun {
public:
  explicit TFormRun(std::initializer_list<std::pair<const char*, const char*>> stored)
      : programDir_(dir_.path() + QStringLiteral("/prog/")),
        store_(dir_.path() + QStringLiteral("/store.ini")) {
    QDir().mkpath(programDir_);
    for (int m = 1; m <= 4; ++m) {
      QImage sheet(1014, 440, QImage::Format_RGB32);
      sheet.fill(QColor::fromHsv(60 * m, 200, 200));
      sheet.save(programDir_ + QStringLiteral("b%1.bmp").arg(m), "BMP");
    }
    for (const auto& [name, value] : stored)
      store_.WriteString(QStringLiteral("common"), QString::fromLatin1(name),
                         QString::fromLatin1(value));
    form_ = std::make_unique<qdro::TMainForm>(programDir_, store_, clock_);
    form_->CreateDialogs();
  }

  qdro::TMainForm& Form() { return *form_; }

  // Shows the window, lets the splash of its first activation pass, and waits
  // until the window is the active one with its texts set, as a player finds it.
  bool ShowActive() {
    TModalAnswer splash([](QDialog&) {}, "qdro::TSplash");
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) return false;
    if (!QTest::qWaitFor([&] { return splash.Opened && !QApplication::activeModalWidget(); }))
      return false;
    form_->activateWindow();
    return QTest::qWaitFor(
        [&] { return form_->isActiveWindow() && !form_->TimeLabel->text().isEmpty(); });
  }

private:
  QTemporaryDir dir_;
  QString programDir_;
  qdro::TSettingsStore store_;
  qdro::TSystemTickClock clock_;
  std::unique_ptr<qdro::TMainForm> form_;
};
