// The language dialog, the splash and the about box.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "captionframe.h"
#include "dialogs/infodlg.h"
#include "dialogs/splasher.h"
#include "dialogs/tongdlg.h"
#include "modalanswer.h"
#include "steppedtimer.h"

namespace qdro {

namespace {

QIcon MainIcon() { return QIcon(QStringLiteral(":/media/icon32.png")); }

// Presses a control as the player would: through the dialog's window, at its middle.
void ClickOn(QDialog& d, const QString& name) {
  const QWidget* w = d.findChild<QWidget*>(name);
  QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, w->geometry().center());
}

QImage Shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A main window standing where the case puts its client area.
struct TMainWindow {
  QWidget Widget;
  explicit TMainWindow(QPoint client) {
    Widget.setWindowIcon(MainIcon());
    Widget.setGeometry(QRect(client, QSize(500, 366)));
    Widget.show();
  }
};

}  // namespace

class SmallDlgTest : public QObject {
  Q_OBJECT

private slots:
  // Every control at its place with its caption; both dialogs have their client size.
  void layout() {
    int lang = 0;
    TTongueDlg tongue(nullptr, lang, MainIcon());
    TInfoDialog info(
        nullptr, lang, MainIcon(), [] {}, [] {});
    struct TControl {
      QDialog* Dialog;
      const char* Name;
      QRect Box;
      const char* Text;
    };
    const TControl controls[] = {
        {&tongue, "Bevel1", {8, 8, 305, 77}, nullptr},
        {&tongue, "Image4", {28, 28, 37, 37}, nullptr},
        {&tongue, "EnglishBtn", {84, 16, 221, 27}, "I speak english."},
        {&tongue, "GermanBtn", {84, 48, 221, 27}, "Ich spreche deutsch."},
        {&info, "Bevel1", {4, 4, 301, 197}, nullptr},
        {&info, "Image1", {8, 8, 101, 77}, nullptr},
        {&info, "progname", {112, 8, 189, 25}, "Quadrillo"},
        {&info, "version", {112, 32, 189, 13}, "Version  V1.2"},
        {&info, "Image4", {36, 96, 37, 37}, nullptr},
        {&info, "TongBtn", {120, 290, 89, 27}, nullptr},
        {&info, "OKBtn", {216, 290, 89, 27}, "OK"},
    };
    for (const TControl& c : controls) {
      const QWidget* w = c.Dialog->findChild<QWidget*>(QString::fromLatin1(c.Name));
      QVERIFY2(w != nullptr, c.Name);
      QCOMPARE(w->geometry(), c.Box);
      if (c.Text == nullptr) continue;
      const auto* label = qobject_cast<const QLabel*>(w);
      QCOMPARE(label != nullptr ? label->text() : qobject_cast<const QAbstractButton*>(w)->text(),
               QString::fromLatin1(c.Text));
    }
    QCOMPARE(tongue.size(), QSize(320, 91));
    QCOMPARE(info.size(), QSize(309, 322));
    QCOMPARE(tongue.windowTitle(), QStringLiteral("Quadrillo V1.2"));
    QCOMPARE(info.findChild<QLabel*>(QStringLiteral("progname"))->font().pixelSize(), 19);
    QVERIFY(info.findChild<QLabel*>(QStringLiteral("progname"))->font().bold());
    QVERIFY(!tongue.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!info.windowFlags().testFlag(Qt::FramelessWindowHint));
  }

