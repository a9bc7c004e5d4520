#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qdro {

struct TAudioLib;

// Something that keeps mixer objects, which live only while the output is
// open: it makes them when the output opens and frees them before it closes.
// Both run on the audio worker with the mixer lock held.
class TAudioUser {
public:
  virtual void Opened(const TAudioLib& lib) = 0;
  virtual void Closing(const TAudioLib& lib) = 0;

protected:
  ~TAudioUser() = default;
};

// The one sound output of the run: SDL's mixer, which plays on an audio thread
// of its own, so the blocking waits of the window thread never starve it.
//
// The window's thread never waits for it. Loading the libraries and opening
// the device happen on a worker thread of this class, when asked for; the
// device closes again after `idleClose` without a sample or music, since its
// thread wakes the process many times a second, and opens on the next request.
// A failure to open is final: the game then plays on in silence.
//
// Whatever keeps sound or music silent is told once per run on standard error
// by this class; the sound libraries' own messages are silenced. Only one
// instance may exist at a time.
class TAudio {
public:
  static constexpr std::chrono::milliseconds kIdleClose{5000};

  // `soundFonts`: the General MIDI soundfonts to try for the music, in order.
  explicit TAudio(const QStringList& soundFonts = GeneralMidiSoundFonts(),
                  std::chrono::milliseconds idleClose = kIdleClose);
  ~TAudio();
  TAudio(const TAudio&) = delete;
  TAudio& operator=(const TAudio&) = delete;

  // Debian's small General MIDI soundfont first, then whatever the system
  // names its default General MIDI soundfont.
  static QStringList GeneralMidiSoundFonts();

  // Asks the worker to open the output; returns at once.
  void Request();
  // Whether the output is open now.
  bool Ready() const { return state_ == TState::Open; }
  // Whether the output has failed to open, for good.
  bool Failed() const { return state_ == TState::Failed; }
  // Runs `use` with the libraries if the output is open and the worker is
  // not busy with the mixer's objects this moment, and counts it as activity
  // that keeps the output open; false, without running it, otherwise.
  template <typename F>
  bool Use(F&& use) {
    if (!Peek(std::forward<F>(use))) return false;
    Touch();
    return true;
  }
  // Use without counting as activity: for looking at the mixer's state.
  template <typename F>
  bool Peek(F&& look) {
    std::unique_lock lock(mixer_, std::try_to_lock);
    if (!lock || state_ != TState::Open) return false;
    look(*lib_);
    return true;
  }
  // The libraries, once the output has opened.
  const TAudioLib& Lib() const { return *lib_; }
  // Runs `job` on the worker with the output open, opening it first; a job
  // is dropped when the output cannot open. The job takes the mixer lock for
  // whatever it shares with the window's thread.
  void Post(std::function<void(const TAudioLib&)> job);
  // Users are told of every opening and closing from now on.
  void Attach(TAudioUser* user);
  void Detach(TAudioUser* user);
  // The lock that Use, the users' hooks and the jobs share.
  std::mutex& MixerLock() { return mixer_; }
  // Called on an audio thread whenever a tune ends or is halted. Set it
  // before the output first opens.
  void SetMusicFinished(std::function<void()> finished) { musicFinished_ = std::move(finished); }

  // The soundfont the music plays with; empty when none is installed.
  const QString& SoundFont() const { return soundFont_; }
  // Writes the problem on standard error if nothing has been told yet.
  void Report(const QString& problem);

private:
  enum class TState { Closed, Open, Failed };
  using TClock = std::chrono::steady_clock;

  void Work();
  bool OpenOutput();
  bool Opened(const TAudioLib& sdl);
  // Closes the output when nothing has used it for idleClose_ and nothing sounds.
  void CloseIfIdle();
  // With the mixer lock held: the users free their objects.
  void StopUsers();
  void CloseDevice();
  bool Sounding() const;
  void Touch() { lastUse_ = TClock::now().time_since_epoch().count(); }
  TClock::time_point IdleUntil() const;
  static void MusicFinished();

  QString soundFont_;
  const std::chrono::milliseconds idleClose_;
  const TAudioLib* lib_ = nullptr;
  bool sdlStarted_ = false;
  std::atomic<TState> state_{TState::Closed};
  std::atomic<bool> reported_{false};
  std::atomic<TClock::rep> lastUse_{0};
  std::function<void()> musicFinished_;

  std::mutex mixer_;  // the mixer's objects and the users' share of them
  std::vector<TAudioUser*> users_;

  std::mutex queue_;  // what the worker is asked to do
  std::condition_variable wake_;
  std::deque<std::function<void(const TAudioLib&)>> jobs_;
  bool openAsked_ = false;
  bool ending_ = false;
  std::thread worker_;
};

}  // namespace qdro
