// The main window's first start, its language and info buttons, and the
// dialogs it makes, played through the real windows.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "modalanswer.h"
#include "shell/mainform.h"

namespace qdro {

namespace {

const QString kCommon = QStringLiteral("common");

void ClickOn(QDialog& d, const QString& name) {
  const QWidget* w = d.findChild<QWidget*>(name);
  QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, w->geometry().center());
}

void ClickSplash(QDialog& d) {
  QTest::mouseClick(d.windowHandle(), Qt::LeftButton, {}, QPoint(100, 75));
}

void ClickToolbar(TMainForm& f, QWidget* button) {
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
}

// Counts a widget's paints: the first activation is queued by a paint.
class TPaintCount : public QObject {
public:
  explicit TPaintCount(QWidget& w) { w.installEventFilter(this); }
  int Paints = 0;

protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

}  // namespace

class FirstStartTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString programDir_;
  QString storePath_;
  TSystemTickClock clock_;

  struct TRun {
    TSettingsStore Store;
    std::unique_ptr<TMainForm> Form;
  };

  std::unique_ptr<TRun> Start() {
    auto run = std::make_unique<TRun>(TRun{TSettingsStore(storePath_), nullptr});
    run->Form = std::make_unique<TMainForm>(programDir_, run->Store, clock_);
    run->Form->CreateDialogs();
    return run;
  }

  // Confirms the end and lets the window write its settings.
  static void Close(TRun& run) {
    TModalAnswer yes([](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); });
    run.Form->close();
    run.Form.reset();
  }

  QString StoredTongue() const {
    return TSettingsStore(storePath_).ReadString(kCommon, QStringLiteral("tongue"), {});
  }

