/*
 * Provides the shared modal-dialog base and helpers that show pictures pixel for pixel: glyph
 * strips are split into icons with spare caption space, and icons and labels are rendered at pixel
 * ratio 1. TGameDlg fixes the palette, font and size and reduces modal results to 1 or 2. On
 * showing and on activation it places itself over the main window, then calls the virtual
 * SetTexts, where subclasses fill in their texts.
 */
#include "dialogs/gamedlg.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "dialogs/gamepalette.h"
#include "platform/fonts.h"
#include "platform/media.h"
#include "shell/controls.h"

namespace qdro {

namespace {

// The gap a picture button keeps between its picture and its caption.
constexpr int kGlyphSpacing = 4;

QPixmap Glyph(const QPixmap& strip, int index, int width) {
  // The glyph is wider than its source by kGlyphSpacing transparent columns.
  QPixmap glyph(width + kGlyphSpacing, strip.height());
  glyph.fill(Qt::transparent);
  QPainter(&glyph).drawPixmap(0, 0, strip, index * width, 0, width, strip.height());
  return glyph;
}

}  // namespace

QIcon MediaGlyphs(const QString& file, int glyphs) {
  const QPixmap picture = MediaPixmap(file);
  if (picture.isNull()) return QIcon();
  // Integer division: a 40-px strip with 2 glyphs gives 20-px glyphs.
  const int width = picture.width() / glyphs;
  QIcon icon;
  AddSharpPixmaps(icon, Glyph(picture, 0, width));
  if (glyphs > 1) AddSharpPixmaps(icon, Glyph(picture, 1, width), QIcon::Disabled);
  return icon;
}

QIcon SharpIcon(const QIcon& icon, QSize size) {
  QIcon sharp;
  // Rendered at device pixel ratio 1.0, so the pixels map one to one.
  AddSharpPixmaps(sharp, icon.pixmap(size, 1.0));
  return sharp;
}

QLabel* PictureLabel(QWidget* parent, const QString& name, const QRect& box,
                     const QPixmap& picture) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setPixmap(SharpPixmap(picture, label->devicePixelRatio()));
  return label;
}

TGameDlg::TGameDlg(QWidget* mainWindow, const int& language, QSize clientSize,
                   Qt::WindowFlags flags, TCentring centring, const TWindowGeometry& geometry)
    : QDialog(mainWindow, Qt::Dialog | flags),
      mainWindow_(mainWindow),
      language_(language),
      centring_(centring),
      geometry_(geometry) {
  setPalette(GamePalette());
  setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  setFixedSize(clientSize);
}

// Any result other than 1, including 0, becomes 2.
int TGameDlg::exec() { return QDialog::exec() == 1 ? 1 : 2; }

// Esc and the close box end with 2 rather than QDialog's 0.
void TGameDlg::reject() { done(2); }

QPushButton* TGameDlg::AddButton(const QString& name, const QRect& box, const QIcon& picture) {
  auto* button = new QPushButton(this);
  button->setObjectName(name);
  button->setGeometry(box);
  button->setFont(UiFont(QStringLiteral("MS Sans Serif"), 11));
  button->setIcon(picture);
  const QList<QSize> sizes = picture.availableSizes();
  // The first available size becomes the icon size, so the picture is not resized.
  if (!sizes.isEmpty()) button->setIconSize(sizes.first());
  return button;
}

void TGameDlg::showEvent(QShowEvent* event) {
  // Placed before it first appears, so it never flashes at an old position.
  PlaceAndSetTexts();
  QDialog::showEvent(event);
}

void TGameDlg::changeEvent(QEvent* event) {
  // By now the window manager has told the dialog's own frame.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) PlaceAndSetTexts();
  QDialog::changeEvent(event);
}

void TGameDlg::PlaceAndSetTexts() {
  // With no main window the dialog centres on its own screen.
  if (mainWindow_ == nullptr) {
    MoveOuterTo(*this, CentreOnOuter(screen()->geometry(), OuterRect(*this, geometry_).size()),
                geometry_);
  } else {
    const QRect mainOuter = OuterRect(*mainWindow_, geometry_);
    const QSize ownOuter = OuterRect(*this, geometry_, mainWindow_).size();
    // OnOuter centres the client size; OnClient uses its outer size and the main window's client
    // geometry.
    const QPoint at = centring_ == TCentring::OnOuter
                          ? CentreOnOuter(mainOuter, size())
                          : CentreOnClient(mainOuter, mainWindow_->geometry(), ownOuter);
    MoveOuterTo(*this, at, geometry_, mainWindow_);
  }
  SetTexts();
}

}  // namespace qdro
