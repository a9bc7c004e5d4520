#include "shell/mainform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <functional>
#include <future>
#include <optional>

#include "dialogs/gamepalette.h"
#include "help/hh.h"
#include "platform/browser.h"
#include "platform/fonts.h"
#include "platform/media.h"
#include "shell/dialogset.h"
#include "shell/gametable.h"
#include "shell/keymap.h"
#include "shell/texts.h"

namespace qdro {

namespace {

// The tile sheet of a game, or nothing when its file is missing, cut short or
// too small: a smaller sheet would leave parts of the board blank.
std::optional<TSurface> ReadSheet(const QString& programDir, int mode) {
  const QString path = programDir + QLatin1String(GameRow(mode).Sheet);
  const QSize least = GameRow(mode).SheetSize;
  TSurface sheet;
  if (!sheet.LoadFromFile(path)) return std::nullopt;
  if (sheet.Width() < least.width() || sheet.Height() < least.height()) return std::nullopt;
  return sheet;
}

// Ctrl combinations and F1 are the desktop's commands, never moves. The Ctrl
// press that starts one must not put a fresh board in play either, or the
// new-board shortcut would ask before dropping a board nobody has touched.
bool IsCommandKey(const QKeyEvent& key) {
  return key.modifiers().testFlag(Qt::ControlModifier) || key.key() == Qt::Key_Control ||
         key.key() == Qt::Key_F1;
}

// The size setting's place in its range, counted from 1, and the range's
// length: the same words for every game, whatever its sizes stand for.
QString SizeName(const TSettingRow& size, int value, int language) {
  return AccessibleName(TName::BoardSize, language)
      .arg(value - size.Min + 1)
      .arg(size.Max - size.Min + 1);
}

constexpr int kToolbarHeight = 33;
const QString kMakerAddress = QStringLiteral("https://www.wobblixgames.example/");

}  // namespace

TMainForm::TMainForm(const QString& programDir, TSettingsStore& store, TTickClock& clock)
    : Timer(clock, {[this] { TimerTimer(); }, [this] { return frame_.TimerNeeded(); },
                    [this](uint32_t n) { frame_.SkipTimerEvents(n); }}),
      store_(store),
      clock_(clock),
      frame_(*this),
      saveWarning_(this, Language) {
  frame_.ProgramDir = programDir;
  for (int m = 0; m < kModeCount; ++m) {
    games_[m] = GameRow(m).Make(frame_);
    frame_.Games[m] = games_[m].get();
  }
  store_.SetFailureHandler([this](const TStoreFailure& f) { saveWarning_.Failed(f); });
  FormCreate();
}

TMainForm::~TMainForm() { store_.SetFailureHandler({}); }

void TMainForm::FormCreate() {
  HelpHook = std::make_unique<THookHelpSystem>(frame_.ProgramDir + QStringLiteral("qdro.chm"),
                                               QString(), 0);
  const TShellSettings s = ReadSettings(store_);
  // The sheet is read on another core while the window is put together.
  std::future<std::optional<TSurface>> sheet =
      std::async(std::launch::async, ReadSheet, frame_.ProgramDir, s.Mode);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kBoardWidth, kToolbarHeight + kBoardHeight);
  setFont(UiFont(QStringLiteral("System"), 13));
  setWindowIcon(QIcon(MediaPixmap(QStringLiteral("icon32.png"))));
  setAutoFillBackground(true);
  setPalette(GamePalette());
  setFocusPolicy(Qt::StrongFocus);
  // The window previews every key, whichever of its controls has the focus.
  qApp->installEventFilter(this);
  Language = s.Language;
  frame_.CurrentMode = static_cast<uint8_t>(s.Mode);
  frame_.Settings = s.Games;
  CreateToolbar();
  CreateBoardArea();
  soundbtn->setChecked(s.Sound);
  MidiBtn->setChecked(s.Music);
  if (!UseSheet(sheet.get())) {
    startFailed_ = true;
    QMessageBox::critical(nullptr, QString(),
                          Language == 1 ? QStringLiteral("Zuwenig Speicher! Programm wird beendet.")
                                        : QStringLiteral("Not enough memory! Programm aborted."));
    return;
  }
  ModeBtn[frame_.CurrentMode]->setChecked(true);
  frame_.ModeState.fill(msNotDealt);
  frame_.ModeScore.fill(0);
  frame_.RandomState = static_cast<uint32_t>(PerformanceCounter());
  frame_.Current()->Reinit();
  waveOut_.Load(LoadWaveList());
  MidiBtn->setEnabled(music_.Start(frame_.ProgramDir));
  PlaceOverlays();
  frame_.State() = msFresh;
  ConnectHandlers();
  Timer.start();
  firstActivation_ = true;
}

