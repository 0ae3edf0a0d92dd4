#pragma once

// A player's terminal shows nothing unless something is wrong, and then one clear
// line: Qt's debug notes and warnings (a missing sound server, say) are kept quiet,
// and a critical message is one line naming the program. TABLEWISE_VERBOSE=1 lets
// every message through, for developers.
void InstallQuietMessages();

// Qt's own dialogs remember their history in a settings file of Qt's; the program's
// only file is Solitaire.ini, so that file is sent where it can never be written.
void KeepQtSettingsOut();
