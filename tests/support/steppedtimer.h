#pragma once

#include <chrono>
#include <functional>

#include "platform/repeatingtimer.h"

// A repeating timer whose time passes only when the test moves it on: every
// period boundary crossed by Advance calls back at once, in the caller's thread.
class TSteppedTimer final : public qdro::TRepeatingTimer {
public:
  void Start(std::chrono::milliseconds period, std::function<void()> onTick) override {
    Period = period;
    onTick_ = std::move(onTick);
    sinceTick_ = std::chrono::milliseconds(0);
  }

  void Advance(std::chrono::milliseconds by) {
    if (!onTick_) return;
    for (sinceTick_ += by; sinceTick_ >= Period; sinceTick_ -= Period) onTick_();
  }

  // Zero until started.
  std::chrono::milliseconds Period{0};

private:
  std::function<void()> onTick_;
  std::chrono::milliseconds sinceTick_{0};
};