bool TMainForm::UseSheet(std::optional<TSurface> sheet) {
  if (!sheet) return false;
  frame_.BoardSheet = std::move(*sheet);
  return true;
}

void TMainForm::PlaceOverlays() {
  const TGameRow& row = GameRow(frame_.CurrentMode);
  RulesShape->setGeometry(row.RulesArea);
  // The colour indicator's hint belongs to the game with a colour count.
  glikshape->setToolTip(row.Colours ? Text(TText::ColoursHint, Language) : QString());
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  boxPaint();
  if (!firstActivation_) return;
  // The first showing is the first activation: with or without a window
  // manager to activate the window, the splash and the language choice follow
  // once the window is on screen.
  firstActivation_ = false;
  RestorePosition();
  activationDue_ = true;
}

void TMainForm::RestorePosition() {
  move(ReadWindowPosition(store_).value_or(QPoint(307, 271)));
  KeepFrameOnDesktop();
}

void TMainForm::KeepFrameOnDesktop() {
  if (!screen()) return;
  // The whole window, frame and caption included: those are known only once
  // the window is on screen, so this runs again then.
  const QRect outer = frameGeometry();
  const QRect kept = KeepOnDesktop(outer, screen()->virtualGeometry());
  if (kept != outer) move(kept.topLeft());
}

void TMainForm::FormActivate() {
  KeepFrameOnDesktop();
  CreateDialogs();
  Dialogs().ShowSplash();
  if (Language == -1) Dialogs().ChooseLanguage();
  ChangeMessages();
}

void TMainForm::SwitchMode(int mode) {
  if (mode == frame_.CurrentMode) return;
  frame_.CurrentMode = static_cast<uint8_t>(mode);
  PlaceOverlays();
  const bool sheetRead = UseSheet(ReadSheet(frame_.ProgramDir, mode));
  if (!sheetRead) frame_.BoardSheet = TSurface(kBoardWidth, kBoardHeight);
  frame_.DealIfNotDealt();
  if (!sheetRead) WarnUnreadableSheet(mode);
  ChangeMessages();
  boxPaint();
  RefreshBoxes();
}

void TMainForm::WarnUnreadableSheet(int mode) {
  // Play waits while the warning is up, as behind every other message that
  // is not a question.
  SetTimerEnabled(false);
  QMessageBox::warning(this, windowTitle(),
                       QLatin1String(GameRow(mode).Sheet) + QStringLiteral(": ") +
                           (Language == 1 ? QStringLiteral("Datei fehlt oder ist unlesbar.")
                                          : QStringLiteral("file missing or unreadable.")));
  SetTimerEnabled(true);
}

bool TMainForm::MayDropBoard() {
  return frame_.State() != msPlaying || Dialogs().AskNewGame() != 2;
}

void TMainForm::MixBtnMouseDown(int button) {
  if (!MayDropBoard()) return;
  frame_.NewBoardPressed(button);
  RefreshBoxes();
}

void TMainForm::SizeBtnMouseDown(int button) {
  if (!MayDropBoard()) return;
  frame_.SizePressed(button);
  RefreshBoxes();
  NameSettingControls();
}

void TMainForm::glikshapeMouseDown(int button) {
  if (!GameRow(frame_.CurrentMode).Colours || !MayDropBoard()) return;
  frame_.ColoursPressed(button);
  RefreshBoxes();
  NameSettingControls();
}

void TMainForm::OopsBtnClick() {
  frame_.UndoPressed();
  RefreshBoxes();
}

void TMainForm::HighScoreBtnClick() {
  SetTimerEnabled(false);
  ShowHighscore(0);
  SetTimerEnabled(true);
}

void TMainForm::TongueBtnClick() {
  Dialogs().ChooseLanguage();
  ChangeMessages();
}

void TMainForm::HelpBtnClick() {
  SetTimerEnabled(false);
  Dialogs().ShowHelp(Language == 1 ? 1 : 2);
  SetTimerEnabled(true);
}

void TMainForm::InfoBtnClick() {
  SetTimerEnabled(false);
  Dialogs().ShowAbout();
  SetTimerEnabled(true);
}

