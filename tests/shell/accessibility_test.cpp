// What a screen reader finds in the game window and its dialogs: a name for
// every control in the player's language, and the score as a value.
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <vector>

#include <private/qguiapplication_p.h>

#include "accessibletree.h"
#include "formrun.h"
#include "modalanswer.h"
#include "spygame.h"

using namespace qdro;

namespace {

QString NameOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

using TNames = std::vector<std::pair<QString, QString>>;

// Every object in the tree below root that a player works (buttons, boxes,
// fields), by object name, with the name a reader gives it.
TNames ControlNames(QObject* root) {
  TNames names;
  std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
  while (!todo.empty()) {
    QAccessibleInterface* node = todo.back();
    todo.pop_back();
    for (int i = 0; i < node->childCount(); ++i) todo.push_back(node->child(i));
    const QAccessible::Role role = node->role();
    if (role != QAccessible::Button && role != QAccessible::CheckBox &&
        role != QAccessible::EditableText && role != QAccessible::RadioButton)
      continue;
    names.emplace_back(node->object()->objectName(), node->text(QAccessible::Name));
  }
  return names;
}

// Answers every modal window the action opens with Esc, after writing down the
// names of its controls under the window's class and the control's name.
TNames DialogControlNames(const std::function<void()>& action) {
  TNames seen;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    const QString owner = QLatin1String(dialog->metaObject()->className());
    for (const auto& [control, name] : ControlNames(dialog))
      seen.emplace_back(owner + '/' + control, name);
    dialog->reject();
  });
  look.start(5);
  action();
  return seen;
}

// The score box's value changes as screen readers hear of them.
std::vector<int> valueChanges;
QObject* watchedBox = nullptr;
void RecordValueChange(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ValueChanged && event->object() == watchedBox)
    valueChanges.push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toInt());
}

