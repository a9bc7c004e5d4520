#include "platform/appsetup.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>

namespace qdro {
namespace {

// A desktop shell finds the launcher of a window by the application id (its
// file name) and, under X11, by the window's class, which Qt takes from the
// application name.
TEST(AppSetup, TheWindowNamesTheLauncherItWasStartedFrom) {
  PrepareApplication();
  int argc = 1;
  char name[] = "quadrillo";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
            QStringLiteral(QDRO_LAUNCHER_NAME));

  QSettings launcher(QStringLiteral(QDRO_LAUNCHER_SOURCE), QSettings::IniFormat);
  launcher.beginGroup(QStringLiteral("Desktop Entry"));
  EXPECT_EQ(launcher.value(QStringLiteral("StartupWMClass")).toString(),
            QCoreApplication::applicationName());
  EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
            Qt::HighDpiScaleFactorRoundingPolicy::Round)
      << "a 150 % desktop gets the doubled window";
}

}  // namespace
}  // namespace qdro
