/*
 * Starts the help module the way the program does, as a THhFuncs for a program file in a temporary
 * program folder, then checks what that start and later help requests write to the debug log. It
 * also checks how THookHelpSystem names and handles help commands, and where the log may and may
 * not be written. init gives each test a fresh, empty program folder and clears QDRO_LOG_DIR, and
 * cleanup closes every help window. Tests read the log back with Lines and use kStamped to tell
 * call lines, which carry a time in front, from header lines. Tests that steer the log elsewhere
 * set XDG_STATE_HOME and QDRO_LOG_DIR, and those that set XDG_STATE_HOME unset it again
 * afterwards.
 */
#include "help/hh.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "help/hh_funcs.h"
#include "help/hhviewer.h"
#include "modalanswer.h"
#include "platform/tickclock.h"
#include "shell/mainform.h"

using namespace qdro;

namespace {

const QString kHelpFile = QStringLiteral(QDRO_HELP_FILE);

// A file that cannot be opened gives an empty list, and the empty piece after a final newline is
// dropped, so "a\nb\n" gives two lines, not three.
QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// lstat does not follow a link, so this is true for the link itself, wherever it points, even if
// its target is gone.
bool IsSymlink(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A line with the time in front: "<time>   <call>".
const QRegularExpression kStamped(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}\\S*( \\S+)*   "));

}  // namespace

// dir_ lives for the whole run, so every test shares one temporary folder, and init empties its
// prog subfolder before each test.
class HookTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString programDir_;
  QString logPath_;

  // The help part's start as the program does it, for a program file in the
  // test's own program folder.
  std::unique_ptr<THhFuncs> StartModule(QStringList params) {
    // params is a copy, so the caller's list stays without the program path; debugSwitch relies on
    // this when it compares the logged parameters with its own list.
    params.prepend(programDir_ + QStringLiteral("quadrillo"));
    return std::make_unique<THhFuncs>(programDir_ + QStringLiteral("quadrillo"), params);
  }

  // Writes four dark grey 1014 by 440 BMP files, b1.bmp to b4.bmp, into the program folder before
  // the main form is made from it.
  void WriteSheets() {
    for (int m = 1; m <= 4; ++m) {
      QImage sheet(1014, 440, QImage::Format_RGB32);
      sheet.fill(Qt::darkGray);
      QVERIFY(sheet.save(programDir_ + QStringLiteral("b%1.bmp").arg(m), "BMP"));
    }
  }

private slots:
  // The folder is removed and remade so that a log or debug.debug file left by an earlier test
  // cannot switch debugging on or be taken for new output.
  void init() {
    QVERIFY(dir_.isValid());
    programDir_ = dir_.path() + QStringLiteral("/prog/");
    QDir(programDir_).removeRecursively();
    QVERIFY(QDir().mkpath(programDir_));
    logPath_ = programDir_ + QStringLiteral("HHDebug.txt");
    qunsetenv("QDRO_LOG_DIR");
  }

  // Closes any help window a test left open, so none carries into the next test.
  void cleanup() { HtmlHelpCloseAll(); }

  void debugSwitch_data() {
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<bool>("debugFile");
    QTest::addColumn<bool>("on");
    // Only a "-" or "/" switch reads as the debug switch, in any case, and so does a debug.debug
    // file; a bare "debug" and the longer "-debugger" do not.
    QTest::newRow("capitals") << QStringList{QStringLiteral("-DEBUG")} << false << true;
    QTest::newRow("slash, mixed") << QStringList{QStringLiteral("x"), QStringLiteral("/Debug")}
                                  << false << true;
    QTest::newRow("file") << QStringList{} << true << true;
    QTest::newRow("bare word") << QStringList{QStringLiteral("debug")} << false << false;
    QTest::newRow("longer") << QStringList{QStringLiteral("-debugger")} << false << false;
    QTest::newRow("nothing") << QStringList{} << false << false;
  }

