// The desktop's shortcuts in the game window: F1 help, Ctrl+N new board,
// Ctrl+Z undo, Ctrl+Q exit, pressed through the window as a player presses
// them, in every game, and never seen by DEVAZO, which keeps its own keys.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "formrun.h"
#include "help/hh.h"
#include "modalanswer.h"
#include "spygame.h"

using namespace qdro;

namespace {

// Takes the help calls in place of the help viewer.
class THelpRecorder : public THelpHandler {
public:
  THelpRecorder() : previous_(ApplicationHelpHandler()) { SetApplicationHelpHandler(this); }
  ~THelpRecorder() override { SetApplicationHelpHandler(previous_); }
  bool HelpHook(uint32_t command, intptr_t data, bool& callHelp) override {
    Contexts.push_back(command == HELP_CONTEXT ? static_cast<int>(data) : -1);
    callHelp = false;
    return true;
  }
  std::vector<int> Contexts;

private:
  THelpHandler* previous_;
};

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

bool AnyKey(const std::vector<std::string>& log) {
  return std::any_of(log.begin(), log.end(),
                     [](const std::string& e) { return e.rfind("Key", 0) == 0; });
}

// Presses the keys in the window once it is active again after any question
// before (a window manager gives it back; the offscreen screen has none);
// tells whether a question came up, and answers it with the key given.
bool PressAnswering(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, Qt::Key answer) {
  window->requestActivate();
  // Shortcuts go by the active widget window, which follows the focus window
  // only once a closed question has gone: wait for both.
  const bool active = QTest::qWaitFor([window] {
    const QWidget* widget = QApplication::activeWindow();
    return window->isActive() && !QApplication::activeModalWidget() && widget &&
           widget->windowHandle() == window;
  });
  if (!active) return false;
  TModalAnswer question([answer](QDialog& d) { QTest::keyClick(&d, answer); });
  QTest::keyClick(window, key, modifiers);
  return question.Opened;
}

}  // namespace

class ShortcutsTest : public QObject {
  Q_OBJECT

private slots:
  void shortcutsWorkInEveryGame_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("DEVAZO") << int(gmDevazo);
    QTest::newRow("ZERU") << int(gmZeru);
    QTest::newRow("RUVUV") << int(gmRuvuv);
    QTest::newRow("ZIDAV") << int(gmZidav);
  }
  void shortcutsWorkInEveryGame() {
    QFETCH(int, mode);
    TFormRun run({{"tongue", "1"}, {"mode", mode == gmZeru ? "0" : "1"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    std::vector<std::string> log;
    TSpyGame spy(f.Frame(), static_cast<uint8_t>(mode), log);
    f.Frame().Games[mode] = &spy;
    f.SwitchMode(mode);
    QWindow* window = f.windowHandle();

    spy.Move(5);
    QVERIFY(!PressAnswering(window, Qt::Key_Z, Qt::ControlModifier, Qt::Key_Escape));
    QCOMPARE(Count(log, "RestoreUndo"), 1);
    QCOMPARE(f.Frame().ModeScore[mode], 0);

    // A board in play asks first, as the button does.
    QVERIFY(PressAnswering(window, Qt::Key_N, Qt::ControlModifier, Qt::Key_Escape));
    QCOMPARE(Count(log, "Deal"), 1);
    QCOMPARE(f.Frame().ModeState[mode], uint8_t(msPlaying));
    QVERIFY(PressAnswering(window, Qt::Key_N, Qt::ControlModifier, Qt::Key_Return));
    QCOMPARE(Count(log, "Deal"), 2);
    QCOMPARE(f.Frame().ModeState[mode], uint8_t(msFresh));

    THelpRecorder help;
    QVERIFY(!PressAnswering(window, Qt::Key_F1, {}, Qt::Key_Escape));
    QCOMPARE(help.Contexts, std::vector<int>{1});  // German

    QVERIFY(PressAnswering(window, Qt::Key_Q, Qt::ControlModifier, Qt::Key_Escape));
    QVERIFY(f.isVisible());
    QVERIFY(!AnyKey(log));
    QVERIFY(PressAnswering(window, Qt::Key_Q, Qt::ControlModifier, Qt::Key_Return));
    QVERIFY(!f.isVisible());
  }

  // DEVAZO still gets every key it got, modifiers other than Ctrl included,
  // and none of Ctrl or F1.
  void devazoKeepsItsOwnKeys() {
    TFormRun run({{"tongue", "0"}, {"mode", "0"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    std::vector<std::string> log;
    TSpyGame devazo(f.Frame(), gmDevazo, log);
    f.Frame().Games[gmDevazo] = &devazo;
    QWindow* window = f.windowHandle();
    THelpRecorder help;
    struct TPress {
      Qt::Key Key;
      Qt::KeyboardModifiers Modifiers;
    };
    const std::vector<TPress> presses{
        {Qt::Key_Left, {}},
        {Qt::Key_Control, {}},  // alone, as the start of a shortcut
        {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_F1, {}},
        {Qt::Key_8, Qt::KeypadModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Z, {}},
        {Qt::Key_N, {}},
        {Qt::Key_F2, {}},
        {Qt::Key_Right, Qt::ShiftModifier},
    };
    for (const TPress& p : presses) QTest::keyClick(window, p.Key, p.Modifiers);
    std::vector<std::string> keys;
    std::copy_if(log.begin(), log.end(), std::back_inserter(keys),
                 [](const std::string& e) { return e.rfind("Key", 0) == 0; });
    // Shift arrives as a key of its own, code 0, as it did before.
    QCOMPARE(keys, (std::vector<std::string>{"Key 37", "Key 104", "Key 90", "Key 78", "Key 113",
                                             "Key 0", "Key 39"}));
    QCOMPARE(help.Contexts, std::vector<int>{2});
  }

  // The Ctrl press that starts the shortcut does not put a fresh DEVAZO
  // board in play, so the new board comes without a question.
  void newBoardShortcutOnAFreshDevazoBoardAsksNothing() {
    TFormRun run({{"tongue", "0"}, {"mode", "0"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    const uint32_t seed = f.Frame().ModeSeed[gmDevazo];
    QVERIFY(!PressAnswering(f.windowHandle(), Qt::Key_N, Qt::ControlModifier, Qt::Key_Escape));
    QVERIFY(f.Frame().ModeSeed[gmDevazo] != seed);
    QCOMPARE(f.Frame().ModeState[gmDevazo], uint8_t(msFresh));
  }
};

QTEST_MAIN(ShortcutsTest)
#include "shortcuts_test.moc"
