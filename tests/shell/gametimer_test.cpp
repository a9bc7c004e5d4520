#include "shell/gametimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "recordinghost.h"
#include "shell/frame.h"
#include "spygame.h"

namespace qdro {
namespace {

class TTestClock : public TTickClock {
public:
  uint32_t Now = 0xFFFFF000u;  // the counter wraps during the run
  uint32_t Ticks() override { return Now; }
  void Nap() override {}
};

// The timer with the test clock in place of its QTimer: an event comes when
// the run moves the clock to its time.
class TDrivenTimer : public TGameTimer {
public:
  TDrivenTimer(TTestClock& clock, THandlers handlers)
      : TGameTimer(clock, std::move(handlers)), clock_(clock) {}
  std::optional<uint32_t> Due;
  bool Rearmed = false;
  int Fired = 0;

protected:
  void Arm(int ms) override {
    Due = clock_.Now + static_cast<uint32_t>(ms);
    Rearmed = true;
  }
  void Disarm() override { Due.reset(); }
  bool Armed() const override { return Due.has_value(); }

private:
  TTestClock& clock_;
};

// A host whose music ends when the script says so and starts again at the
// keep-alive.
class TMusicHost : public TRecordingHost {
public:
  std::function<void()> Restarted;
  void MusicKeepAlive() override {
    if (!MusicStopped) return;
    MusicStopped = false;
    Restarted();
  }
};

enum class TInput { Score, SlowScore, EndBoard, MusicEnds, ShowDevazo, ShowZeru };

struct TStep {
  uint32_t At;  // ms after the start
  TInput Input;
};

// ZERU at rest with the music playing, driven by a script of inputs. Writes
// down whatever a player could notice of the timer: DEVAZO's ticks, every
// step of the bar, the music starting again, and the bonus and phase that
// each input finds.
class TRun {
public:
  explicit TRun(bool alwaysRunning) : alwaysRunning_(alwaysRunning) {
    frame.Games[gmDevazo] = &devazo_;
    frame.CurrentMode = gmZeru;
    frame.TimeBonus = 1.0f;
    host.Restarted = [this] { Note("music again"); };
    timer.start();
  }

  std::vector<std::string> Play(const std::vector<TStep>& script, uint32_t until) {
    for (const TStep& s : script) {
      RunTo(start_ + s.At);
      Handle(s.Input);
    }
    RunTo(start_ + until);
    return trace_;
  }
  int Events() const { return timer.Fired; }

private:
  void RunTo(uint32_t t) {
    while (timer.Due && static_cast<int32_t>(*timer.Due - t) <= 0) {
      const uint32_t at = *timer.Due;
      clock.Now = at;
      timer.Rearmed = false;
      ++timer.Fired;
      timer.Fire();
      if (timer.Due && !timer.Rearmed) timer.Due = at + TTimerPace::kInterval;
    }
    clock.Now = t;
  }

  void Event() {
    const size_t ticks = host.Log.size();
    const int32_t clockBefore = frame.BonusClock;
    frame.TimerTimer();
    if (host.Log.size() > ticks && host.Log.back() == "Tick") Note("tick");
    if (frame.BonusClock != clockBefore) Note("bar " + std::to_string(frame.TimeBonus));
  }

  void Handle(TInput input) {
    if (input == TInput::MusicEnds) {
      // The mixer's word, on no input of the player's.
      host.MusicStopped = true;
      timer.Wake();
      return;
    }
    timer.Hold();
    Note("input finds bonus " + std::to_string(frame.TimeBonus) + " phase " +
         std::to_string(frame.TickPhase));
    switch (input) {
      case TInput::Score:
      case TInput::SlowScore: frame.BonusClock = 1; break;
      case TInput::EndBoard:
        frame.TimeBonus = 0.0f;
        frame.BonusClock = 0;
        timer.stop();
        timer.start();
        break;
      case TInput::ShowDevazo:
        frame.CurrentMode = gmDevazo;
        frame.TimeBonus = 0.0f;
        break;
      default: frame.CurrentMode = gmZeru; break;
    }
    if (input == TInput::SlowScore) {
      // A blocking animation: the events due meanwhile come as one at its end.
      clock.Now += 320;
      if (timer.Due && static_cast<int32_t>(*timer.Due - clock.Now) < 0) timer.Due = clock.Now;
    }
    timer.Wake();
  }

