#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <QString>

namespace qdro {

// Every SDL and mixer function the game calls. The headers give their types;
// the libraries themselves are opened only after the window is on screen,
// since the mixer pulls in some forty more libraries that would slow every
// start.
// clang-format off
#define QDRO_AUDIO_FUNCTIONS(X) \
  X(SDL_SetHint) \
  X(SDL_InitSubSystem) \
  X(SDL_GetError) \
  X(SDL_Quit) \
  X(SDL_QuitSubSystem) \
  X(SDL_BuildAudioCVT) \
  X(SDL_ConvertAudio) \
  X(SDL_RWFromConstMem) \
  X(Mix_OpenAudio) \
  X(Mix_CloseAudio) \
  X(Mix_Quit) \
  X(Mix_QuerySpec) \
  X(Mix_AllocateChannels) \
  X(Mix_SetSoundFonts) \
  X(Mix_QuickLoad_RAW) \
  X(Mix_FreeChunk) \
  X(Mix_PlayChannel) \
  X(Mix_HaltChannel) \
  X(Mix_Playing) \
  X(Mix_LoadMUSType_RW) \
  X(Mix_FreeMusic) \
  X(Mix_PlayMusic) \
  X(Mix_HaltMusic) \
  X(Mix_PauseMusic) \
  X(Mix_ResumeMusic) \
  X(Mix_PlayingMusic) \
  X(Mix_PausedMusic) \
  X(Mix_HookMusicFinished)
// clang-format on

// The libraries to open: the mixer brings SDL and the synthesizer along; ALSA
// and FluidSynth are named for their message switches alone.
struct TAudioLibNames {
  const char* Mixer = "libSDL2_mixer-2.0.so.0";
  const char* Alsa = "libasound.so.2";
  const char* Synth = "libfluidsynth.so.3";
};

struct TAudioLib {
  // NOLINTNEXTLINE(bugprone-macro-parentheses): name is declared here, not used as a value.
#define QDRO_AUDIO_MEMBER(name) decltype(&::name) name = nullptr;
  QDRO_AUDIO_FUNCTIONS(QDRO_AUDIO_MEMBER)
#undef QDRO_AUDIO_MEMBER

  // Opens the libraries, looks every function up and silences the libraries'
  // own messages before any of their code runs; false, with the library or
  // function missing in `problem`, when one is absent. The libraries stay
  // loaded for the rest of the run either way: threads of theirs may outlive
  // any owner.
  bool Load(const TAudioLibNames& names, QString& problem);

  // The run's libraries, loaded at the first call from whichever thread comes
  // first; null, with the reason in `problem`, when they cannot be.
  static const TAudioLib* Shared(QString& problem);
};

}  // namespace qdro
