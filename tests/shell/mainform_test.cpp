#include "shell/mainform.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "colourcheck.h"
#include "games/rizaz.h"
#include "modalanswer.h"
#include "oddfiles.h"
#include "savecounter.h"
#include "spygame.h"

using namespace qdro;
using qdro::colourcheck::Contrast;

namespace {

// Runs the action, answering the modal dialog it opens with the key; tells
// whether one opened.
bool AnswerWith(int key, const std::function<void()>& action) {
  TModalAnswer answer([key](QDialog& d) { QTest::keyClick(&d, static_cast<Qt::Key>(key)); });
  action();
  return answer.Opened;
}

// Columns of the ZERU board, for comparing deals.
std::vector<int> ZeruBoard(TMainForm& form) {
  auto* zeru = dynamic_cast<Rizaz*>(form.Frame().Games[gmZeru]);
  std::vector<int> cells;
  for (int a = 1; a <= zeru->Columns(); ++a)
    for (int b = 1; b <= Rizaz::kRows; ++b) cells.push_back(zeru->Cell(a, b));
  return cells;
}

// Answers every modal window with Return while it lives, writing down the
// text of each message box it answered. The answer is a separate timer event,
// so that a window opened by answering another one is answered too.
class TModalAnswerer {
public:
  TModalAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QPointer<QWidget> w = QApplication::activeModalWidget();
      if (!w || pending_) return;
      pending_ = true;
      QTimer::singleShot(0, [this, w] {
        pending_ = false;
        if (!w) return;
        if (auto* box = qobject_cast<QMessageBox*>(w.data())) Messages << box->text();
        QTest::keyClick(w, Qt::Key_Return);
      });
    });
    timer_.start(5);
  }
  QStringList Messages;

private:
  QTimer timer_;
  bool pending_ = false;
};

