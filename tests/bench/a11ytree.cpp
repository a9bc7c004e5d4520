// Prints the accessibility tree of the game window and of every window it
// opens, as a screen reader would walk them:
//   bench_a11ytree [language 0|1] [program folder]
// The folder defaults to the tool's own, which holds the build's sheets.
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "accessibletree.h"
#include "platform/settingsstore.h"
#include "platform/tickclock.h"
#include "shell/mainform.h"

namespace {

void Print(const QString& title, QObject* root) {
  std::printf("== %s\n%s\n\n", qPrintable(title), qPrintable(AccessibleTree(root)));
  std::fflush(stdout);
}

// Runs the action; every modal window it opens is printed, then closed as Esc
// would close it.
void PrintModal(const QString& title, const std::function<void()>& action) {
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    Print(title + QStringLiteral(" (") + QLatin1String(dialog->metaObject()->className()) +
              QLatin1Char(')'),
          dialog);
    dialog->reject();
  });
  look.start(10);
  action();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const QString language = args.size() > 1 ? args[1] : QStringLiteral("0");
  const QString programDir =
      (args.size() > 2 ? args[2] : QCoreApplication::applicationDirPath()) + QLatin1Char('/');
  QTemporaryDir home;
  qdro::TSettingsStore store(home.filePath(QStringLiteral("store.ini")));
  store.WriteString(QStringLiteral("common"), QStringLiteral("tongue"), language);
  store.WriteString(QStringLiteral("common"), QStringLiteral("mode"), QStringLiteral("1"));
  qdro::TSystemTickClock clock;
  qdro::TMainForm form(programDir, store, clock);
  if (form.StartFailed()) return 1;
  form.CreateDialogs();
  form.show();
  // The first activation shows the splash, which closes by itself, then the texts.
  while (QApplication::activeModalWidget() != nullptr || form.TimeLabel->text().isEmpty())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  Print(QStringLiteral("Main window"), &form);
  PrintModal(QStringLiteral("High scores"), [&] { form.HighScoreBtnClick(); });
  PrintModal(QStringLiteral("About"), [&] { form.InfoBtnClick(); });
  PrintModal(QStringLiteral("Language"), [&] { form.TongueBtnClick(); });
  form.Frame().State() = qdro::msPlaying;
  PrintModal(QStringLiteral("New board"), [&] { form.MixBtnMouseDown(0); });
  form.Frame().Score() = 1;  // enough for a place in the empty table
  PrintModal(QStringLiteral("Board solved"), [&] { form.Frame().FinishDone(); });
  form.Frame().State() = qdro::msPlaying;
  PrintModal(QStringLiteral("No move left"), [&] { form.Frame().FinishNoMove(); });
  PrintModal(QStringLiteral("Exit"), [&] { form.ExitBtnClick(); });
  return 0;
}
