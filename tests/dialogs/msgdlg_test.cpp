/*
 * Drives TMsgDlg through real modal openings, answering each one from inside its event loop with
 * TModalAnswer. It checks the texts for every kind and language, the result code of every way of
 * leaving, the background cut from a probe picture, placement over a captioned main window, and
 * the window flags. Each dialog is made once and may be opened several times, because texts,
 * language and position are taken at every opening.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <memory>

#include "captionframe.h"
#include "dialogs/msgdlg.h"
#include "modalanswer.h"

namespace qdro {

namespace {

// Every pixel tells where it came from.
QImage ProbePicture() {
  // Red is x modulo 256, green is y, and blue is 7 or 107 depending on whether x is below 256, so
  // no two pixels match: x=300, y=10 gives (44, 10, 107).
  QImage image(320, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) image.setPixel(x, y, qRgb(x % 256, y, x / 256 * 100 + 7));
  }
  return image;
}

using Kind = TMsgKind;

// The language is passed by reference, so a test can change it between openings of the same
// dialog.
std::unique_ptr<TMsgDlg> Make(Kind kind, QWidget* mainWindow, const int& language,
                              const QImage& picture,
                              const TWindowGeometry& geometry = DesktopGeometry()) {
  return std::make_unique<TMsgDlg>(mainWindow, language, picture, kind, geometry);
}

struct TTexts {
  QString Message, Ok, Cancel;
};

// What an open dialog shows.
TTexts Shown(QDialog& d) {
  // The message label is found by the name "msg" in any letter case; Cancel stays empty for kinds
  // that have no CancelBtn.
  TTexts t;
  for (auto* label : d.findChildren<QLabel*>()) {
    if (label->objectName().compare(QLatin1String("msg"), Qt::CaseInsensitive) == 0)
      t.Message = label->text();
  }
  t.Ok = d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->text();
  if (auto* cancel = d.findChild<QPushButton*>(QStringLiteral("CancelBtn")))
    t.Cancel = cancel->text();
  return t;
}

}  // namespace

class MsgDlgTest : public QObject {
  Q_OBJECT

private slots:
  void texts_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("cancel");
    const auto row = [](const char* name, Kind k, int lang, const char* msg, const char* ok,
                        const char* cancel) {
      QTest::newRow(name) << int(k) << lang << QString::fromUtf8(msg) << QString::fromUtf8(ok)
                          << QString::fromUtf8(cancel);
    };
    row("done de", Kind::Done, 1, "Hurra, geschafft!", "OK", "");
    row("done en", Kind::Done, 0, "Hurrah, you did it!", "OK", "");
    row("nomove de", Kind::NoMove, 1, "Leider, das war's wohl!", "OK", "");
    row("nomove unset", Kind::NoMove, -1, "Sorry, that was it!", "OK", "");
    row("new de", Kind::NewGame, 1, "Willst Du das Rätsel wirklich aufgeben?", "Ja", "Nein");
    row("new en", Kind::NewGame, 0, "Do you really want to giveup the puzzle?", "Yes", "No");
    row("end de", Kind::EndGame, 1, "Willst Du das Spiel wirklich beenden?", "Ja", "Nein");
    row("end unset", Kind::EndGame, -1, "Do you really want to end the game?", "Yes", "No");
  }

  // The language is read at every opening, so a switch between openings
  // shows at the next one.
  void texts() {
    QFETCH(int, kind);
    QFETCH(int, language);
    QFETCH(QString, message);
    QFETCH(QString, ok);
    QFETCH(QString, cancel);
    // The first opening uses the other language, e.g. 0 for a German row, so the second opening
    // passes only if the dialog reads the language again.
    int lang = language == 1 ? 0 : 1;
    const auto dlg = Make(Kind(kind), nullptr, lang, QImage());
    TTexts seen;
    {
      TModalAnswer answer([&](QDialog& d) { d.reject(); });
      dlg->exec();
    }
    lang = language;
    TModalAnswer answer([&](QDialog& d) {
      seen = Shown(d);
      d.reject();
    });
    dlg->exec();
    QCOMPARE(seen.Message, message);
    QCOMPARE(seen.Ok, ok);
    QCOMPARE(seen.Cancel, cancel);
  }

  void results_data() {
    QTest::addColumn<int>("kind");
    // In these rows Enter returns 1, and every other way out returns 2.
    QTest::addColumn<int>("action");  // 0 Enter, 1 Esc, 2 close, 3 cancel button, 4 hide
    QTest::addColumn<int>("result");
    for (Kind k : {Kind::Done, Kind::NoMove, Kind::NewGame, Kind::EndGame}) {
      const QByteArray name = QByteArray::number(int(k));
      QTest::newRow(name + " enter") << int(k) << 0 << 1;
      QTest::newRow(name + " esc") << int(k) << 1 << 2;
      QTest::newRow(name + " close") << int(k) << 2 << 2;
      QTest::newRow(name + " hide") << int(k) << 4 << 2;
    }
    QTest::newRow("new cancel button") << int(Kind::NewGame) << 3 << 2;
    QTest::newRow("end cancel button") << int(Kind::EndGame) << 3 << 2;
  }

  void results() {
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(int, result);
    const int lang = 0;
    const auto dlg = Make(Kind(kind), nullptr, lang, QImage());
    bool okHasFocus = false;
    TModalAnswer answer([&](QDialog& d) {
      // Whatever the action, OK must hold the focus when the dialog opens, which is also why Enter
      // reaches it.
      okHasFocus = d.focusWidget() == d.findChild<QPushButton*>(QStringLiteral("OKBtn"));
      switch (action) {
        case 0: QTest::keyClick(d.focusWidget(), Qt::Key_Return); break;
        case 1: QTest::keyClick(d.focusWidget(), Qt::Key_Escape); break;
        case 2: d.close(); break;
        case 3:
          QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
          break;
        default: d.hide();
      }
    });
    QCOMPARE(dlg->exec(), result);
    QVERIFY(answer.Opened);
    QVERIFY(okHasFocus);
  }

  // The background is the lower left part of the picture, unscaled, with the
  // window's and the message's frames drawn over it.
  void backgroundRows() {
    const int lang = 0;
    const QImage picture = ProbePicture();
    const auto dlg = Make(Kind::Done, nullptr, lang, picture);
    QImage shot;
    TModalAnswer answer([&](QDialog& d) {
      shot = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
      d.reject();
    });
    dlg->exec();
    // The 200-row picture is 75 rows taller than the 125-row dialog, so shot row y shows picture
    // row y+75.
    QCOMPARE(shot.size(), QSize(250, 125));
    for (QPoint p :
         {QPoint(2, 2), QPoint(4, 60), QPoint(120, 70), QPoint(247, 122), QPoint(5, 100)}) {
      QCOMPARE(shot.pixel(p), picture.pixel(p.x(), p.y() + 75));
    }
    for (QPoint p :
         {QPoint(0, 0), QPoint(249, 124), QPoint(8, 8), QPoint(240, 52), QPoint(100, 8)}) {
      // These points lie on the outer frame or the message frame, drawn in black over the picture.
      QCOMPARE(shot.pixel(p), qRgb(0, 0, 0));
    }
    // The point just inside the message frame's corner at (240, 52) shows the picture again.
    QCOMPARE(shot.pixel(241, 53), picture.pixel(241, 128));
  }

  // Centred on the main window's outer rectangle, caption bar included, at
  // every opening, also after the main window has moved. With a caption bar
  // and uneven borders, centring on the client area would miss.
  void placement() {
    const TCaptionFrame frame;
    QWidget mainWindow;
    mainWindow.setFixedSize(500, 366);
    mainWindow.show();
    const int lang = 0;
    const auto dlg = Make(Kind::NewGame, &mainWindow, lang, QImage(), frame);
    // Main window client position, then where the dialog must land.
    const std::array<std::pair<QPoint, QPoint>, 3> cases{{
        {{101, 57}, {227, 167}},
        {{3, 24}, {129, 134}},
        {{640, 401}, {766, 511}},
    }};
    for (const auto& [client, expected] : cases) {
      // With TCaptionFrame margins of 3, 24, 5 and 4, a client area at (101, 57) gives an outer
      // rectangle of 508 by 394 starting at (98, 33), and the 250 by 125 dialog lands at (227,
      // 167).
      mainWindow.setGeometry(QRect(client, mainWindow.size()));
      QPoint seen;
      TModalAnswer answer([&](QDialog& d) {
        seen = d.geometry().topLeft();
        d.reject();
      });
      dlg->exec();
      QCOMPARE(seen, expected);
    }
  }

  void onlyTheEndDialogStaysOnTop() {
    const int lang = 0;
    for (Kind k : {Kind::Done, Kind::NoMove, Kind::NewGame, Kind::EndGame}) {
      const auto dlg = Make(k, nullptr, lang, QImage());
      // Of the four kinds, only EndGame is on top; all are frameless and 250 by 125.
      QCOMPARE(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint), k == Kind::EndGame);
      QVERIFY(dlg->windowFlags().testFlag(Qt::FramelessWindowHint));
      QCOMPARE(dlg->size(), QSize(250, 125));
    }
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::MsgDlgTest)
#include "msgdlg_test.moc"