  void Note(const std::string& what) {
    trace_.push_back(std::to_string(clock.Now - start_) + " " + what);
  }

  bool alwaysRunning_;

public:
  TTestClock clock;
  TMusicHost host;
  TFrame frame{host};
  TDrivenTimer timer{clock,
                     {[this] { Event(); }, [this] { return alwaysRunning_ || frame.TimerNeeded(); },
                      [this](uint32_t n) { frame.SkipTimerEvents(n); }}};

private:
  TSpyGame devazo_{frame, gmDevazo, host.Log};
  uint32_t start_ = clock.Now;
  std::vector<std::string> trace_;
};

// A timer that sleeps whenever it has nothing to do is seen exactly as one
// that never stops: the same half-second steps at the same moments, the same
// phase at every input, DEVAZO's ticks and the music's restart on time.
TEST(GameTimer, QuietSpansKeepEveryStepWhereAnAlwaysRunningTimerPutsIt) {
  const std::vector<TStep> script = {
      {1237, TInput::Score},       {4711, TInput::Score},     {9013, TInput::EndBoard},
      {20017, TInput::Score},      {25003, TInput::EndBoard}, {30007, TInput::MusicEnds},
      {40029, TInput::ShowDevazo}, {41003, TInput::ShowZeru}, {52111, TInput::MusicEnds},
      {60021, TInput::SlowScore},  {71234, TInput::Score},    {71480, TInput::EndBoard},
      {90001, TInput::Score},
  };
  TRun always(true);
  TRun quiet(false);
  const std::vector<std::string> expected = always.Play(script, 100000);
  const std::vector<std::string> seen = quiet.Play(script, 100000);
  const auto [differs, _] =
      std::mismatch(seen.begin(), seen.end(), expected.begin(), expected.end());
  EXPECT_EQ(differs, seen.end()) << "first difference: " << *differs;
  EXPECT_EQ(seen, expected);
  // Not a run that never slept.
  EXPECT_LT(quiet.Events() * 2, always.Events());
}

// Going quiet needs a stopped bonus clock back at 1, no DEVAZO on screen and
// no music waiting to start again.
TEST(GameTimer, StopsOnlyWithNothingToDo) {
  struct TCase {
    const char* Name;
    std::function<void(TRun&)> Set;
    bool Runs;
    bool RunsOn;  // after one event
  };
  const TCase cases[] = {
      {"at rest", [](TRun&) {}, false, false},
      {"bonus clock running", [](TRun& r) { r.frame.BonusClock = 3; }, true, true},
      {"bonus not yet back at 1", [](TRun& r) { r.frame.TimeBonus = 0.5f; }, true, true},
      {"DEVAZO shown", [](TRun& r) { r.frame.CurrentMode = gmDevazo; }, true, true},
      {"music to start again", [](TRun& r) { r.host.MusicStopped = true; }, true, false},
  };
  for (const TCase& c : cases) {
    TRun run(false);
    c.Set(run);
    run.timer.Wake();
    EXPECT_EQ(run.timer.Running(), c.Runs) << c.Name;
    run.timer.Fire();
    EXPECT_EQ(run.timer.Running(), c.RunsOn) << c.Name << ", after an event";
    run.timer.stop();
    run.timer.Wake();
    EXPECT_FALSE(run.timer.Running()) << c.Name << ": a switched-off timer stays off";
  }
}

}  // namespace
}  // namespace qdro