void TMainForm::MidiBtnClick() {
  if (MidiBtn->isEnabled()) music_.Toggled(MidiBtn->isChecked());
  ChangeMessages();
  Timer.Wake();
}

void TMainForm::WobblixBtnClick() { OpenWebAddress(kMakerAddress); }

void TMainForm::ExitBtnClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  if (Dialogs().AskEndGame() != 1) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TMainForm::FormClose() {
  Timer.stop();
  HelpHook.reset();
  Dialogs().CloseHelp();
  // One save of the whole set, the window's place included: a close that is
  // cut short leaves the old set or the new one, never a mixture.
  TStoreBatch batch;
  WriteSettings(batch, CurrentSettings());
  WriteWindowPosition(batch, frameGeometry(), isMinimized());
  store_.Write(batch);
}

TShellSettings TMainForm::CurrentSettings() const {
  TShellSettings s;
  s.Language = Language;
  s.Mode = frame_.CurrentMode;
  s.Games = frame_.Settings;
  s.Sound = soundbtn->isChecked();
  s.Music = MidiBtn->isChecked();
  return s;
}

// A game played with keys gets every key pressed in this window, and no control
// acts on it: a focused button must not take the arrows for moving the focus.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
    HoldTimerForInput();
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this || !GameRow(frame_.CurrentMode).TakesKeys ||
      IsCommandKey(*static_cast<QKeyEvent*>(event))) {
    return QWidget::eventFilter(watched, event);
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  frame_.KeyPressed(VirtualKey(key->key(), key->modifiers()));
  RefreshBoxes();
  return true;
}

void TMainForm::boxMouseDown(int x, int y) {
  frame_.BoardPressed(x, y);
  RefreshBoxes();
}

void TMainForm::boxPaint() {
  frame_.Current()->Paint();
  frame_.scoreboxPaint();
}

void TMainForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The first activation waits for the first paint, so that making the
  // dialogs does not hold up the board's first appearance.
  if (activationDue_) {
    activationDue_ = false;
    QTimer::singleShot(0, this, &TMainForm::FormActivate);
    // The first sound then finds the output open, and opening it cost the
    // window nothing.
    if (soundbtn->isChecked()) audio_.Request();
  }
  // The score area: a black field in a lowered bevel.
  QPainter p(this);
  p.fillRect(276, 5, 117, 24, Qt::black);
  DrawEdge(p, QRect(275, 4, 120, 26), palette().color(QPalette::Dark),
           palette().color(QPalette::Light));
}

void TMainForm::TimerTimer() {
  frame_.TimerTimer();
  RefreshBoxes();
}

void TMainForm::RefreshBoxes() {
  box->Refresh();
  timbox->Refresh();
  TimBarBox->Refresh();
  AnnounceScore();
  // Every action ends here: whatever it set going may need the timer again.
  Timer.Wake();
}

// A quiet timer catches up before the input counts, as a running one would
// have; whatever the input sets going wakes it once the input is handled.
void TMainForm::HoldTimerForInput() {
  Timer.Hold();
  QTimer::singleShot(0, &Timer, &TGameTimer::Wake);
}

void TMainForm::AnnounceScore() { timbox->SetAccessibleValue(frame_.Score()); }

bool TMainForm::SoundOn() const { return soundbtn->isChecked(); }

void TMainForm::PlaySample(TSound sound) { waveOut_.Play(static_cast<std::size_t>(sound) - 1); }

void TMainForm::Wait(uint32_t ms) {
  box->repaint();
  timbox->repaint();
  TimBarBox->repaint();
  AnnounceScore();
  WaitTicks(clock_, ms);
}

void TMainForm::SetTimerEnabled(bool on) {
  if (on) {
    Timer.start();
  } else {
    Timer.stop();
  }
}

void TMainForm::ShowDoneDialog() {
  RefreshBoxes();
  Dialogs().ShowDone();
}

void TMainForm::ShowNoMoveDialog() {
  RefreshBoxes();
  Dialogs().ShowNoMove();
}

void TMainForm::ShowHighscore(int32_t value) {
  Dialogs().ShowHighscore(frame_.CurrentMode, frame_.Settings, value);
}

void TMainForm::MusicKeepAlive() { music_.KeepAlive(MidiBtn->isEnabled() && MidiBtn->isChecked()); }

bool TMainForm::MusicWaiting() const {
  return music_.Waiting(MidiBtn->isEnabled() && MidiBtn->isChecked());
}