private slots:
  void initTestCase() {
    programDir_ = dir_.path() + QStringLiteral("/prog/");
    QDir().mkpath(programDir_);
    storePath_ = dir_.path() + QStringLiteral("/store.ini");
    for (int m = 1; m <= 4; ++m) {
      QImage sheet(1014, 440, QImage::Format_RGB32);
      sheet.fill(QColor::fromHsv(60 * m, 200, 200));
      QVERIFY(sheet.save(programDir_ + QStringLiteral("b%1.bmp").arg(m), "BMP"));
    }
  }

  void init() { QFile::remove(storePath_); }

  // An empty store: splash, then the language dialog, while the main window's
  // timer runs; German makes every text German, also after a restart, which
  // shows the splash alone.
  void firstStartChoosesGerman() {
    auto run = Start();
    TMainForm& f = *run->Form;
    bool timerDuringSplash = false, timerDuringChoice = false;
    TModalAnswer splash(
        [&](QDialog& d) {
          timerDuringSplash = f.Timer.isActive();
          ClickSplash(d);
        },
        "qdro::TSplash");
    TModalAnswer choice(
        [&](QDialog& d) {
          timerDuringChoice = f.Timer.isActive();
          ClickOn(d, QStringLiteral("GermanBtn"));
        },
        "qdro::TTongueDlg");
    f.show();
    QTRY_VERIFY(choice.Opened);
    QVERIFY(splash.Opened);
    QVERIFY(timerDuringSplash);
    QVERIFY(timerDuringChoice);
    QCOMPARE(f.Language, 1);
    QCOMPARE(f.MixBtn->toolTip(), QStringLiteral("Ich fang neu an."));
    QCOMPARE(f.TimeLabel->text(), QStringLiteral("Punkte:"));
    Close(*run);
    QCOMPARE(StoredTongue(), QStringLiteral("1"));

    run = Start();
    TModalAnswer splashAgain(ClickSplash, "qdro::TSplash");
    TModalAnswer noChoice([](QDialog& d) { d.reject(); }, "qdro::TTongueDlg");
    run->Form->show();
    QTRY_VERIFY(splashAgain.Opened);
    QVERIFY(!noChoice.Opened);
    QCOMPARE(run->Form->MixBtn->toolTip(), QStringLiteral("Ich fang neu an."));

    // Later activations show neither window: the showing's paint queues nothing.
    TModalAnswer none([](QDialog& d) { d.reject(); });
    TPaintCount paints(*run->Form);
    run->Form->hide();
    run->Form->show();
    QTRY_VERIFY(paints.Paints > 0);
    QCoreApplication::processEvents();
    QVERIFY(!none.Opened);
    Close(*run);
  }

  // The close box leaves no language: texts in English, and the question
  // comes again at the next start. Enter there chooses English.
  void closeBoxAsksAgainAndEnterChoosesEnglish() {
    auto run = Start();
    TModalAnswer splash(ClickSplash, "qdro::TSplash");
    TModalAnswer closed([](QDialog& d) { d.close(); }, "qdro::TTongueDlg");
    run->Form->show();
    QTRY_VERIFY(closed.Opened);
    QCOMPARE(run->Form->Language, -1);
    QCOMPARE(run->Form->MixBtn->toolTip(), QStringLiteral("I start again."));
    Close(*run);
    QCOMPARE(StoredTongue(), QStringLiteral("-1"));

    run = Start();
    TModalAnswer splashAgain(ClickSplash, "qdro::TSplash");
    TModalAnswer enter([](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); },
                       "qdro::TTongueDlg");
    run->Form->show();
    QTRY_VERIFY(enter.Opened);
    QCOMPARE(run->Form->Language, 0);
    Close(*run);
    QCOMPARE(StoredTongue(), QStringLiteral("0"));
  }

  // The info button stops the timer while the about box is up; a language
  // chosen from there reaches the main window at once. The language button
  // does the same from the toolbar.
  void aboutBoxAndLanguageButton() {
    TSettingsStore(storePath_).WriteString(kCommon, QStringLiteral("tongue"), QStringLiteral("0"));
    auto run = Start();
    TMainForm& f = *run->Form;
    {
      TModalAnswer splash(ClickSplash, "qdro::TSplash");
      f.show();
      QTRY_VERIFY(splash.Opened);
    }
    bool timerDuringAbout = true;
    QString hintInside;
    {
      TModalAnswer about(
          [&](QDialog& d) {
            timerDuringAbout = f.Timer.isActive();
            TModalAnswer german([](QDialog& t) { ClickOn(t, QStringLiteral("GermanBtn")); },
                                "qdro::TTongueDlg");
            ClickOn(d, QStringLiteral("TongBtn"));
            hintInside = f.MixBtn->toolTip();
            ClickOn(d, QStringLiteral("OKBtn"));
          },
          "qdro::TInfoDialog");
      ClickToolbar(f, f.InfoBtn);
      QVERIFY(about.Opened);
    }
    QVERIFY(!timerDuringAbout);
    QVERIFY(f.Timer.isActive());
    QCOMPARE(hintInside, QStringLiteral("Ich fang neu an."));
    QCOMPARE(f.Language, 1);

    bool timerDuringChoice = false;
    {
      TModalAnswer english(
          [&](QDialog& d) {
            timerDuringChoice = f.Timer.isActive();
            ClickOn(d, QStringLiteral("EnglishBtn"));
          },
          "qdro::TTongueDlg");
      ClickToolbar(f, f.TongueBtn);
      QVERIFY(english.Opened);
    }
    QVERIFY(timerDuringChoice);
    QCOMPARE(f.Language, 0);
    QCOMPARE(f.MixBtn->toolTip(), QStringLiteral("I start again."));
    Close(*run);
  }

  // A dark desktop colour scheme leaves the toolbar its light grey.
  void toolbarKeepsItsColourOnADarkDesktop() {
    const QPalette before = QApplication::palette();
    QPalette dark(Qt::white, QColor(45, 45, 48), QColor(70, 70, 70), QColor(20, 20, 20),
                  QColor(40, 40, 40), Qt::white, Qt::white, QColor(25, 25, 25), QColor(35, 35, 38));
    QApplication::setPalette(dark);
    auto run = Start();
    const QImage shot = run->Form->grab().toImage();
    QApplication::setPalette(before);
    QCOMPARE(QColor(shot.pixel(170, 2)), QColor(240, 240, 240));
  }

  // The dialogs are made once, after the main window, in a fixed order: the
  // about box, the splash, the language dialog, then the messages (the end
  // question the only one above other windows, the give-up question with its
  // narrower message) and the high-score table.
  void dialogsInTheirOrder() {
    auto run = Start();
    QStringList made;
    for (QDialog* d : run->Form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
      QString name = QString::fromLatin1(d->metaObject()->className());
      if (d->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) name += QStringLiteral(" on top");
      if (const auto* msg =
              d->findChild<QLabel*>(QStringLiteral("msg"), Qt::FindDirectChildrenOnly))
        name += QStringLiteral(" %1").arg(msg->width());
      made << name;
    }
    QCOMPARE(made, QStringList({"qdro::TInfoDialog", "qdro::TSplash on top", "qdro::TTongueDlg",
                                "qdro::TMsgDlg", "qdro::TMsgDlg on top 185", "qdro::THighscoreDlg",
                                "qdro::TMsgDlg 169", "qdro::TMsgDlg"}));
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::FirstStartTest)
#include "firststart_test.moc"
