#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/framehost.h"

namespace qdro {

// Stands in for the window around the frame: waits return at once, dialogs are
// answered at once, and everything the frame asked for is written down.
class TRecordingHost : public TFrameHost {
public:
  bool Sound = true;
  bool TimerOn = true;
  bool MusicStopped = false;             // what MusicWaiting answers
  std::vector<int> Samples;              // sample numbers in the order played
  std::vector<uint32_t> Waits;           // every wait asked for, in milliseconds
  std::vector<std::string> Log;          // dialogs, timer switches, texts, music checks
  std::vector<int32_t> Offers;           // every value the high-score table was shown with
  std::function<void(uint32_t)> OnWait;  // runs at every wait, e.g. to look at the canvas

  bool SoundOn() const override { return Sound; }
  void PlaySample(TSound sound) override { Samples.push_back(static_cast<int>(sound)); }
  void Wait(uint32_t ms) override {
    Waits.push_back(ms);
    if (OnWait) OnWait(ms);
  }
  void SetTimerEnabled(bool on) override {
    TimerOn = on;
    Log.push_back(on ? "TimerOn" : "TimerOff");
  }
  void ShowDoneDialog() override { Log.push_back("DoneDialog"); }
  void ShowNoMoveDialog() override { Log.push_back("NoMoveDialog"); }
  void ShowHighscore(int32_t value) override {
    Offers.push_back(value);
    Log.push_back("Highscore " + std::to_string(value));
  }
  void ChangeMessages() override { Log.push_back("ChangeMessages"); }
  void MusicKeepAlive() override { Log.push_back("MusicKeepAlive"); }
  bool MusicWaiting() const override { return MusicStopped; }
};

}  // namespace qdro
