#pragma once

#include <functional>
#include <memory>

class TPreferencesDlg;
class TSolitaireForm;
class TStatisticsDlg;
class TSysRequirementsForm;

// The windows that live for the whole run, made in the order the program needs them:
// the launcher first (the preferences tell it the tray mode), then the preferences,
// the requirements dialog and the statistics dialog. They go in the reverse order.
struct TablewiseSession {
    TablewiseSession();
    ~TablewiseSession();
    TablewiseSession(const TablewiseSession&) = delete;
    TablewiseSession& operator=(const TablewiseSession&) = delete;

    std::unique_ptr<TSolitaireForm> launcher;
    std::unique_ptr<TPreferencesDlg> preferences;
    std::unique_ptr<TSysRequirementsForm> requirements;
    std::unique_ptr<TStatisticsDlg> statistics;
};

// Names the program to the desktop as its installed desktop entry is named
// ("tablewise"): the X11 class and the desktop file name, so that the desktop groups
// its windows under the entry's icon. Window captions are each window's own.
void NameTablewiseForTheDesktop();

// The program: makes the application and the session, shows the launcher and runs
// until the launcher closes. `shown` hears of the launcher once it is shown, so that
// a stopwatch can follow the program's own start (the benchmarks use it).
int RunTablewise(int argc, char** argv, const std::function<void(TSolitaireForm&)>& shown = {});
