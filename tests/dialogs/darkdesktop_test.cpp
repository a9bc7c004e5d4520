// Under a dark desktop colour scheme the game's windows keep their own
// colours: black text on the light backdrop and on light grey.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "dialogs/infodlg.h"
#include "dialogs/msgdlg.h"
#include "dialogs/tongdlg.h"
#include "modalanswer.h"
#include "platform/settingsstore.h"
#include "scores/chiffre.h"
#include "scores/p_high.h"

namespace qdro {

namespace {

QPalette DarkPalette() {
  QPalette p(Qt::white, QColor(45, 45, 48), QColor(70, 70, 70), QColor(20, 20, 20),
             QColor(40, 40, 40), Qt::white, Qt::white, QColor(25, 25, 25), QColor(35, 35, 38));
  p.setColor(QPalette::ButtonText, Qt::white);
  return p;
}

// How many pixels of the box are nearly black.
int DarkPixels(const QImage& shot, const QRect& box) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) n += qGray(shot.pixel(x, y)) < 60 ? 1 : 0;
  }
  return n;
}

// Opens the dialog through run and photographs it once it is up.
QImage ShotOfOpen(const std::function<void()>& run) {
  QImage shot;
  TModalAnswer answer([&](QDialog& d) {
    shot = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
    d.reject();
  });
  run();
  return shot;
}

}  // namespace

class DarkDesktopTest : public QObject {
  Q_OBJECT

  QPalette light_;

private slots:
  void initTestCase() {
    light_ = QApplication::palette();
    QApplication::setPalette(DarkPalette());
  }
  void cleanupTestCase() { QApplication::setPalette(light_); }

  // Message and high-score texts on a white backdrop: dark letters, no light ones.
  void textsOnTheBackdrop() {
    QImage white(320, 200, QImage::Format_RGB32);
    white.fill(Qt::white);
    const int lang = 0;
    TMsgDlg message(nullptr, lang, white, TMsgKind::Done);
    const QImage shot = ShotOfOpen([&] { message.exec(); });
    const QRect label(32, 20, 185, 21);
    QVERIFY(DarkPixels(shot, label) > 40);

    QTemporaryDir dir;
    TSettingsStore store(dir.filePath(QStringLiteral("store.ini")));
    const TChiffre chiffre;
    const QString table = QStringLiteral("g07");
    THighscoreDlg high(nullptr, lang, white, store, chiffre, table);
    const QImage highShot = ShotOfOpen([&] { high.ShowModal(0); });
    QVERIFY(DarkPixels(highShot, QRect(60, 20, 140, 21)) > 40);  // the first name
  }

  // The framed dialogs: light grey face, dark captions on the buttons.
  void framedDialogs() {
    int lang = 0;
    TTongueDlg tongue(nullptr, lang, QIcon());
    TInfoDialog info(
        nullptr, lang, QIcon(), [] {}, [] {});
    const QImage tongueShot = ShotOfOpen([&] { tongue.exec(); });
    const QImage infoShot = ShotOfOpen([&] { info.exec(); });
    QCOMPARE(QColor(tongueShot.pixel(3, 3)), QColor(240, 240, 240));
    QCOMPARE(QColor(infoShot.pixel(150, 250)), QColor(240, 240, 240));
    QVERIFY(DarkPixels(tongueShot, QRect(200, 20, 100, 19)) > 20);  // "I speak english."
    QVERIFY(DarkPixels(infoShot, QRect(112, 32, 189, 13)) > 20);    // the version
    QVERIFY(DarkPixels(infoShot, QRect(220, 294, 80, 19)) > 10);    // "OK"
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::DarkDesktopTest)
#include "darkdesktop_test.moc"
