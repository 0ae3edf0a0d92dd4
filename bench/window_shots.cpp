// Saves pictures of the program's windows, for looking at them without a screen:
//   window_shots [folder]
#include <QApplication>
#include <QDir>

#include "cards/shuffle.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "games/shell_services.h"
#include "shell/help/help_viewer.h"
#include "shell/celebration/win_form.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? argv[1] : QDir::tempPath();
    // The settings are pointed at a file in the temp folder, so every window opened below reads
    // and writes that file.
    Shell().settingsFile = (QDir::tempPath() + "/tablewise-shots.ini").toStdString();
    for (const GameEntry& entry : GameRegistry()) {
        if (!entry.Playable()) continue;
        for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
            GameWindow* window = OpenGameWindow(entry, size, 2026);
            // Pending events run first, so the window has laid itself out and painted before
            // grab() takes its picture.
            QApplication::processEvents();
            // The file is named after the entry's window class for that card size, so large and
            // small shots of one game are saved apart.
            window->grab().save(folder + "/" + QString::fromStdString(size == CZ_LARGE ? entry.largeWindowClass
                                                                                      : entry.smallWindowClass) +
                                ".png");
            // Only one game window is open at a time.
            delete window;
        }
    }
    TWinForm win;
    win.show();
    win.Advance();
    win.Advance();
    win.grab().save(folder + "/TWinForm.png");
    HelpViewer::ShowTopic(1007);
    QApplication::processEvents();
    // The help viewer is found by its title among the visible top-level windows; if none matches,
    // no help picture is saved.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Tablewise! Help") window->grab().save(folder + "/HelpViewer.png");
    return 0;
}