  // What each way of leaving the language dialog does to the language.
  void languageChoice_data() {
    QTest::addColumn<int>("how");  // 0 Enter at once, 1 German, 2 English, 3 close box, 4 Esc
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("after");
    QTest::newRow("enter chooses english") << 0 << -1 << 1 << 0;
    QTest::newRow("german") << 1 << 0 << 1 << 1;
    QTest::newRow("english") << 2 << 1 << 1 << 0;
    QTest::newRow("close box keeps none") << 3 << -1 << 2 << -1;
    QTest::newRow("close box keeps german") << 3 << 1 << 2 << 1;
    QTest::newRow("esc keeps none") << 4 << -1 << 2 << -1;
  }
  void languageChoice() {
    QFETCH(int, how);
    QFETCH(int, before);
    QFETCH(int, result);
    QFETCH(int, after);
    int lang = before;
    TTongueDlg dlg(nullptr, lang, MainIcon());
    // Twice: English has the focus again after any answer.
    for (int round = 0; round < 2; ++round) {
      lang = before;
      QString focused;
      TModalAnswer answer([&](QDialog& d) {
        focused = d.focusWidget() != nullptr ? d.focusWidget()->objectName() : QString();
        if (how == 0) QTest::keyClick(d.windowHandle(), Qt::Key_Return);
        if (how == 1) ClickOn(d, QStringLiteral("GermanBtn"));
        if (how == 2) ClickOn(d, QStringLiteral("EnglishBtn"));
        if (how == 3) d.close();
        if (how == 4) QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
      });
      QCOMPARE(dlg.exec(), result);
      QVERIFY(answer.Opened);
      QCOMPARE(lang, after);
      QCOMPARE(focused, QStringLiteral("EnglishBtn"));
    }
  }

  // Both framed dialogs centre their outer size across the main window's outer
  // width, and on its client height measured up from its lower edge; wherever
  // the main window stands, at every opening. The frame has a caption bar and
  // uneven borders, so client sizes or client centring would land elsewhere.
  void placement() {
    const TCaptionFrame frame;
    TMainWindow main(QPoint(101, 57));
    int lang = 0;
    TTongueDlg tongue(&main.Widget, lang, MainIcon(), frame);
    TInfoDialog info(
        &main.Widget, lang, MainIcon(), [] {}, [] {}, frame);
    // Main window client position; where the two dialogs' client areas must land.
    struct TCase {
      QPoint Main, Tongue, Info;
    };
    for (const TCase& c :
         {TCase{{101, 57}, {191, 209}, {196, 93}}, TCase{{3, 24}, {93, 176}, {98, 60}},
          TCase{{640, 401}, {730, 553}, {735, 437}}}) {
      main.Widget.setGeometry(QRect(c.Main, main.Widget.size()));
      for (QDialog* dlg : {static_cast<QDialog*>(&tongue), static_cast<QDialog*>(&info)}) {
        QPoint seen;
        TModalAnswer answer([&](QDialog& d) {
          seen = d.geometry().topLeft();
          d.reject();
        });
        dlg->exec();
        QCOMPARE(seen, dlg == &tongue ? c.Tongue : c.Info);
      }
    }
  }

