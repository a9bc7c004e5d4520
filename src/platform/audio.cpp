/*
 * Drives sound output on a worker thread that opens the SDL mixer only when asked and closes it
 * again after a stretch of silence. Request and Post queue an open request or a job under queue_
 * and wake the worker, which opens the device first if needed and runs the jobs with the library.
 * Attached users hear Opened and Closing under mixer_. A single instance pointer lets the mixer's
 * argument-less hook reach the object.
 */
#include "platform/audio.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>

#include "platform/audiolib.h"

namespace qdro {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Frames mixed per pass: about 23 ms, short enough for a sample to follow its
// click at once.
constexpr int kMixFrames = 1024;

// The mixer's music-finished hook takes no argument.
std::atomic<TAudio*> instance{nullptr};

}  // namespace

TAudio::TAudio(const QStringList& soundFonts, std::chrono::milliseconds idleClose)
    : idleClose_(idleClose) {
  for (const QString& path : soundFonts) {
    // The first existing file in the list becomes the sound font; if none exists, no sound font is
    // set.
    if (QFileInfo(path).isFile()) {
      soundFont_ = path;
      break;
    }
  }
  // Set before the worker starts, so the music hook can find this object.
  instance = this;
  worker_ = std::thread([this] { Work(); });
}

TAudio::~TAudio() {
  {
    std::lock_guard lock(queue_);
    // Set under the lock, so the worker cannot miss the flag between its check and its wait.
    ending_ = true;
  }
  wake_.notify_one();
  worker_.join();
  instance = nullptr;
}

QStringList TAudio::GeneralMidiSoundFonts() {
  return {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
          QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
          QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")};
}

void TAudio::Request() {
  // A failed output is not reopened, and an open one needs nothing.
  if (state_ != TState::Closed) return;
  {
    std::lock_guard lock(queue_);
    openAsked_ = true;
  }
  wake_.notify_one();
}

void TAudio::Post(std::function<void(const TAudioLib&)> job) {
  // Jobs posted after a failure are dropped; a job posted while the device is closed makes the
  // worker open it first.
  if (Failed()) return;
  {
    std::lock_guard lock(queue_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void TAudio::Attach(TAudioUser* user) {
  std::lock_guard lock(mixer_);
  users_.push_back(user);
  // A user arriving while the device is open is told at once, as the others were when it opened.
  if (state_ == TState::Open) user->Opened(*lib_);
}

void TAudio::Detach(TAudioUser* user) {
  std::lock_guard lock(mixer_);
  if (state_ == TState::Open) user->Closing(*lib_);
  std::erase(users_, user);
}

void TAudio::Work() {
  std::unique_lock lock(queue_);
  while (true) {
    const auto asked = [this] { return ending_ || openAsked_ || !jobs_.empty(); };
    if (state_ == TState::Open) {
      // While the device is open, the wait also ends at the idle deadline, so an idle device can
      // be closed.
      wake_.wait_until(lock, IdleUntil(), asked);
    } else {
      wake_.wait(lock, asked);
    }
    if (ending_) break;
    if (!openAsked_ && jobs_.empty()) {
      // Woken by the idle deadline alone.
      lock.unlock();
      CloseIfIdle();
      lock.lock();
      continue;
    }
    openAsked_ = false;
    std::deque<std::function<void(const TAudioLib&)>> jobs;
    // Jobs are taken out and run without the queue lock, so posting never waits for a running job.
    jobs.swap(jobs_);
    lock.unlock();
    // Jobs taken while the device cannot be opened are discarded.
    const bool open = state_ == TState::Open || (state_ == TState::Closed && OpenOutput());
    if (open) {
      for (auto& job : jobs) job(*lib_);
    }
    lock.lock();
  }
  lock.unlock();
  if (state_ == TState::Open) {
    {
      std::lock_guard mixer(mixer_);
      StopUsers();
    }
    CloseDevice();
  }
  // The library is shut down only if OpenOutput got as far as starting SDL.
  if (sdlStarted_) {
    lib_->Mix_Quit();
    lib_->SDL_Quit();
  }
}

TAudio::TClock::time_point TAudio::IdleUntil() const {
  // lastUse_ holds a count of TClock ticks; the deadline is that moment plus idleClose_.
  return TClock::time_point(TClock::duration(lastUse_.load())) + idleClose_;
}

bool TAudio::OpenOutput() {
  QString problem;
  // The library is loaded once and kept across reopenings.
  if (!lib_) lib_ = TAudioLib::Shared(problem);
  if (!lib_) {
    Report(QStringLiteral("no sound and no music: %1").arg(problem));
    state_ = TState::Failed;
    return false;
  }
  const TAudioLib& sdl = *lib_;
  // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never
  // run, and the game would no longer end on them.
  sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quadrillo");
  sdlStarted_ = true;
  if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      sdl.Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kMixFrames) != 0) {
    Report(QStringLiteral("no sound and no music: %1").arg(QString::fromUtf8(sdl.SDL_GetError())));
    sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = TState::Failed;
    return false;
  }
  return Opened(sdl);
}

bool TAudio::Opened(const TAudioLib& sdl) {
  // One channel: a new sample cuts off the one still playing.
  sdl.Mix_AllocateChannels(1);
  if (!soundFont_.isEmpty()) sdl.Mix_SetSoundFonts(soundFont_.toLocal8Bit().constData());
  sdl.Mix_HookMusicFinished(&TAudio::MusicFinished);
  std::lock_guard lock(mixer_);
  // Counts the opening as use, so the idle timer starts from it.
  Touch();
  state_ = TState::Open;
  for (TAudioUser* user : users_) user->Opened(sdl);
  return true;
}

void TAudio::CloseIfIdle() {
  {
    std::lock_guard lock(mixer_);
    // Checked again, because the deadline may have moved since the wait ended.
    if (TClock::now() < IdleUntil()) return;
    if (Sounding()) {
      Touch();  // a tune plays on: look again later
      return;
    }
    StopUsers();
  }
  CloseDevice();
}

void TAudio::StopUsers() {
  // The callers hold mixer_, so Attach and Detach see Closed together with the Closing calls.
  state_ = TState::Closed;
  for (TAudioUser* user : users_) user->Closing(*lib_);
}

bool TAudio::Sounding() const {
  const TAudioLib& sdl = *lib_;
  // Mix_Playing(-1) counts all playing channels; paused music counts as silence, so the device may
  // close under it.
  return sdl.Mix_Playing(-1) > 0 || (sdl.Mix_PlayingMusic() && !sdl.Mix_PausedMusic());
}

void TAudio::CloseDevice() {
  const TAudioLib& sdl = *lib_;
  // The hook is removed first, so no callback arrives while the mixer closes.
  sdl.Mix_HookMusicFinished(nullptr);
  sdl.Mix_CloseAudio();
  // The audio subsystem keeps a thread that looks for new devices; it goes too.
  sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TAudio::MusicFinished() {
  TAudio* audio = instance;
  if (audio && audio->musicFinished_) audio->musicFinished_();
}

void TAudio::Report(const QString& problem) {
  // Only the first problem of the run is printed.
  if (reported_.exchange(true)) return;
  std::fprintf(stderr, "quadrillo: %s\n", problem.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace qdro
