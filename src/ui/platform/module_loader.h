#pragma once

#include <QFunctionPointer>

// Heavy libraries that only some moments need (the picture decoder, the audio
// output, the statistics charts) live in modules of their own, loaded the first time they are wanted, so
// that start-up neither maps nor initialises them.
//
// Modules are found relative to the program, never through a path fixed at build
// time: first in the library folder of an installed program, then in the build
// tree when the program runs from its build folder.

// A module and what the program goes without when it cannot be loaded.
struct ModuleUse {
    const char* name;       // the file's name without "lib" and suffix: "tablewise_magick"
    const char* what;       // "the picture decoder"
    const char* withoutIt;  // what the player goes without
};

inline constexpr ModuleUse kAudioModule{"tablewise_audio", "the audio output", "the games play without sound"};
inline constexpr ModuleUse kMagickModule{"tablewise_magick", "the picture decoder",
                                         "PCX and other uncommon picture formats are refused"};
inline constexpr ModuleUse kChartsModule{"tablewise_charts", "the statistics charts",
                                         "the statistics show their numbers without charts"};

// Resolves `symbol` in `module`, loading the module on first use; null when the
// module or the symbol cannot be found. A module that cannot be loaded is reported
// once, in one line on stderr.
QFunctionPointer ResolveModuleSymbol(const ModuleUse& module, const char* symbol);
