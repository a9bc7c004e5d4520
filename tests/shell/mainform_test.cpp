#include "shell/mainform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "games/rizaz.h"
#include "modalanswer.h"
#include "spygame.h"

using namespace qdro;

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

  void SetStored(const char* name, const char* value) {
    TSettingsStore(storePath_).WriteString(QStringLiteral("common"), QString::fromLatin1(name),
                                          QString::fromLatin1(value));
  }

  struct TRun {
    TSettingsStore Store;
    std::unique_ptr<TMainForm> Form;
  };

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

  void colourShapeActsInZeruOnlyAndNeverReachesTheBoard() {
    auto run = Start();
    TMainForm& f = *run->Form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    std::vector<std::string> log;
    TSpyGame spy(f.Frame(), gmZeru, log);
    TGame* zeru = f.Frame().Games[gmZeru];
    f.Frame().Games[gmZeru] = &spy;
    QTest::mouseClick(f.glikshape, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(f.RulesShape, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(Entries(log, "Click").empty());
    f.Frame().Games[gmZeru] = zeru;
    QTest::mouseClick(f.glikshape, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.Frame().Settings.gcmode, 5);  // 3 colours, one more for each press
    QVERIFY(!f.glikshape->toolTip().isEmpty());
    f.SwitchMode(gmRuvuv);
    QVERIFY(f.glikshape->toolTip().isEmpty());
    QTest::mouseClick(f.glikshape, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(f.Frame().Settings.gcmode, 5);
    QCOMPARE(f.RulesShape->geometry(), QRect(357, 212, 129, 110));
    f.hide();
  }

  void keysReachDevazoOnly() {
    auto run = Start();
    TMainForm& f = *run->Form;
    std::vector<std::string> log;
    TSpyGame devazo(f.Frame(), gmDevazo, log);
    f.Frame().Games[gmDevazo] = &devazo;
    QTest::keyClick(&f, Qt::Key_Left);
    QVERIFY(Entries(log, "Key").empty());
    f.SwitchMode(gmDevazo);
    QTest::keyClick(&f, Qt::Key_Left);
    QTest::keyClick(&f, Qt::Key_8, Qt::KeypadModifier);
    QTest::keyClick(&f, Qt::Key_Down);
    QCOMPARE(Entries(log, "Key"), (std::vector<std::string>{"Key 37", "Key 104", "Key 40"}));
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
    QCOMPARE(Entries(log, "Key"),
             (std::vector<std::string>{"Key 37", "Key 39", "Key 38", "Key 40", "Key 32", "Key 102"}));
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
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::qWait(20);  // the first activation's texts
    f.Frame().Settings.gcmode = 5;
    QVERIFY(AnswerWith(Qt::Key_Escape, [&] { f.ExitBtnClick(); }));
    QVERIFY(f.isVisible());
    QVERIFY(!run->Store.ValueExists(QStringLiteral("common"), QStringLiteral("gcmode")));
    f.Language = -1;
    QVERIFY(AnswerWith(Qt::Key_Return, [&] { f.ExitBtnClick(); }));
    QVERIFY(!f.isVisible());
    run->Form.reset();
    TSettingsStore store(storePath_);
    QCOMPARE(store.ReadString(QStringLiteral("common"), QStringLiteral("gcmode"), {}), QStringLiteral("5"));
    QCOMPARE(store.ReadString(QStringLiteral("common"), QStringLiteral("tongue"), {}), QStringLiteral("-1"));
    QVERIFY(store.ReadString(QStringLiteral("Common"), QStringLiteral("MainForm"), {}).startsWith(QStringLiteral("200,")));
  }

  void musicButtonNeedsAMidiFile() {
    QVERIFY(!Start()->Form->MidiBtn->isEnabled());
    QFile tune(programDir_ + QStringLiteral("tune.mid"));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.close();
    QVERIFY(Start()->Form->MidiBtn->isEnabled());
    QVERIFY(tune.remove());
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