// A game whose every press on the board scores.
class TScoringSpy : public TSpyGame {
public:
  using TSpyGame::TSpyGame;
  void Click(int, int) override { Move(12); }
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  // The window's controls by what they do, in the language shown, and again
  // after the player has picked the other language in the language dialog.
  void windowControlsAreNamedInTheLanguage() {
    TFormRun run({{"tongue", "0"}, {"mode", "1"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    struct TCase {
      QWidget* Control;
      const char* English;
      const char* German;
    };
    const std::vector<TCase> cases{
        {f.MixBtn, "New board", "Neues Brett"},
        {f.OopsBtn, "Undo", "Rückgängig"},
        {f.SizeBtn, "Board size: 2 of 4", "Brettgröße: 2 von 4"},
        {f.soundbtn, "Sound", "Geräusche"},
        {f.MidiBtn, "Music", "Musik"},
        {f.HighScoreBtn, "High scores", "Bestenliste"},
        {f.ExitBtn, "Exit", "Beenden"},
        {f.ModeBtn[gmDevazo], "DEVAZO", "DEVAZO"},
        {f.ModeBtn[gmZeru], "ZERU", "ZERU"},
        {f.ModeBtn[gmRuvuv], "RUVUV", "RUVUV"},
        {f.ModeBtn[gmZidav], "ZIDAV", "ZIDAV"},
        {f.TongueBtn, "Language", "Sprache"},
        {f.HelpBtn, "Help", "Hilfe"},
        {f.InfoBtn, "About", "Info"},
        {f.WobblixBtn, "Wobblix Games web page", "Webseite von Wobblix Games"},
        {f.box, "Board", "Brett"},
        {f.RulesShape, "Rules", "Spielregeln"},
        {f.TimBarBox, "Time bonus", "Zeitbonus"},
        {f.timbox, "Score", "Punkte"},
        {f.glikshape, "Colours: 3", "Farben: 3"},
    };
    for (const TCase& c : cases) QCOMPARE(NameOf(c.Control), QString::fromUtf8(c.English));
    // Nothing the player works is left without a name.
    for (const auto& [control, name] : ControlNames(&f))
      QVERIFY2(!name.isEmpty(), qPrintable(control + '\n' + AccessibleTree(&f)));
    // The hint stays, as the description.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.MixBtn)->text(QAccessible::Description),
             QStringLiteral("I start again."));

    TModalAnswer german([](QDialog& d) { d.findChild<QPushButton*>("GermanBtn")->click(); });
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.TongueBtn->geometry().center());
    QVERIFY(german.Opened);
    for (const TCase& c : cases) QCOMPARE(NameOf(c.Control), QString::fromUtf8(c.German));
  }

  // The size and colour controls say where they stand, after every change and
  // for the game on screen; the colour area has nothing to say in the games
  // without colours, where it does nothing.
  void sizeAndColourNamesFollowTheirValues() {
    TFormRun run({{"tongue", "0"}, {"mode", "1"}, {"imode", "6"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    QWindow* window = f.windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, f.SizeBtn->geometry().center());
    QCOMPARE(NameOf(f.SizeBtn), QStringLiteral("Board size: 3 of 4"));
    QTest::mouseClick(window, Qt::RightButton, {}, f.glikshape->geometry().center());
    QCOMPARE(NameOf(f.glikshape), QStringLiteral("Colours: 2"));
    QTest::mouseClick(window, Qt::LeftButton, {}, f.ModeBtn[gmRuvuv]->geometry().center());
    QCOMPARE(NameOf(f.SizeBtn), QStringLiteral("Board size: 3 of 4"));  // 6 in 4..7
    QCOMPARE(NameOf(f.glikshape), QString());
    QTest::mouseClick(window, Qt::RightButton, {}, f.SizeBtn->geometry().center());
    QCOMPARE(NameOf(f.SizeBtn), QStringLiteral("Board size: 2 of 4"));
  }

  // The score is the score box's value, and readers are told each time it
  // changes: a scoring press, an undo, a switch to a game with another score.
  void scoreIsTheScoreBoxValue() {
    TFormRun run({{"tongue", "1"}, {"mode", "1"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    std::vector<std::string> log;
    TScoringSpy zeru(f.Frame(), gmZeru, log);
    f.Frame().Games[gmZeru] = &zeru;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f.timbox);
    QCOMPARE(box->role(), QAccessible::StaticText);
    QAccessibleValueInterface* value = box->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 0);

    valueChanges.clear();
    watchedBox = f.timbox;
    // Readers are told of changes only while one is listening.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(&RecordValueChange);
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(value->currentValue().toInt(), 12);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("12"));
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.OopsBtn->geometry().center());
    QCOMPARE(value->currentValue().toInt(), 12);
    f.Frame().ModeScore[gmZidav] = 7;
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                      f.ModeBtn[gmZidav]->geometry().center());
    QAccessible::installUpdateHandler(nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QCOMPARE(valueChanges, (std::vector<int>{12, 24, 12, 7}));
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Punkte"));
  }

  // Every control of every window the game opens has a name, in the language
  // of the moment; those without a caption of their own get one.
  void dialogControlsAreNamedInTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");  // dialog/control=name
    QTest::newRow("English") << 0
                             << QStringList{"qdro::TInfoDialog/TongBtn=Language",
                                            "qdro::TInfoDialog/OKBtn=OK",
                                            "qdro::THighscoreDlg/Edit1=Your name",
                                            "qdro::THighscoreDlg/ClearBox=Remove all entries",
                                            "qdro::THighscoreDlg/CancelBtn=Cancel",
                                            "qdro::TTongueDlg/GermanBtn=Ich spreche deutsch.",
                                            "qdro::TMsgDlg/OKBtn=Yes",
                                            "qdro::TMsgDlg/CancelBtn=No"};
    QTest::newRow("German") << 1
                            << QStringList{"qdro::TInfoDialog/TongBtn=Sprache",
                                           "qdro::THighscoreDlg/Edit1=Dein Name",
                                           "qdro::THighscoreDlg/ClearBox=Alle Einträge löschen",
                                           "qdro::THighscoreDlg/CancelBtn=Abbruch",
                                           "qdro::TTongueDlg/EnglishBtn=I speak english.",
                                           "qdro::TMsgDlg/OKBtn=Ja",
                                           "qdro::TMsgDlg/CancelBtn=Nein"};
  }
  void dialogControlsAreNamedInTheLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    TFormRun run({{"tongue", language == 1 ? "1" : "0"}, {"mode", "1"}});
    TMainForm& f = run.Form();
    QVERIFY(run.ShowActive());
    TNames names;
    const auto open = [&](const std::function<void()>& action) {
      const TNames seen = DialogControlNames(action);
      names.insert(names.end(), seen.begin(), seen.end());
    };
    open([&] { f.InfoBtnClick(); });
    open([&] { f.TongueBtnClick(); });
    f.Frame().State() = msPlaying;
    open([&] { f.MixBtnMouseDown(0); });
    f.Frame().Score() = 5;  // a place in the empty table: the name field opens
    open([&] { f.Frame().FinishDone(); });
    for (const auto& [control, name] : names) QVERIFY2(!name.isEmpty(), qPrintable(control));
    QStringList seen;
    for (const auto& [control, name] : names) seen << control + '=' + name;
    for (const QString& e : expected) QVERIFY2(seen.contains(e), qPrintable(seen.join('\n')));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