// The entries of a spy's log that start with what.
std::vector<std::string> Entries(const std::vector<std::string>& log, const std::string& what) {
  std::vector<std::string> found;
  for (const std::string& entry : log) {
    if (entry.rfind(what, 0) == 0) found.push_back(entry);
  }
  return found;
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString programDir_;
  QString storePath_;
  TSystemTickClock clock_;

  void WriteSheets(bool withZeru) {
    for (int m = 1; m <= 4; ++m) {
      const QString name = programDir_ + QStringLiteral("b%1.bmp").arg(m);
      QFile::remove(name);
      if (m == 2 && !withZeru) continue;
      QImage sheet(1014, 440, QImage::Format_RGB32);
      sheet.fill(QColor::fromHsv(60 * m, 200, 200));
      QVERIFY(sheet.save(name, "BMP"));
    }
  }

  // Leaves sheet m missing (how 0), cut off halfway through its pixels (1),
  // whole but too small for any game (2), a FIFO (3), a link to /dev/zero (4)
  // or a sparse bitmap of 1.2 GB, whole by its header (5).
  void SpoilSheet(int m, int how) {
    const QString name = programDir_ + QStringLiteral("b%1.bmp").arg(m);
    QFile::remove(name);
    if (how == 0) return;
    if (how == 3) QVERIFY(test::MakeFifo(name));
    if (how == 4) QVERIFY(test::LinkToZero(name));
    if (how == 5)
      QVERIFY(test::MakeSparse(name, test::BmpHeader(20000, 20000), 54 + qint64{60000} * 20000));
    if (how >= 3) return;
    QImage sheet(how == 1 ? 1014 : 400, how == 1 ? 440 : 300, QImage::Format_RGB32);
    sheet.fill(Qt::darkCyan);
    QVERIFY(sheet.save(name, "BMP"));
    if (how == 1) QVERIFY(QFile::resize(name, QFileInfo(name).size() / 2));
  }

  void SetStored(const char* name, const char* value) {
    TSettingsStore(storePath_)
        .WriteString(QStringLiteral("common"), QString::fromLatin1(name),
                     QString::fromLatin1(value));
  }

  struct TRun {
    TSettingsStore Store;
    std::unique_ptr<TMainForm> Form;
  };

  // Shows the window and lets its first activation, the splash, pass at once;
  // returns once that activation has ended with the texts of the language.
  static bool ShowPastSplash(TMainForm& f) {
    TModalAnswer splash([](QDialog&) {}, "qdro::TSplash");
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return false;
    return QTest::qWaitFor([&] {
      return splash.Opened && !QApplication::activeModalWidget() && !f.MixBtn->toolTip().isEmpty();
    });
  }

  std::unique_ptr<TRun> Start() {
    auto run = std::make_unique<TRun>(TRun{TSettingsStore(storePath_), nullptr});
    run->Form = std::make_unique<TMainForm>(programDir_, run->Store, clock_);
    if (!run->Form->StartFailed()) run->Form->CreateDialogs();
    return run;
  }

private slots:
  void init() {
    programDir_ = dir_.path() + QStringLiteral("/prog/");
    QDir().mkpath(programDir_);
    storePath_ = dir_.path() + QStringLiteral("/store.ini");
    QFile::remove(storePath_);
    WriteSheets(true);
    SetStored("tongue", "0");
    SetStored("mode", "1");
  }

  void rightButtonDealsThePreviousBoardAgain() {
    auto run = Start();
    TMainForm& f = *run->Form;
    const auto first = ZeruBoard(f);
    f.MixBtnMouseDown(0);
    const auto second = ZeruBoard(f);
    QVERIFY(second != first);
    f.MixBtnMouseDown(1);
    QCOMPARE(ZeruBoard(f), second);
    f.MixBtnMouseDown(2);
    QVERIFY(ZeruBoard(f) != second);
  }

  void newBoardAsksOnlyWhilePlaying() {
    auto run = Start();
    TMainForm& f = *run->Form;
    f.Frame().ModeState[gmZeru] = msSolved;
    f.Frame().ModeScore[gmZeru] = 40;
    f.MixBtnMouseDown(0);  // a finished board goes at once
    QCOMPARE(f.Frame().ModeState[gmZeru], uint8_t(msFresh));
    QCOMPARE(f.Frame().ModeScore[gmZeru], 0);

    f.Frame().ModeState[gmZeru] = msPlaying;
    f.Frame().ModeScore[gmZeru] = 33;
    const auto board = ZeruBoard(f);
    QVERIFY(AnswerWith(Qt::Key_Escape, [&] { f.MixBtnMouseDown(0); }));
    QCOMPARE(ZeruBoard(f), board);
    QCOMPARE(f.Frame().ModeState[gmZeru], uint8_t(msPlaying));
    QCOMPARE(f.Frame().ModeScore[gmZeru], 33);

    const int colours = f.Frame().Settings.gcmode;
    QVERIFY(AnswerWith(Qt::Key_Escape, [&] { f.glikshapeMouseDown(0); }));
    QCOMPARE(f.Frame().Settings.gcmode, colours);

    QVERIFY(AnswerWith(Qt::Key_Return, [&] { f.SizeBtnMouseDown(0); }));
    QCOMPARE(f.Frame().ModeState[gmZeru], uint8_t(msFresh));
    QCOMPARE(f.Frame().ModeScore[gmZeru], 0);
    QCOMPARE(f.Frame().Settings.gmode, 3);
  }

  void switchingAwayAndBackKeepsTheBoard() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QCOMPARE(f.Frame().ModeState[gmDevazo], uint8_t(msNotDealt));
    f.Frame().ModeState[gmZeru] = msPlaying;
    f.Frame().ModeScore[gmZeru] = 55;
    const auto board = ZeruBoard(f);
    const uint32_t seed = f.Frame().ModeSeed[gmZeru];
    f.SwitchMode(gmDevazo);
    QCOMPARE(f.Frame().ModeState[gmDevazo], uint8_t(msFresh));
    QCOMPARE(f.Frame().Canvas.Pixel(10, 10), QColor::fromHsv(60, 200, 200).rgb());
    f.SwitchMode(gmZeru);
    QCOMPARE(ZeruBoard(f), board);
    QCOMPARE(f.Frame().ModeSeed[gmZeru], seed);
    QCOMPARE(f.Frame().ModeScore[gmZeru], 55);
    QCOMPARE(f.Frame().ModeState[gmZeru], uint8_t(msPlaying));
  }

  void pressingTheCurrentModeChangesNothing() {
    auto run = Start();
    TMainForm& f = *run->Form;
    f.Frame().Canvas.Fill(Qt::magenta);
    const uint32_t state = f.Frame().RandomState;
    f.ModeBtn[gmZeru]->click();
    QCOMPARE(f.Frame().RandomState, state);
    QCOMPARE(f.Frame().Canvas.Pixel(0, 0), QColor(Qt::magenta).rgb());
  }

  // Presses arrive through the window, so whatever lies on top takes them.
  void colourShapeActsInZeruOnlyAndNeverReachesTheBoard() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QWindow* window = f.windowHandle();
    const QPoint colourShape(455 + 5, 49 + 5);
    std::vector<std::string> log;
    TSpyGame spy(f.Frame(), gmZeru, log);
    TGame* zeru = f.Frame().Games[gmZeru];
    f.Frame().Games[gmZeru] = &spy;
    QTest::mouseClick(window, Qt::LeftButton, {}, colourShape);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(422 + 20, 77 + 100));  // ZERU's rules area
    QVERIFY(Entries(log, "Click").empty());
    f.Frame().Games[gmZeru] = zeru;
    QTest::mouseClick(window, Qt::LeftButton, {}, colourShape);
    QCOMPARE(f.Frame().Settings.gcmode, 5);  // 3 colours, one more for each press
    QVERIFY(!f.glikshape->toolTip().isEmpty());
    f.SwitchMode(gmRuvuv);
    TSpyGame ruvuv(f.Frame(), gmRuvuv, log);
    f.Frame().Games[gmRuvuv] = &ruvuv;
    QVERIFY(f.glikshape->toolTip().isEmpty());
    QTest::mouseClick(window, Qt::LeftButton, {}, colourShape);
    QCOMPARE(f.Frame().Settings.gcmode, 5);
    QVERIFY(Entries(log, "Click").empty());
    QCOMPARE(f.RulesShape->geometry(), QRect(357, 212, 129, 110));
    f.hide();
  }

  // DEVAZO's rules area reaches up into the toolbar's last pixel row; the
  // buttons there still take their presses and show their own hints.
  void toolbarStaysAboveTheRulesShape() {
    SetStored("mode", "0");
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    for (int x = 411; x < 481; ++x)
      QVERIFY2(f.childAt(x, 28) != f.RulesShape, qPrintable(QString::number(x)));
    QSignalSpy pressed(f.HelpBtn, &QToolButton::pressed);
    QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, QPoint(430, 28));
    QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {},
                        QPoint(430, 200));  // off the button: no help
    QCOMPARE(pressed.count(), 1);
  }

  // The window sees every key first, even with a toolbar button focused
  // (a mode button would otherwise take the arrows to move between games).
  // With nothing moving the timer goes quiet, switched on all the same; DEVAZO
  // on screen wakes it, and it rests again once the bar's bonus is back at 1.
  void timerRestsUntilSomethingMoves() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QTRY_VERIFY(!f.Timer.Running());
    QVERIFY(f.Timer.isActive());
    QCOMPARE(f.Frame().TimeBonus, 1.0f);
    const auto press = [&](int mode) {
      QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.ModeBtn[mode]->geometry().center());
    };
    press(gmDevazo);
    QCOMPARE(f.Frame().CurrentMode, uint8_t(gmDevazo));
    QVERIFY(f.Timer.Running());
    press(gmZeru);
    QCOMPARE(f.Frame().TimeBonus, 0.0f);
    QVERIFY(f.Timer.Running());
    QTRY_VERIFY(!f.Timer.Running());
    QCOMPARE(f.Frame().TimeBonus, 1.0f);
    QVERIFY(f.Timer.isActive());
  }

  void keysReachDevazoOnly() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QWindow* window = f.windowHandle();
    std::vector<std::string> log;
    TSpyGame devazo(f.Frame(), gmDevazo, log);
    f.Frame().Games[gmDevazo] = &devazo;
    f.MixBtn->setFocus();
    QTest::keyClick(window, Qt::Key_Left);
    QVERIFY(Entries(log, "Key").empty());
    f.ModeBtn[gmDevazo]->click();
    f.ModeBtn[gmDevazo]->setFocus();
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(Entries(log, "Key"),
             (std::vector<std::string>{"Key 37", "Key 104", "Key 39", "Key 40"}));
    QCOMPARE(f.Frame().CurrentMode, uint8_t(gmDevazo));
    QVERIFY(f.ModeBtn[gmDevazo]->isChecked());
    f.hide();
  }

  // Keys go through the window as a player's do, with a toolbar button holding
  // the focus: the game gets them all and the button none.
  void keysReachDevazoWhateverControlHasTheFocus() {
    auto run = Start();
    TMainForm& f = *run->Form;
    {
      TModalAnswer splash([](QDialog&) {});  // closed at once
      f.show();
      QTRY_VERIFY(splash.Opened);
    }
    f.activateWindow();
    QTRY_VERIFY(f.isActiveWindow() && !QApplication::activeModalWidget());
    std::vector<std::string> log;
    TSpyGame devazo(f.Frame(), gmDevazo, log);
    f.Frame().Games[gmDevazo] = &devazo;
    f.SwitchMode(gmDevazo);
    TGlyphButton* focused = f.ModeBtn[gmZeru];
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space})
      QTest::keyClick(f.windowHandle(), key);
    QTest::keyClick(f.windowHandle(), Qt::Key_6, Qt::KeypadModifier);
    QCOMPARE(Entries(log, "Key"), (std::vector<std::string>{"Key 37", "Key 39", "Key 38", "Key 40",
                                                            "Key 32", "Key 102"}));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(f.Frame().CurrentMode, uint8_t(gmDevazo));  // the space did not press the button
    f.hide();
  }

  void textsFollowLanguageAndButtons() {
    SetStored("tongue", "1");
    auto run = Start();
    TMainForm& f = *run->Form;
    f.ChangeMessages();
    QCOMPARE(f.MixBtn->toolTip(), QStringLiteral("Ich fang neu an."));
    QCOMPARE(f.TongueBtn->toolTip(), QStringLiteral("I don't speak german."));
    QCOMPARE(f.TimeLabel->text(), QStringLiteral("Punkte:"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Quadrillo V1.2"));
    QVERIFY(f.RulesShape->toolTip().startsWith(QStringLiteral("Je mehr ZERU-Ziegel")));
    QVERIFY(f.RulesShape->toolTip().contains(QLatin1Char('\n')));
    QCOMPARE(f.soundbtn->toolTip(), QStringLiteral("Ich schalte die Geräusche lieber aus."));
    f.soundbtn->click();  // the sound button's hint waits for the next refresh
    QCOMPARE(f.soundbtn->toolTip(), QStringLiteral("Ich schalte die Geräusche lieber aus."));
    f.Language = -1;
    f.SwitchMode(gmZidav);
    QCOMPARE(f.soundbtn->toolTip(), QStringLiteral("Without sound ist is boring."));
    QCOMPARE(f.TimeLabel->text(), QStringLiteral("Score:"));
    QVERIFY(f.RulesShape->toolTip().startsWith(QStringLiteral("Move one plate")));
  }

  void closingAlwaysAsksAndWritesTheSettings() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    f.Frame().Settings.gcmode = 5;
    QVERIFY(AnswerWith(Qt::Key_Escape, [&] { f.ExitBtnClick(); }));
    QVERIFY(f.isVisible());
    QVERIFY(!run->Store.ValueExists(QStringLiteral("common"), QStringLiteral("gcmode")));
    f.Language = -1;
    QVERIFY(AnswerWith(Qt::Key_Return, [&] { f.ExitBtnClick(); }));
    QVERIFY(!f.isVisible());
    run->Form.reset();
    TSettingsStore store(storePath_);
    QCOMPARE(store.ReadString(QStringLiteral("common"), QStringLiteral("gcmode"), {}),
             QStringLiteral("5"));
    QCOMPARE(store.ReadString(QStringLiteral("common"), QStringLiteral("tongue"), {}),
             QStringLiteral("-1"));
    QVERIFY(store.ReadString(QStringLiteral("Common"), QStringLiteral("MainForm"), {})
                .startsWith(QStringLiteral("200,")));
  }

  void musicButtonNeedsAMidiFile() {
    QVERIFY(!Start()->Form->MidiBtn->isEnabled());
    QFile tune(programDir_ + QStringLiteral("tune.mid"));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.close();
    QVERIFY(Start()->Form->MidiBtn->isEnabled());
    QVERIFY(tune.remove());
  }

  // The new-board and size buttons act on the press and may ask first; the
  // release then goes to the question. Answered, the button looks up again.
  void pressButtonsLookReleasedAfterTheirQuestion() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QWindow* window = f.windowHandle();
    for (TGlyphButton* b : {f.MixBtn, f.SizeBtn}) {
      f.Frame().ModeState[gmZeru] = msPlaying;
      const QPoint at = b->geometry().center();
      int asked = 0;
      QTimer::singleShot(0, [&] {
        QWidget* question = QApplication::activeModalWidget();
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        if (question) ++asked;
        if (question) QTest::keyClick(question, Qt::Key_Escape);
      });
      QTest::mousePress(window, Qt::LeftButton, {}, at);
      QCOMPARE(asked, 1);
      QVERIFY2(!b->isDown(), qPrintable(b->toolTip()));
    }
  }

  // A toggle or mode button that is down sinks into the toolbar with an edge
  // of at least 3:1 against it, with its glyph in either look (the music
  // button shows its disabled glyph: there is no tune); up, it is flat.
  void downButtonsAreUnmistakable() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QVERIFY(!f.MidiBtn->isEnabled());
    const auto edgeContrast = [&f](TGlyphButton* b) {
      const QImage shot = f.grab().toImage();
      const QRgb face = shot.pixel(174, 2);  // bare toolbar
      const QRect r = b->geometry();
      double worst = 21;
      for (int i = 0; i < r.width(); ++i)
        worst = std::min(worst, Contrast(shot.pixel(r.left() + i, r.top()), face));
      for (int i = 0; i < r.height(); ++i)
        worst = std::min(worst, Contrast(shot.pixel(r.left(), r.top() + i), face));
      return worst;
    };
    for (TGlyphButton* b : {f.soundbtn, f.MidiBtn, f.ModeBtn[gmZeru]}) {
      QVERIFY(b->isChecked());
      QVERIFY2(edgeContrast(b) >= 3.0, qPrintable(b->toolTip()));
    }
    f.soundbtn->setChecked(false);
    QVERIFY(edgeContrast(f.soundbtn) < 1.2);
    f.hide();
  }

  // Closing writes every setting and the window's place in one save.
  void closeSavesTheWholeSetOnce() {
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    TSaveCounter counter(storePath_);
    QVERIFY(AnswerWith(Qt::Key_Return, [&f] { f.ExitBtnClick(); }));
    QVERIFY(!f.isVisible());
    QCOMPARE(counter.Saves(), 1);
    TSettingsStore store(storePath_);
    QCOMPARE(store.ReadString(QStringLiteral("common"), QStringLiteral("gcmode"), {}),
             QStringLiteral("3"));
    QVERIFY(store.ValueExists(QStringLiteral("Common"), QStringLiteral("MainForm")));
  }

  // A store that cannot be written (its folder is a file) is named once per
  // run: at the first high-score OK, and not again at the close.
  void unsavableStoreIsToldOnce() {
    QFile blocker(dir_.path() + QStringLiteral("/notafolder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    storePath_ = blocker.fileName() + QStringLiteral("/store.ini");
    auto run = Start();
    TMainForm& f = *run->Form;
    f.Language = 0;
    TModalAnswerer answerer;
    f.HighScoreBtnClick();  // Return is OK, which saves the table
    QVERIFY(ShowPastSplash(f));
    f.ExitBtnClick();
    QVERIFY(!f.isVisible());
    const QStringList told = answerer.Messages.filter(storePath_);
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].contains(QStringLiteral("cannot be saved")));
  }

  // A far stored position (near the integer limits) opens the whole window,
  // frame included, on the desktop.
  void farPositionOpensOnTheDesktop_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("far right, far down") << QStringLiteral("200,0,1,2147483647,2147483647,0,0");
    QTest::newRow("far left, far up") << QStringLiteral("200,0,1,-2147483648,-2147483648,0,0");
  }
  void farPositionOpensOnTheDesktop() {
    QFETCH(QString, stored);
    TSettingsStore(storePath_)
        .WriteString(QStringLiteral("Common"), QStringLiteral("MainForm"), stored);
    auto run = Start();
    TMainForm& f = *run->Form;
    QVERIFY(ShowPastSplash(f));
    QVERIFY2(
        f.screen()->virtualGeometry().contains(f.frameGeometry()),
        qPrintable(QStringLiteral("%1,%2").arg(f.frameGeometry().x()).arg(f.frameGeometry().y())));
    f.hide();
  }

  // A sheet that cannot serve its game, missing, cut short, too small or no
  // sheet at all, is noticed on a switch: the game is dealt before the warning opens, and its
  // timer waits until the warning is answered.
  void unusableSheetOnSwitch_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("missing") << 0;
    QTest::newRow("cut short") << 1;
    QTest::newRow("too small") << 2;
    QTest::newRow("fifo") << 3;
    QTest::newRow("link to /dev/zero") << 4;
    QTest::newRow("huge") << 5;
  }
  void unusableSheetOnSwitch() {
    QFETCH(int, how);
    SpoilSheet(1, how);
    auto run = Start();
    TMainForm& f = *run->Form;
    std::vector<std::string> log;
    TSpyGame devazo(f.Frame(), gmDevazo, log);
    f.Frame().Games[gmDevazo] = &devazo;
    bool timerDuringWarning = true;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      log.push_back("Warning");
      timerDuringWarning = f.Timer.isActive();
      log.push_back("Answered");
      if (w) QTest::keyClick(w, Qt::Key_Return);
    });
    f.SwitchMode(gmDevazo);
    QTRY_VERIFY(std::find(log.begin(), log.end(), "Tick") != log.end());
    QStringList seen;  // deals, ticks and the warning, each run of ticks once
    for (const std::string& e : log) {
      if (e == "Paint" || e == "BeforeSeed" ||
          (e == "Tick" && !seen.empty() && seen.back() == "Tick"))
        continue;
      seen << QString::fromStdString(e);
    }
    // Dealt before the warning opened, no tick while it was up, and the timer runs again.
    QVERIFY(!timerDuringWarning);
    QCOMPARE(seen, QStringList({"Deal", "Warning", "Answered", "Tick"}));
    QCOMPARE(f.Frame().ModeState[gmDevazo], uint8_t(msFresh));
  }

  void unusableSheetStopsTheStart_data() { unusableSheetOnSwitch_data(); }
  void unusableSheetStopsTheStart() {
    QFETCH(int, how);
    SpoilSheet(2, how);
    QString message;
    QTimer::singleShot(0, [&message] {
      QWidget* w = QApplication::activeModalWidget();
      if (w) message = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      if (w) QTest::keyClick(w, Qt::Key_Return);
    });
    auto run = Start();
    QVERIFY(run->Form->StartFailed());
    QCOMPARE(message, QStringLiteral("Not enough memory! Programm aborted."));
  }

  void missingSheetStopsTheStartAndWritesNothing() {
    WriteSheets(false);
    SetStored("tongue", "1");
    QFile file(storePath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QString message;
    TModalAnswer answer([&message](QDialog& d) {
      message = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      QTest::keyClick(&d, Qt::Key_Return);
    });
    auto run = Start();
    QVERIFY(run->Form->StartFailed());
    run->Form.reset();
    QCOMPARE(message, QStringLiteral("Zuwenig Speicher! Programm wird beendet."));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
  }
};

QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