void TMainForm::CreateDialogs() {
  if (dialogs_) return;
  dialogs_ = std::make_unique<TDialogSet>(this, Language, store_, [this] { ChangeMessages(); });
}

void TMainForm::CreateToolbar() {
  struct TButtonLayout {
    TGlyphButton** Button;
    int Left;
    const char* Glyph;
    int Glyphs;
    int Width = 25;
  };
  const std::array<TButtonLayout, 11> layouts{{
      {&MixBtn, 4, "glyph_mix", 2},
      {&OopsBtn, 28, "glyph_oops", 1},
      {&SizeBtn, 52, "glyph_size", 2},
      {&soundbtn, 76, "glyph_sound", 2},
      {&MidiBtn, 100, "glyph_midi", 2},
      {&HighScoreBtn, 124, "glyph_highscore", 1},
      {&ExitBtn, 148, "glyph_exit", 1},
      {&TongueBtn, 394, "glyph_tongue", 1},
      {&HelpBtn, 418, "glyph_help", 1},
      {&InfoBtn, 442, "glyph_info", 1},
      {&WobblixBtn, 466, "glyph_wobblix", 1, 29},
  }};
  for (const TButtonLayout& s : layouts) {
    *s.Button = new TGlyphButton(this, QRect(s.Left, 4, s.Width, 25), QString::fromLatin1(s.Glyph),
                                 s.Glyphs);
  }
  for (int m = 0; m < kModeCount; ++m) {
    ModeBtn[m] = new TGlyphButton(this, QRect(176 + 24 * m, 4, 25, 25),
                                  QString::fromLatin1(GameRow(m).Glyph), 1);
  }
  soundbtn->setCheckable(true);
  MidiBtn->setCheckable(true);
  auto* modes = new QButtonGroup(this);
  modes->setExclusive(true);
  for (TGlyphButton* b : ModeBtn) {
    b->setCheckable(true);
    modes->addButton(b);
  }
  TimeLabel = new QLabel(this);
  TimeLabel->setGeometry(277, 14, 37, 16);
  TimeLabel->setFont(UiFont(QStringLiteral("MS Sans Serif"), 12));
  QPalette green = TimeLabel->palette();
  green.setColor(QPalette::WindowText, QColor(0x00, 0xff, 0x00));
  TimeLabel->setPalette(green);
  TimBarBox = new TPaintBox(frame_.TimeBar, this);
  TimBarBox->setGeometry(280, 8, 100, 2);
  timbox = new TPaintBox(frame_.ScoreBox, this);
  timbox->setGeometry(315, 7, 77, 20);
}

void TMainForm::CreateBoardArea() {
  box = new TPaintBox(frame_.Canvas, this);
  box->setGeometry(0, kToolbarHeight, kBoardWidth, kBoardHeight);
  glikshape = new TShape(this);
  glikshape->setGeometry(455, 49, 32, 32);
  RulesShape = new TShape(this);
  // The board's shapes lie over the board and under the toolbar: DEVAZO's
  // rules area reaches up into the buttons' last row.
  box->lower();
  RulesShape->stackUnder(MixBtn);
  glikshape->stackUnder(MixBtn);
}

void TMainForm::ConnectHandlers() {
  connect(MixBtn, &TGlyphButton::PressedWith, this, &TMainForm::MixBtnMouseDown);
  connect(SizeBtn, &TGlyphButton::PressedWith, this, &TMainForm::SizeBtnMouseDown);
  connect(glikshape, &TShape::PressedWith, this, &TMainForm::glikshapeMouseDown);
  connect(OopsBtn, &QToolButton::clicked, this, &TMainForm::OopsBtnClick);
  connect(MidiBtn, &QToolButton::clicked, this, &TMainForm::MidiBtnClick);
  connect(HighScoreBtn, &QToolButton::clicked, this, &TMainForm::HighScoreBtnClick);
  connect(ExitBtn, &QToolButton::clicked, this, &TMainForm::ExitBtnClick);
  connect(TongueBtn, &QToolButton::clicked, this, &TMainForm::TongueBtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TMainForm::HelpBtnClick);
  connect(InfoBtn, &QToolButton::clicked, this, &TMainForm::InfoBtnClick);
  connect(WobblixBtn, &QToolButton::clicked, this, &TMainForm::WobblixBtnClick);
  for (int m = 0; m < kModeCount; ++m) {
    connect(ModeBtn[m], &QToolButton::clicked, this, [this, m] { SwitchMode(m); });
  }
  connect(box, &TPaintBox::Pressed, this, [this](int, QPoint at) { boxMouseDown(at.x(), at.y()); });
  connect(soundbtn, &QToolButton::toggled, this, [this](bool on) {
    if (on) audio_.Request();
  });
  // The mixer tells of a tune's end on its own thread; the keep-alive that
  // starts the next one runs on the timer.
  audio_.SetMusicFinished([this] {
    QMetaObject::invokeMethod(
        this, [this] { Timer.Wake(); }, Qt::QueuedConnection);
  });
  CreateShortcuts();
}