  // Without the switch an old log goes and none comes; with it the log starts
  // with the header, framed by 79-character separators without time stamps.
  void debugSwitch() {
    QFETCH(QStringList, params);
    QFETCH(bool, debugFile);
    QFETCH(bool, on);
    QFile old(logPath_);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("from the last run\n");
    old.close();
    // The file is only created and left empty; its presence alone is the switch.
    if (debugFile)
      QVERIFY(QFile(programDir_ + QStringLiteral("debug.debug")).open(QIODevice::WriteOnly));
    const auto module = StartModule(params);
    QCOMPARE(HhModule().DebugMode, on);
    const QStringList lines = Lines(logPath_);
    if (!on) {
      QVERIFY(!QFile::exists(logPath_));
      return;
    }
    // The header has 27 lines: "=" separators first and last, and a "-" separator at index 8.
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines.front(), QString(79, QLatin1Char('=')));
    QCOMPARE(lines[8], QString(79, QLatin1Char('-')));
    QCOMPARE(lines.back(), QString(79, QLatin1Char('=')));
    QCOMPARE(lines[1], QStringLiteral("Log File:             \t") + logPath_);
    QVERIFY(lines[3].startsWith(QStringLiteral("Operating System:      \t")));
    QCOMPARE(lines[11],
             QStringLiteral("Cmdline Param(s) =  \t") + params.join(QStringLiteral(" | ")));
    QCOMPARE(lines[19], QStringLiteral("_hhInstalled =      \tYES"));
    // No header line may look like a stamped call line, or the call checks in other tests could
    // match it.
    for (const QString& line : lines) QVERIFY2(!kStamped.match(line).hasMatch(), qPrintable(line));
  }

  // One block per press of the help button, its command and data following the language.
  void helpButtonAsksForTheTopicOfTheLanguage() {
    WriteSheets();
    QVERIFY(QFile::copy(kHelpFile, programDir_ + QStringLiteral("qdro.chm")));
    const auto module = StartModule({QStringLiteral("-DEBUG")});
    // Counting the header lines first lets the check below look only at what the button presses
    // add.
    const qsizetype header = Lines(logPath_).size();
    TSettingsStore store(dir_.path() + QStringLiteral("/store.ini"));
    store.WriteString(QStringLiteral("common"), QStringLiteral("tongue"), QStringLiteral("0"));
    TSystemTickClock clock;
    {
      TMainForm form(programDir_, store, clock);
      form.CreateDialogs();
      TModalAnswer splash([](QDialog& d) { d.accept(); }, "qdro::TSplash");
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      QTRY_VERIFY(splash.Opened);
      // The logged data below is 1, 2, 2, so language 1 asks for context 1 and both 0 and -1 ask
      // for context 2, the English start page the window shows at the end.
      for (const int language : {1, 0, -1}) {
        form.Language = language;
        QTest::mouseClick(form.HelpBtn, Qt::LeftButton);
      }
      QVERIFY(form.Timer.isActive());
      // One window serves every press and shows the last topic asked for.
      QPointer<THelpWindow> help;
      // Only a visible help window counts, and the last one found is kept.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THelpWindow*>(w); h && h->isVisible()) help = h;
      QVERIFY(help);
      QCOMPARE(help->Browser()->source().path(), QStringLiteral("/en/index.html"));
      // Closing the game closes its help.
      TModalAnswer yes([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
      // The confirmation dialog is answered with Return through the TModalAnswer above.
      form.ExitBtnClick();
      QVERIFY(yes.Opened);
      QVERIFY(!form.isVisible());
      // The window goes later, so this waits; the QPointer turns null once it is deleted.
      QTRY_VERIFY(help.isNull());
    }
    const QStringList lines = Lines(logPath_).mid(header);
    const QString file = programDir_ + QStringLiteral("qdro.chm");
    QStringList expected{QStringLiteral("THookHelpSystem.Create(\"%1\",\"\", 0)").arg(file)};
    // Each press logs four lines, between Create and Destroy, so 1 + 3 × 4 + 1 = 14 lines are
    // expected.
    for (const int data : {1, 2, 2})
      expected << QStringLiteral("THookHelpSystem.HelpHook(1 (HELP_CONTEXT), %1)").arg(data)
               << QStringLiteral("HHHelpContext(\"%1\", %2, \"\", 0)").arg(file).arg(data)
               << QStringLiteral("ShowContext(\"%1\", 0)").arg(file)
               << QStringLiteral("  returned - 0");
    expected << QStringLiteral("THookHelpSystem.Destroy");
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
      const auto stamp = kStamped.match(lines[i]);
      QVERIFY2(stamp.hasMatch(), qPrintable(lines[i]));
      // Only the text after the time stamp is compared, since the time differs from run to run.
      QCOMPARE(lines[i].mid(stamp.capturedLength()), expected[i]);
    }
  }

  void commandsAreNamedAndOnlyContextsAndPopupPositionsAreTaken() {
    struct TCase {
      uint32_t Command;
      intptr_t Data;
      QString Logged;
      bool CallHelp;
    };
    const TCase cases[] = {
        {HELP_SETPOPUP_POS, intptr_t(0xFFF6'0014), QStringLiteral("13 (HELP_SETPOPUP_POS)"), false},
        {HELP_INDEX, 0, QStringLiteral("3 (HELP_INDEX or HELP_CONTENTS)"), true},
        {HELP_MULTIKEY, 0, QStringLiteral("513 (HELP_MULTIKEY)"), true},
        {7, 0, QStringLiteral("7 (?\?)"), true},
    };
    const auto module = StartModule({QStringLiteral("/debug")});
    // The hook puts itself in as the application's help handler while it lives, and the old one is
    // back once it is destroyed.
    THelpHandler* before = ApplicationHelpHandler();
    {
      THookHelpSystem hook(kHelpFile, QString(), 0);
      QCOMPARE(ApplicationHelpHandler(), &hook);
      for (const TCase& c : cases) {
        // callHelp starts at the opposite of the expected value, so the comparison proves that
        // HelpHook set it.
        bool callHelp = !c.CallHelp;
        QVERIFY(hook.HelpHook(c.Command, c.Data, callHelp));
        QCOMPARE(callHelp, c.CallHelp);
        QVERIFY(Lines(logPath_).back().endsWith(
            QStringLiteral("THookHelpSystem.HelpHook(%1, %2)").arg(c.Logged).arg(c.Data)));
      }
      QCOMPARE(hook.PopupPosition, QPoint(20, -10));
    }
    QCOMPARE(ApplicationHelpHandler(), before);
  }

  void withoutAViewerTheRequestSaysSo() {
    const auto module = StartModule({QStringLiteral("-debug")});
    // Marking the viewer as absent makes the request below end in the error message instead of a
    // window.
    HhModule()._hhInstalled = false;
    THookHelpSystem hook(kHelpFile, QString(), 0);
    QString text;
    TModalAnswer message(
        [&text](QDialog& d) {
          text = static_cast<QMessageBox&>(d).text();
          d.accept();
        },
        "QMessageBox");
    QVERIFY(ApplicationHelpContext(1));
    QCOMPARE(text, QStringLiteral("MS Html Help is not installed on this PC."));
    const QStringList lines = Lines(logPath_);
    // The call is logged as returning 1, and the error line follows it as the last line.
    QVERIFY(lines[lines.size() - 2].endsWith(QStringLiteral("  returned - 1")));
    QVERIFY(lines.back().endsWith(
        QStringLiteral("HHShowError(1), \"MS Html Help is not installed on this PC.\"")));
  }

  void somethingElseUnderTheLogsNameIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("debug");
    for (const bool debug : {false, true}) {
      const char* tag = debug ? " debug" : "";
      QTest::newRow(qPrintable(QStringLiteral("link") + tag)) << QStringLiteral("link") << debug;
      QTest::newRow(qPrintable(QStringLiteral("fifo") + tag)) << QStringLiteral("fifo") << debug;
      QTest::newRow(qPrintable(QStringLiteral("folder") + tag))
          << QStringLiteral("folder") << debug;
    }
  }

  // A link planted under the log's name is neither followed nor removed; no
  // other kind of file is written to or removed either, and the game does not hang.
  void somethingElseUnderTheLogsNameIsLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(bool, debug);
    // The victim lies outside the program folder, so only a followed link could reach it.
    const QString victim = dir_.path() + QStringLiteral("/victim.txt");
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("precious\n");
    file.close();
    const QByteArray log = QFile::encodeName(logPath_);
    // Exactly one kind of object is planted under the log's name.
    if (kind == QLatin1String("link"))
      QCOMPARE(::symlink(QFile::encodeName(victim).constData(), log.constData()), 0);
    if (kind == QLatin1String("fifo")) QCOMPARE(::mkfifo(log.constData(), 0600), 0);
    if (kind == QLatin1String("folder")) QVERIFY(QDir().mkdir(logPath_));
    {
      const auto module =
          StartModule(debug ? QStringList{QStringLiteral("-debug")} : QStringList{});
      // A line is logged while the module lives, both with and without the switch.
      DebugLog(QStringLiteral("a line"));
    }
    QVERIFY(QFile(victim).open(QIODevice::ReadOnly));
    QCOMPARE(Lines(victim), QStringList{QStringLiteral("precious")});
    struct stat st;
    // lstat checks the planted object itself, so the kind checks below see a link as a link.
    QCOMPARE(::lstat(log.constData(), &st), 0);
    if (kind == QLatin1String("link")) QVERIFY(IsSymlink(logPath_));
    if (kind == QLatin1String("fifo")) QVERIFY(S_ISFIFO(st.st_mode));
    if (kind == QLatin1String("folder")) QVERIFY(S_ISDIR(st.st_mode));
    ::unlink(log.constData());
    ::rmdir(log.constData());
  }

  // A log folder that cannot take a file sends the log to the user's own state
  // folder, made for the owner alone.
  void anUnwritableFolderSendsTheLogToTheUsersStateFolder() {
    const QString state = dir_.path() + QStringLiteral("/state");
    QDir(state).removeRecursively();
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    // QDRO_LOG_DIR below a regular file can never be made, which forces the fallback.
    QFile blocker(dir_.path() + QStringLiteral("/a-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    qputenv("QDRO_LOG_DIR", QFile::encodeName(blocker.fileName() + QStringLiteral("/logs")));
    {
      const auto module = StartModule({QStringLiteral("-debug")});
      // The fallback is XDG_STATE_HOME followed by WobblixGames/Quadrillo.
      QCOMPARE(HhModule().LogDir, state + QStringLiteral("/WobblixGames/Quadrillo"));
    }
    const QString moved = state + QStringLiteral("/WobblixGames/Quadrillo/HHDebug.txt");
    QVERIFY(Lines(moved).size() > 20);
    QVERIFY(!QFile::exists(logPath_));
    for (const QString& folder :
         {state + QStringLiteral("/WobblixGames"), QFileInfo(moved).path()}) {
      struct stat st;
      QCOMPARE(::stat(QFile::encodeName(folder).constData(), &st), 0);
      // Both the organisation folder and the application folder must be open to the owner only.
      QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }
    // Unset so later tests are not steered there; init already clears QDRO_LOG_DIR.
    qunsetenv("XDG_STATE_HOME");
  }

  void linkedStateFoldersAreNotFollowed_data() {
    QTest::addColumn<QString>("linked");
    QTest::newRow("organisation") << QStringLiteral("WobblixGames");
    QTest::newRow("application") << QStringLiteral("WobblixGames/Quadrillo");
  }

  // With the program's folder closed to the log, a link planted for either of
  // the program's own state folders would send the log wherever it points: the
  // log stays unwritten there, and an old file there is not removed either.
  void linkedStateFoldersAreNotFollowed() {
    QFETCH(QString, linked);
    const QString state = dir_.path() + QStringLiteral("/state");
    const QString elsewhere = dir_.path() + QStringLiteral("/elsewhere");
    QDir(state).removeRecursively();
    QDir(elsewhere).removeRecursively();
    QVERIFY(QDir().mkpath(state + QStringLiteral("/WobblixGames")));
    QVERIFY(QDir().mkpath(elsewhere));
    QFile old(elsewhere + QStringLiteral("/HHDebug.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("precious\n");
    old.close();
    // The link takes the place of one of the two state folders and points at elsewhere.
    const QString link = state + QLatin1Char('/') + linked;
    QDir(link).removeRecursively();
    QVERIFY(QFile::link(elsewhere, link));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    QFile blocker(dir_.path() + QStringLiteral("/a-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // As before, the log folder cannot be made, so the state folder is the only way left.
    qputenv("QDRO_LOG_DIR", QFile::encodeName(blocker.fileName() + QStringLiteral("/logs")));
    {
      const auto module = StartModule({QStringLiteral("-debug")});
      DebugLog(QStringLiteral("a line"));
    }
    qunsetenv("XDG_STATE_HOME");
    // The link is still there and was not replaced by a real folder.
    QVERIFY(IsSymlink(link));
    QCOMPARE(Lines(elsewhere + QStringLiteral("/HHDebug.txt")), QStringList{"precious"});
    // elsewhere holds only the old file, so nothing new was written through the link.
    QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"HHDebug.txt"});
  }

  void aWritableLogFolderCanBeGiven() {
    const QString logs = dir_.path() + QStringLiteral("/logs");
    QVERIFY(QDir().mkpath(logs));
    // A folder that can be written to takes the log, and the program folder gets none.
    qputenv("QDRO_LOG_DIR", QFile::encodeName(logs));
    const auto module = StartModule({QStringLiteral("-debug")});
    QVERIFY(Lines(logs + QStringLiteral("/HHDebug.txt")).size() > 20);
    QVERIFY(!QFile::exists(logPath_));
  }
};

// QTEST_MAIN builds the QApplication that the widget tests need and runs each private slot in
// turn.
QTEST_MAIN(HookTest)
#include "hook_test.moc"
