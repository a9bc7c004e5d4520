#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "platform/audio.h"
#include "platform/midiplayer.h"
#include "platform/settingsstore.h"
#include "platform/tickclock.h"
#include "platform/waveout.h"
#include "shell/controls.h"
#include "shell/frame.h"
#include "shell/gametimer.h"
#include "shell/music.h"
#include "shell/savewarning.h"
#include "shell/settings.h"
#include "shell/wavelist.h"

namespace qdro {

class TDialogSet;
class THookHelpSystem;

// The game window: a toolbar over the board area. It owns the shared frame and
// the four games, turns every press, key and repaint into a call to the current
// game, and answers the frame's requests for sound, waits and dialogs.
class TMainForm : public QWidget, public TFrameHost {
  Q_OBJECT
public:
  TMainForm(const QString& programDir, TSettingsStore& store, TTickClock& clock);
  ~TMainForm() override;

  // Whether start-up failed (the message has been shown; the program ends).
  bool StartFailed() const { return startFailed_; }
  // The message dialogs, the high-score table and the small windows, made
  // once after the window, in their fixed order: at the first activation, or
  // by the first action that needs one before it.
  void CreateDialogs();

  TFrame& Frame() { return frame_; }
  int Language = -1;

  // Toolbar and board controls, named by role.
  TGlyphButton* MixBtn = nullptr;
  TGlyphButton* OopsBtn = nullptr;
  TGlyphButton* SizeBtn = nullptr;
  TGlyphButton* soundbtn = nullptr;
  TGlyphButton* MidiBtn = nullptr;
  TGlyphButton* HighScoreBtn = nullptr;
  TGlyphButton* ExitBtn = nullptr;
  std::array<TGlyphButton*, kModeCount> ModeBtn{};  // DevazoBtn, RizazBtn, RuvuvBtn, ZidavBtn
  TGlyphButton* TongueBtn = nullptr;
  TGlyphButton* HelpBtn = nullptr;
  TGlyphButton* InfoBtn = nullptr;
  TGlyphButton* WobblixBtn = nullptr;
  QLabel* TimeLabel = nullptr;
  TPaintBox* TimBarBox = nullptr;
  TPaintBox* timbox = nullptr;
  TPaintBox* box = nullptr;
  TShape* glikshape = nullptr;
  TShape* RulesShape = nullptr;
  TGameTimer Timer;

  // Handlers.
  void SwitchMode(int mode);
  void MixBtnMouseDown(int button);
  void SizeBtnMouseDown(int button);
  void glikshapeMouseDown(int button);
  void OopsBtnClick();
  void HighScoreBtnClick();
  void TongueBtnClick();
  void HelpBtnClick();
  void InfoBtnClick();
  void MidiBtnClick();
  void WobblixBtnClick();
  void ExitBtnClick();
  void boxMouseDown(int x, int y);
  void ChangeMessages() override;

  // The frame's host.
  bool SoundOn() const override;
  void PlaySample(TSound sound) override;
  void Wait(uint32_t ms) override;
  void SetTimerEnabled(bool on) override;
  void ShowDoneDialog() override;
  void ShowNoMoveDialog() override;
  void ShowHighscore(int32_t value) override;
  void MusicKeepAlive() override;
  bool MusicWaiting() const override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void FormCreate();
  void FormActivate();
  TDialogSet& Dialogs();
  void FormClose();
  void CreateToolbar();
  void CreateBoardArea();
  void ConnectHandlers();
  // F1 and the Ctrl combinations the desktop uses for the same commands.
  void CreateShortcuts();
  // Names for screen readers, in the current language.
  void NameControls();
  // The size and colour controls' names, which tell where they stand.
  void NameSettingControls();
  void AnnounceScore();
  void HoldTimerForInput();
  // Reads the mode's sheet when the file is whole and large enough for the game.
  // Makes sheet the current one; false when there is none.
  bool UseSheet(std::optional<TSurface> sheet);
  void WarnUnreadableSheet(int mode);
  void PlaceOverlays();
  // The confirmation that new board, size and colour changes ask while playing.
  bool MayDropBoard();
  void boxPaint();
  void TimerTimer();
  void RefreshBoxes();
  void RestorePosition();
  void KeepFrameOnDesktop();
  TShellSettings CurrentSettings() const;

  TSettingsStore& store_;
  TTickClock& clock_;
  TFrame frame_;
  std::array<std::unique_ptr<TGame>, kModeCount> games_;
  TAudio audio_;
  TWaveOut waveOut_{audio_};
  TMixerMidiPlayer midiPlayer_{audio_};
  TMusic music_{midiPlayer_};
  std::unique_ptr<TDialogSet> dialogs_;
  std::unique_ptr<THookHelpSystem> HelpHook;
  TSaveWarning saveWarning_;
  bool startFailed_ = false;
  bool firstActivation_ = false;
  bool activationDue_ = false;  // shown, but the first activation waits for its paint
};

}  // namespace qdro
