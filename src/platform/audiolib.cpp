#include "platform/audiolib.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fluidsynth.h>

namespace qdro {

namespace {

void* openLibrary(const char* name, QString& problem) {
  void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
  if (!library) problem = QString::fromLocal8Bit(dlerror());
  return library;
}

// Looks `name` up in `library` and whatever it links.
template <typename F>
bool find(void* library, const char* name, F& function, QString& problem) {
  dlerror();
  function = reinterpret_cast<F>(dlsym(library, name));
  if (function) return true;
  const char* error = dlerror();
  problem = error ? QString::fromLocal8Bit(error) : QStringLiteral("%1 is missing").arg(name);
  return false;
}

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}
void dropSdlLog(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

bool TAudioLib::Load(const TAudioLibNames& names, QString& problem) {
  void* alsa = openLibrary(names.Alsa, problem);
  void* synth = alsa ? openLibrary(names.Synth, problem) : nullptr;
  void* mixer = synth ? openLibrary(names.Mixer, problem) : nullptr;
  if (!mixer) return false;
  decltype(&snd_lib_error_set_handler) setAlsaHandler = nullptr;
  decltype(&fluid_set_log_function) setSynthLog = nullptr;
  decltype(&SDL_LogSetOutputFunction) setSdlLog = nullptr;
  if (!find(alsa, "snd_lib_error_set_handler", setAlsaHandler, problem) ||
      !find(synth, "fluid_set_log_function", setSynthLog, problem) ||
      !find(mixer, "SDL_LogSetOutputFunction", setSdlLog, problem)) {
    return false;
  }
#define QDRO_AUDIO_FIND(name) \
  if (!find(mixer, #name, name, problem)) return false;
  QDRO_AUDIO_FUNCTIONS(QDRO_AUDIO_FIND)
#undef QDRO_AUDIO_FIND
  // Without a sound card ALSA alone prints eight lines on opening, FluidSynth
  // complains about soundfonts and files, and SDL logs its driver choices; the
  // player is told once, by TAudio.
  setAlsaHandler(dropAlsaError);
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) setSynthLog(level, nullptr, nullptr);
  setSdlLog(dropSdlLog, nullptr);
  return true;
}

const TAudioLib* TAudioLib::Shared(QString& problem) {
  static TAudioLib lib;
  static QString failure;
  static const bool loaded = lib.Load(TAudioLibNames(), failure);
  problem = failure;
  return loaded ? &lib : nullptr;
}

}  // namespace qdro
