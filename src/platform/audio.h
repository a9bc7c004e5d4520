#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>

namespace qdro {

struct TAudioLib;

// The one sound output of the run: SDL's mixer, which plays on an audio thread
// of its own, so the blocking waits of the window thread never starve it. The
// device opens at the first need, from whichever thread asks first, and a
// failure is final: the game then plays on in silence.
//
// Whatever keeps sound or music silent is told once per run on standard error
// by this class; the sound libraries' own messages are silenced. Only one
// instance may exist at a time.
class TAudio {
public:
  // `soundFonts`: the General MIDI soundfonts to try for the music, in order.
  explicit TAudio(const QStringList& soundFonts = GeneralMidiSoundFonts());
  ~TAudio();
  TAudio(const TAudio&) = delete;
  TAudio& operator=(const TAudio&) = delete;

  // Debian's small General MIDI soundfont first, then whatever the system
  // names its default General MIDI soundfont.
  static QStringList GeneralMidiSoundFonts();

  // Opens the output device at the first call; false when there is none.
  // Callers on other threads wait for the first call to finish.
  bool Ready();
  // The sound libraries' functions; only once Ready() has said yes.
  const TAudioLib& Lib() const { return *lib_; }
  // The soundfont the music plays with; empty when none is installed.
  const QString& SoundFont() const { return soundFont_; }
  // Writes the problem on standard error if nothing has been told yet.
  void Report(const QString& problem);

private:
  bool Open();

  QString soundFont_;
  const TAudioLib* lib_ = nullptr;
  std::once_flag opening_;
  bool ready_ = false;
  std::atomic<bool> reported_{false};
};

}  // namespace qdro
