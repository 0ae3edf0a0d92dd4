#pragma once

#include "cards/card_size.h"

// The preferences the rest of the program acts on, as the preferences were last read
// or saved. The preferences dialog edits them and hands them over here when it is
// made and whenever it closes; the launcher reads them here, not from the dialog.
struct PreferenceModel {
    // The size a game opens with.
    _CardSize cardSize = CZ_LARGE;
};

// The program's one model; its defaults while no preferences have been read.
PreferenceModel& Preferences();
