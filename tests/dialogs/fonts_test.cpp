/*
 * Asks UiFont for faces by family name and pixel size, then checks through QFontInfo and
 * QFontMetrics what the font system really matched: both dialog names resolve to the bitmap sans,
 * and Arial resolves to Liberation Sans in bold.
 */
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "platform/fonts.h"

namespace qdro {

class FontsTest : public QObject {
  Q_OBJECT

private slots:
  // The dialog face must really be the proportional bitmap sans, not a
  // stand-in that merely carries its name.
  void bitmapSans() {
    // The match depends on the host's installed fonts, so a missing file skips the test instead of
    // failing it.
    if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")))
      QSKIP("the bitmap sans font file is not installed");
    for (const char* family : {"MS Sans Serif", "System"}) {
      const QFont font = UiFont(QString::fromLatin1(family), 13);
      QVERIFY(QFontInfo(font).family().startsWith(QLatin1String("MS Sans Serif")));
      QCOMPARE(QFontInfo(font).pixelSize(), 13);
      const QFontMetrics m(font);
      // When four narrow letters advance less than four wide ones, the face is proportional rather
      // than fixed-width.
      QVERIFY(m.horizontalAdvance(QStringLiteral("iiii")) <
              m.horizontalAdvance(QStringLiteral("MMMM")));
    }
  }

  void arialIsItsMetricTwin() {
    const QFont font = UiFont(QStringLiteral("Arial"), 15, true);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(font).pixelSize(), 15);
    QVERIFY(QFontInfo(font).bold());
  }
};

}  // namespace qdro

QTEST_MAIN(qdro::FontsTest)
#include "fonts_test.moc"
