#include "shell/launcher/tablewise_app.h"

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "games/command_line.h"
#include "games/shell_services.h"
#include "platform/quiet_output.h"
#include "services/atomic_file.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/art/shell_artwork.h"
#include "shell/launcher/shell_wiring.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/statistics/statistics_dialog.h"
#include "shell/launcher/sys_requirements_form.h"

namespace {

// The installed desktop entry is tablewise.desktop.
const char* const kDesktopName = "tablewise";

}  // namespace

TablewiseSession::TablewiseSession()
    : launcher(std::make_unique<TSolitaireForm>()),
      preferences(std::make_unique<TPreferencesDlg>()),
      requirements(std::make_unique<TSysRequirementsForm>()),
      statistics(std::make_unique<TStatisticsDlg>()) {
    SetStatisticsDlg(statistics.get());
    WireShellServices();
}

TablewiseSession::~TablewiseSession() { SetStatisticsDlg(nullptr); }

void NameTablewiseForTheDesktop() {
    QApplication::setApplicationName(QLatin1String(kDesktopName));
    QApplication::setDesktopFileName(QLatin1String(kDesktopName));
}

int RunTablewise(int argc, char** argv, const std::function<void(TSolitaireForm&)>& shown) {
    // Help, the version and the list need no display: they are answered before Qt starts.
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::List:
        std::fputs(GameListText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s\n", line.refusal.c_str());
        return kCommandLineRefused;
    case CommandLine::Action::Run:
        break;
    }
    InstallQuietMessages();
    KeepQtSettingsOut();
    // A run killed while saving its settings leaves a temporary file behind.
    RemoveStaleTemporaries(Shell().settingsFile);
    QApplication app(argc, argv);
    NameTablewiseForTheDesktop();
    // The launcher alone decides when the program ends, not the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);

    int result = 0;
    {
        TablewiseSession session;
        QObject::connect(session.launcher.get(), &TSolitaireForm::Closed, &app, &QApplication::quit,
                         Qt::QueuedConnection);
        // The icon is drawn once the launcher has painted: the window manager takes it
        // whenever it comes, and the first picture need not wait for it.
        session.launcher->AfterFirstPaint(
            [] { QApplication::setWindowIcon(QPixmap::fromImage(ShellPicture(QStringLiteral("APPICON")))); });
        session.launcher->show();
        if (shown) shown(*session.launcher);
        if (line.game != nullptr) session.launcher->OpenGame(*line.game, line.deal);
        result = QApplication::exec();
        // Game windows closed on the way out are released before the session goes.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
