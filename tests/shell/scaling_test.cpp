// Runs on a screen scaled by 2, as a 200 % desktop gives: the art must stay
// pixel for pixel, bitmap-face text likewise, and presses must land on the board
// pixel under them.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "games/rizaz.h"
#include "platform/fonts.h"
#include "platform/tickclock.h"
#include "shell/controls.h"
#include "shell/mainform.h"

using namespace qdro;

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

// The widget as drawn at one scale, on a device of that pixel ratio.
QImage Rendered(QWidget& widget, int ratio) {
  QImage picture(widget.size() * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  widget.render(&picture);
  picture.setDevicePixelRatio(1);
  return picture;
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

  // A bitmap face is drawn from its own strike, doubled; a scalable one at twice
  // the size, with the detail of the larger size.
  void bitmapTextIsDoubledScalableTextIsNot() {
    QLabel bitmap(QStringLiteral("Punkte:"));
    bitmap.setFont(UiFont(QStringLiteral("MS Sans Serif"), 12));
    QLabel scalable(QStringLiteral("Punkte:"));
    scalable.setFont(UiFont(QStringLiteral("Arial"), 12));
    for (QLabel* label : {&bitmap, &scalable}) label->resize(40, 16);
    QCOMPARE(Rendered(bitmap, 2), Doubled(Rendered(bitmap, 1)));
    QVERIFY(Rendered(scalable, 2) != Doubled(Rendered(scalable, 1)));
    QVERIFY(!Blocky(Rendered(scalable, 2)));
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
