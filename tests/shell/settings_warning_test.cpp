// The player hears of a store problem once per kind and run, in the chosen
// language, with the files and the reason named: a save that failed earlier
// must not silence the news that the file was kept aside, nor the reverse.
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "modalanswer.h"
#include "platform/settingsstore.h"
#include "shell/savewarning.h"

namespace qdro {

class SaveWarningTest : public QObject {
  Q_OBJECT

  // The text of the message the failure opened, or a null string for none.
  static QString Told(TSaveWarning& warning, const TStoreFailure& failure) {
    QString text;
    TModalAnswer answer([&](QDialog& d) {
      if (const auto* box = qobject_cast<QMessageBox*>(&d)) text = box->text();
      d.accept();
    });
    warning.Failed(failure);
    return text;
  }

private slots:
  void eachKindIsToldOncePerRun_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("keptWords");
    QTest::addColumn<QString>("notSavedWords");
    QTest::newRow("English") << 0 << QStringLiteral("could not be read whole")
                             << QStringLiteral("cannot be saved");
    QTest::newRow("German") << 1 << QStringLiteral("nicht vollständig gelesen")
                            << QStringLiteral("nicht gespeichert");
  }
  void eachKindIsToldOncePerRun() {
    QFETCH(int, language);
    QFETCH(QString, keptWords);
    QFETCH(QString, notSavedWords);
    QWidget window;
    TSaveWarning warning(&window, language);
    const TStoreFailure kept{TStoreFailure::KeptAside, QStringLiteral("/c/Quadrillo.ini"),
                             QStringLiteral("it is not a regular file"),
                             QStringLiteral("/c/Quadrillo.ini.unread-20261213-101500")};
    const TStoreFailure notSaved{TStoreFailure::NotSaved, QStringLiteral("/c/Quadrillo.ini"),
                                 QStringLiteral("the file is read-only"), QString()};

    const QString first = Told(warning, notSaved);
    const QString second = Told(warning, kept);
    const QString again = Told(warning, notSaved) + Told(warning, kept);

    QVERIFY2(first.contains(notSavedWords), qPrintable(first));
    QVERIFY(first.contains(notSaved.File) && first.contains(notSaved.Reason));
    QVERIFY2(second.contains(keptWords), qPrintable(second));
    QVERIFY(second.contains(kept.File) && second.contains(kept.Reason) &&
            second.contains(kept.KeptAs));
    QVERIFY(again.isEmpty());
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::SaveWarningTest)
#include "settings_warning_test.moc"
