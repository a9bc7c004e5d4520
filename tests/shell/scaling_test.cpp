// Runs on a screen scaled by 2, as a 200 % desktop gives: the art and every
// line must stay pixel for pixel, text must use the finer pixels, and presses
// must land on the board pixel under them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "dialogs/infodlg.h"
#include "dialogs/msgdlg.h"
#include "dialogs/tongdlg.h"
#include "games/rizaz.h"
#include "help/hhviewer.h"
#include "modalanswer.h"
#include "platform/chmfile.h"
#include "platform/fonts.h"
#include "platform/media.h"
#include "platform/tickclock.h"
#include "scores/chiffre.h"
#include "scores/p_high.h"
#include "sharpblocks.h"
#include "shell/controls.h"
#include "shell/mainform.h"

using namespace qdro;
using namespace qdro::sharpblocks;

namespace {

// True when every aligned 2 x 2 block of the picture is one colour.
bool Blocky(const QImage& picture) {
  for (int y = 0; y + 1 < picture.height(); y += 2) {
    for (int x = 0; x + 1 < picture.width(); x += 2) {
      const QRgb c = picture.pixel(x, y);
      if (picture.pixel(x + 1, y) != c || picture.pixel(x, y + 1) != c ||
          picture.pixel(x + 1, y + 1) != c) {
        return false;
      }
    }
  }
  return true;
}

QImage Doubled(const QImage& picture) {
  return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The rightmost column that holds anything but the background, whose colour
// the top left corner shows.
int InkRight(const QImage& picture) {
  for (int x = picture.width() - 1; x >= 0; --x)
    for (int y = 0; y < picture.height(); ++y)
      if (picture.pixel(x, y) != picture.pixel(0, 0)) return x;
  return -1;
}

// The widget as drawn at one scale, on a device of that pixel ratio.
QImage Rendered(QWidget& widget, int ratio) {
  QImage picture(widget.size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  widget.render(&picture);
  picture.setDevicePixelRatio(1);
  return picture;
}

QString TextOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
  return {};
}

// What is wrong with the window's look at 2x; empty when nothing is. Prints
// the window's figures on the way.
QString Unsharp(const QString& name, QWidget& window, const TShots& shots) {
  const TSharpness s = Measure(shots);
  qInfo("%s: %d of %d blocks uneven (%.1f %%), %d of them outside text", qPrintable(name), s.Uneven,
        s.Blocks, 100 * s.UnevenShare(), s.UnevenOutsideText);
  if (s.UnevenOutsideText > 0) {
    const QWidget* at = window.childAt(s.FirstUnevenOutsideText);
    return QStringLiteral("%1: %2 uneven blocks outside text, the first at (%3, %4) in %5")
        .arg(name)
        .arg(s.UnevenOutsideText)
        .arg(s.FirstUnevenOutsideText.x())
        .arg(s.FirstUnevenOutsideText.y())
        .arg(at != nullptr ? at->objectName() + QLatin1Char(' ') + at->metaObject()->className()
                           : QStringLiteral("the window itself"));
  }
  // Text doubled from window pixels would fill whole blocks too.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (TextOf(*w).isEmpty() || !w->isVisibleTo(&window)) continue;
    const TSharpness t = Measure(shots, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    if (t.UnevenText == 0)
      return QStringLiteral("%1: \"%2\" is not drawn at the screen's resolution")
          .arg(name, TextOf(*w));
  }
  return {};
}

// The dialog as it shows when open() runs it, taken from inside its own loop,
// which is then ended.
TShots ShotsOfModal(QDialog& dialog, const std::function<void()>& open) {
  TShots shots;
  TModalAnswer answer([&shots](QDialog& d) { shots = Take(d); }, dialog.metaObject()->className());
  open();
  return shots;
}

// Whether the picture shows in the shot pixel for pixel, each of its pixels a
// block of 2 x 2; transparent pixels may show anything.
bool ShowsDoubled(const QImage& shot, const QImage& picture) {
  const QImage doubled = Doubled(picture.convertToFormat(QImage::Format_ARGB32));
  const auto matchesAt = [&](int left, int top) {
    for (int y = 0; y < doubled.height(); ++y) {
      const auto* want = reinterpret_cast<const QRgb*>(doubled.constScanLine(y));
      const auto* have = reinterpret_cast<const QRgb*>(shot.constScanLine(top + y)) + left;
      for (int x = 0; x < doubled.width(); ++x)
        if (qAlpha(want[x]) == 255 && (want[x] & 0xffffff) != (have[x] & 0xffffff)) return false;
    }
    return true;
  };
  for (int top = 0; top + doubled.height() <= shot.height(); ++top)
    for (int left = 0; left + doubled.width() <= shot.width(); ++left)
      if (matchesAt(left, top)) return true;
  return false;
}

void Press(QWidget& window, QPointF at, QEvent::Type type) {
  const QPointF global = window.mapToGlobal(at);
  QMouseEvent event(type, at, at, global, Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(window.windowHandle(), &event);
}

}  // namespace

class ScalingTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QApplication::setStyle(new TPixelTextStyle);
  }