// A shortcut's key never reaches the event filter, so its command holds the
// timer itself, as any other input does.
void TMainForm::CreateShortcuts() {
  const std::array<std::pair<QKeyCombination, std::function<void()>>, 4> shortcuts{{
      {QKeyCombination(Qt::Key_F1), [this] { HelpBtnClick(); }},
      {Qt::CTRL | Qt::Key_N, [this] { MixBtnMouseDown(0); }},
      {Qt::CTRL | Qt::Key_Z, [this] { OopsBtnClick(); }},
      {Qt::CTRL | Qt::Key_Q, [this] { ExitBtnClick(); }},
  }};
  for (const auto& [keys, run] : shortcuts) {
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, command = run] {
      HoldTimerForInput();
      command();
    });
    addAction(action);
  }
}

void TMainForm::ChangeMessages() {
  const int l = Language;
  MixBtn->setToolTip(Text(TText::MixHint, l));
  SizeBtn->setToolTip(Text(TText::SizeHint, l));
  OopsBtn->setToolTip(Text(TText::OopsHint, l));
  soundbtn->setToolTip(Text(soundbtn->isChecked() ? TText::SoundOnHint : TText::SoundOffHint, l));
  MidiBtn->setToolTip(Text(MidiBtn->isChecked() ? TText::MusicOnHint : TText::MusicOffHint, l));
  HighScoreBtn->setToolTip(Text(TText::HighScoreHint, l));
  ExitBtn->setToolTip(Text(TText::ExitHint, l));
  for (int m = 0; m < kModeCount; ++m) ModeBtn[m]->setToolTip(Text(GameRow(m).Hint, l));
  TimeLabel->setText(Text(TText::ScoreCaption, l));
  TongueBtn->setToolTip(Text(TText::TongueHint, l));
  HelpBtn->setToolTip(Text(TText::HelpHint, l));
  InfoBtn->setToolTip(Text(TText::InfoHint, l));
  WobblixBtn->setToolTip(Text(TText::WobblixHint, l));
  setWindowTitle(Text(TText::Caption, l));
  RulesShape->setToolTip(RulesText(frame_.CurrentMode, l));
  PlaceOverlays();
  NameControls();
}

void TMainForm::NameControls() {
  const std::array<std::pair<QWidget*, TName>, 14> named{{
      {MixBtn, TName::NewBoard},
      {OopsBtn, TName::Undo},
      {soundbtn, TName::Sound},
      {MidiBtn, TName::Music},
      {HighScoreBtn, TName::HighScores},
      {ExitBtn, TName::Exit},
      {TongueBtn, TName::Language},
      {HelpBtn, TName::Help},
      {InfoBtn, TName::About},
      {WobblixBtn, TName::WebPage},
      {timbox, TName::Score},
      {TimBarBox, TName::TimeBonus},
      {box, TName::Board},
      {RulesShape, TName::Rules},
  }};
  for (const auto& [control, name] : named)
    control->setAccessibleName(AccessibleName(name, Language));
  // The games are called by their names in every language.
  for (int m = 0; m < kModeCount; ++m)
    ModeBtn[m]->setAccessibleName(QString::fromLatin1(GameRow(m).Name).toUpper());
  NameSettingControls();
  AnnounceScore();
}

void TMainForm::NameSettingControls() {
  const TGameRow& row = GameRow(frame_.CurrentMode);
  SizeBtn->setAccessibleName(SizeName(row.Size, frame_.Settings.*row.Size.Value, Language));
  // The colour area does nothing in a game without colours, so it says nothing.
  glikshape->setAccessibleName(
      row.Colours ? AccessibleName(TName::Colours, Language).arg(frame_.Settings.*row.Colours.Value)
                  : QString());
}

TDialogSet& TMainForm::Dialogs() {
  CreateDialogs();
  return *dialogs_;
}

}  // namespace qdro