  // The about box's caption and language button follow the language at every
  // opening; its language button runs the language choice, then its own texts,
  // then the main window's texts.
  void aboutTextsAndLanguageButton() {
    int lang = -1;
    TTongueDlg tongue(nullptr, lang, MainIcon());
    QStringList calls;
    TInfoDialog info(
        nullptr, lang, MainIcon(),
        [&] {
          calls << QStringLiteral("choose");
          tongue.exec();
        },
        [&] { calls << QStringLiteral("texts %1").arg(lang); });
    struct TSeen {
      QString Title, Button;
    };
    const auto look = [](QDialog& d) {
      return TSeen{d.windowTitle(), d.findChild<QPushButton*>(QStringLiteral("TongBtn"))->text()};
    };
    TSeen opened, chosen;
    int result = 0;
    {
      TModalAnswer answer([&](QDialog& d) {
        opened = look(d);
        TModalAnswer german([](QDialog& t) { ClickOn(t, QStringLiteral("GermanBtn")); },
                            "qdro::TTongueDlg");
        ClickOn(d, QStringLiteral("TongBtn"));
        chosen = look(d);
        QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
      });
      result = info.exec();
    }
    QCOMPARE(result, 2);
    QCOMPARE(opened.Title, QStringLiteral("Info about ..."));
    QCOMPARE(opened.Button, QStringLiteral("Tongue"));
    QCOMPARE(chosen.Title, QString::fromUtf8("Info über ..."));
    QCOMPARE(chosen.Button, QStringLiteral("Sprache"));
    QCOMPARE(calls, QStringList({"choose", "texts 1"}));

    // Set again at the next opening; Enter presses OK, though the language
    // button was pressed last time.
    lang = 0;
    TSeen reopened;
    TModalAnswer stray([](QDialog&) {}, "qdro::TTongueDlg");  // closes one that comes by mistake
    TModalAnswer answer([&](QDialog& d) {
      reopened = look(d);
      QTest::keyClick(d.windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(info.exec(), 1);
    QCOMPARE(reopened.Title, QStringLiteral("Info about ..."));
    QCOMPARE(reopened.Button, QStringLiteral("Tongue"));
  }

  // The pictures: the title fills the splash, the logo and the icon sit at the
  // top left of their boxes, unscaled.
  void pictures() {
    const QImage title =
        QImage(QStringLiteral(":/media/title.png")).convertToFormat(QImage::Format_RGB32);
    const QImage logo =
        QImage(QStringLiteral(":/media/logo.png")).convertToFormat(QImage::Format_RGB32);
    const QImage icon = MainIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(title.size(), QSize(200, 150));
    QCOMPARE(logo.size(), QSize(100, 75));
    TSplash splash(nullptr);
    int lang = 0;
    TInfoDialog info(
        nullptr, lang, MainIcon(), [] {}, [] {});
    const QImage splashShot = Shot(splash);
    const QImage infoShot = Shot(info);
    for (QPoint p : {QPoint(0, 0), QPoint(100, 40), QPoint(199, 149), QPoint(57, 120)})
      QCOMPARE(splashShot.pixel(p), title.pixel(p));
    for (QPoint p : {QPoint(0, 0), QPoint(50, 30), QPoint(99, 74)})
      QCOMPARE(infoShot.pixel(p + QPoint(8, 8)), logo.pixel(p));
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (qAlpha(icon.pixel(x, y)) < 255) continue;
        ++opaque;
        QCOMPARE(infoShot.pixel(x + 36, y + 96), icon.pixel(x, y));
      }
    }
    QVERIFY(opaque > 500);
  }

  // A click anywhere on the splash closes it at once, its timer aside; the
  // splash stands in the middle of the screen and above other windows.
  void splashClosesAtAClick() {
    TSplash splash(nullptr, std::make_unique<TSteppedTimer>());
    bool openAfterClick = true;
    QRect where;
    TModalAnswer answer([&](QDialog& d) {
      where = d.geometry();
      QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, QPoint(120, 30));
      openAfterClick = d.isVisible();
    });
    splash.exec();
    QVERIFY(answer.Opened);
    QVERIFY(!openAfterClick);
    QCOMPARE(where, QRect(splash.screen()->geometry().center() - QPoint(99, 74), QSize(200, 150)));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
  }

  // Without a click the splash goes at the first tick of its 3-second timer,
  // which counts from the splash's making, not from its showing (that would
  // keep it up a full 3 s); a tick while it is closed leaves it to the next.
  void splashClosesAtTheTimersTick_data() {
    QTest::addColumn<int>("shownAt");
    QTest::addColumn<int>("closesAt");
    QTest::newRow("shown when made") << 0 << 3000;
    QTest::newRow("shown halfway to the tick") << 1500 << 3000;
    QTest::newRow("shown just before the tick") << 2999 << 3000;
    QTest::newRow("shown after a tick") << 4500 << 6000;
  }
  void splashClosesAtTheTimersTick() {
    using std::chrono::milliseconds;
    QFETCH(int, shownAt);
    QFETCH(int, closesAt);
    auto owned = std::make_unique<TSteppedTimer>();
    TSteppedTimer& timer = *owned;
    TSplash splash(nullptr, std::move(owned));
    QCOMPARE(timer.Period, milliseconds(3000));
    timer.Advance(milliseconds(shownAt));
    bool openBeforeTick = false;
    bool openAfterTick = true;
    TModalAnswer answer([&](QDialog& d) {
      timer.Advance(milliseconds(closesAt - shownAt - 1));
      openBeforeTick = d.isVisible();
      timer.Advance(milliseconds(1));
      openAfterTick = d.isVisible();
    });
    // Closed by the tick, not by the answer's rejection of a dialog left open.
    QCOMPARE(splash.exec(), 1);
    QVERIFY(answer.Opened);
    QVERIFY(openBeforeTick);
    QVERIFY(!openAfterTick);
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::SmallDlgTest)
#include "smalldlg_test.moc"