  void boardPixelsBecomeSharpBlocks() {
    TSurface surface(50, 30);
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 50; ++x) surface.Image().setPixel(x, y, qRgb(x * 5, y * 8, (x ^ y) * 4));
    }
    TPaintBox box(surface, nullptr);
    box.resize(50, 30);
    QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, Doubled(surface.Image()).convertToFormat(QImage::Format_RGB32));
  }

  void toolbarGlyphsBecomeSharpBlocks() {
    QWidget bar;
    bar.resize(60, 40);
    TGlyphButton button(&bar, QRect(4, 4, 24, 25), QStringLiteral("glyph_oops"), 1);
    TGlyphButton disabled(&bar, QRect(28, 4, 24, 25), QStringLiteral("glyph_mix"), 2);
    disabled.setEnabled(false);
    const QImage drawn = Rendered(bar, 2);
    QVERIFY(Blocky(drawn));
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) colours.insert(drawn.pixel(x, y));
    }
    QVERIFY2(colours.size() > 8, "the glyphs were drawn at all");
  }

  // A bitmap face has no strike at twice the size, and doubling its pixels
  // would leave it coarse beside the scalable text; both take the finer pixels.
  void textOfEveryFaceUsesTheFinerPixels_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("bitmap") << QStringLiteral("MS Sans Serif");
    QTest::newRow("scalable") << QStringLiteral("Arial");
  }

  // A label sized to its text at 1x must not lose the end of it at 2x.
  void textOfEveryFaceUsesTheFinerPixels() {
    QFETCH(QString, family);
    QLabel label(QStringLiteral("remove all entries"));
    label.setFont(UiFont(family, 11));
    label.adjustSize();
    const QImage fine = Rendered(label, 2);
    QVERIFY(fine != Doubled(Rendered(label, 1)));
    QVERIFY(!Blocky(fine));
    const int inkRight = InkRight(fine);
    QVERIFY2(inkRight >= InkRight(Doubled(Rendered(label, 1))) - 4 && inkRight < fine.width() - 1,
             qPrintable(QStringLiteral("ink ends at %1 of %2").arg(inkRight).arg(fine.width())));
  }

  // Every window of the game as the player sees it at 2x: what is drawn in
  // window pixels (art, frames, bevels, buttons) fills whole blocks, and every
  // caption and message is drawn at the screen's resolution.
  void everyWindowIsSharpOutsideItsText_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 1;
  }

  void everyWindowIsSharpOutsideItsText() {
    QFETCH(int, language);
    QTemporaryDir dir;
    TSettingsStore store(dir.filePath(QStringLiteral("store.ini")));
    store.WriteString(QStringLiteral("common"), QStringLiteral("tongue"),
                      QString::number(language));
    TSystemTickClock clock;
    TMainForm form(QStringLiteral(QDRO_PROGRAM_DIR "/"), store, clock);
    QVERIFY(!form.StartFailed());
    // The first activation shows the splash and then sets the texts.
    TModalAnswer splash([](QDialog& d) { d.accept(); }, "qdro::TSplash");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(splash.Opened);
    // Every window is looked at, so that one run gives the figures of all.
    QStringList faults{Unsharp(QStringLiteral("main window"), form, Take(form))};

    const QImage background = MediaImage(QStringLiteral("dialog.png"));
    for (const TMsgKind kind :
         {TMsgKind::Done, TMsgKind::NoMove, TMsgKind::NewGame, TMsgKind::EndGame}) {
      TMsgDlg dialog(&form, form.Language, background, kind);
      const TShots shots = ShotsOfModal(dialog, [&] { dialog.exec(); });
      faults.append(Unsharp(QStringLiteral("message %1").arg(int(kind)), dialog, shots));
    }

    const TChiffre chiffre(QString(), 0);
    const QString table = QStringLiteral("test");
    THighscoreDlg scores(&form, form.Language, background, store, chiffre, table);
    // Shown, then with a new result whose name is being typed.
    for (const int32_t value : {0, -1234}) {
      const TShots shots = ShotsOfModal(scores, [&] { scores.ShowModal(value); });
      faults.append(Unsharp(QStringLiteral("high scores %1").arg(value), scores, shots));
    }

    TInfoDialog about(
        &form, form.Language, form.windowIcon(), [] {}, [] {});
    faults.append(
        Unsharp(QStringLiteral("about box"), about, ShotsOfModal(about, [&] { about.exec(); })));

    TTongueDlg tongue(&form, form.Language, form.windowIcon());
    faults.append(Unsharp(QStringLiteral("language dialog"), tongue,
                          ShotsOfModal(tongue, [&] { tongue.exec(); })));
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The help's pictures are pixel art like the board.
  void helpPicturesBecomeSharpBlocks() {
    auto* window = qobject_cast<THelpWindow*>(HtmlHelpDisplayContext(QDRO_HELP_FILE, 2));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser& browser = *window->Browser();
    const QImage shot = browser.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto file = TChmFile::Open(QDRO_HELP_FILE);
    QStringList pictures;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
          pictures.append(it.fragment().charFormat().toImageFormat().name());
    QVERIFY(!pictures.isEmpty());
    for (const QString& name : pictures) {
      const QString object = browser.source().resolved(QUrl(name)).path();
      const QImage picture = QImage::fromData(file->Retrieve(object));
      QVERIFY2(!picture.isNull(), qPrintable(object));
      QVERIFY2(ShowsDoubled(shot, picture), qPrintable(object));
    }
    HtmlHelpCloseAll();
  }

  // Half a pixel left of the well is outside it; rounding would put it into the
  // first column and start the game.
  void pressesAreFlooredToBoardPixels() {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("prog/"));
    QVERIFY(QDir().mkpath(program));
    for (int m = 1; m <= 4; ++m) {
      QImage sheet(1014, 440, QImage::Format_RGB32);
      sheet.fill(QColor::fromHsv(60 * m, 200, 200));
      QVERIFY(sheet.save(program + QStringLiteral("b%1.bmp").arg(m), "BMP"));
    }
    TSettingsStore store(dir.filePath(QStringLiteral("store.ini")));
    store.WriteString(QStringLiteral("common"), QStringLiteral("tongue"), QStringLiteral("0"));
    store.WriteString(QStringLiteral("common"), QStringLiteral("mode"), QStringLiteral("1"));
    TSystemTickClock clock;
    TMainForm form(program, store, clock);
    QVERIFY(!form.StartFailed());
    form.CreateDialogs();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TFrame& frame = form.Frame();
    auto* zeru = dynamic_cast<Rizaz*>(frame.Games[gmZeru]);
    QCOMPARE(zeru->Columns(), 8);
    // The bottom-left brick stands alone, and a pair elsewhere keeps the board
    // from ending, so a press on it changes only the state.
    zeru->SetCell(1, 9, 1);
    zeru->SetCell(1, 8, 2);
    zeru->SetCell(2, 9, 2);
    zeru->SetCell(5, 9, 3);
    zeru->SetCell(6, 9, 3);
    const QPoint wellCorner = form.box->mapTo(&form, QPoint(90, 23 + 8 * 32));
    const QPointF outside = QPointF(wellCorner) + QPointF(-0.5, 10);
    Press(form, outside, QEvent::MouseButtonPress);
    Press(form, outside, QEvent::MouseButtonRelease);
    QCOMPARE(frame.ModeState[gmZeru], uint8_t{msFresh});
    const QPointF inside = QPointF(wellCorner) + QPointF(0.5, 10);
    Press(form, inside, QEvent::MouseButtonPress);
    Press(form, inside, QEvent::MouseButtonRelease);
    QCOMPARE(frame.ModeState[gmZeru], uint8_t{msPlaying});
  }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
