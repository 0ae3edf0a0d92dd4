/*
 * Fills the slots of Shell() with callbacks into the launcher, the preferences, sound, help,
 * statistics and win window. Each lambda looks up its dialog or form only when it is called. A
 * missing preferences dialog counts sound and animation as on. A missing launcher, sound manager
 * or preferences dialog turns the call into nothing. WireShellServices has to run before a game
 * window calls through Shell(), or the slots are still unset.
 */
#include "shell/launcher/shell_wiring.h"

#include "games/game_window.h"
#include "games/shell_services.h"
#include "shell/help/help_viewer.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/sound/sound_manager.h"
#include "shell/statistics/statistics_dialog.h"
#include "shell/preferences/table_background.h"
#include "shell/celebration/win_form.h"

bool SoundPreferenceOn() {
    const TPreferencesDlg* preferences = PreferencesDlg();
    return preferences == nullptr || preferences->DoSound;
}

void PlayGameSound(Sound sound) {
    TSoundManager* sounds = SoundManager();
    if (sounds == nullptr) return;
    // Each Sound value maps to one sound manager call, and the manager decides whether to wait. A
    // value with no case here plays nothing, because there is no default.
    switch (sound) {
    case Sound::Shuffle:
        sounds->PlayShuffle();
        break;
    case Sound::Deal:
        sounds->PlayDeal();
        break;
    case Sound::Stock:
        sounds->PlayStock();
        break;
    case Sound::Undo:
        sounds->PlayUndo();
        break;
    case Sound::Autoplay:
        sounds->PlayAutoplay();
        break;
    case Sound::AutoplayAsync:
        sounds->PlayAutoplayAsync();
        break;
    case Sound::Restart:
        sounds->PlayRestart();
        break;
    }
}

void WireShellServices() {
    ShellServices& shell = Shell();
    shell.showWinWindow = ShowWinWindowModally;
    shell.showStatistics = ShowStatisticsModally;
    shell.showPreferences = [](QWidget* parent) {
        if (TPreferencesDlg* preferences = PreferencesDlg()) preferences->ShowModal(parent);
    };
    shell.showHelp = HelpViewer::ShowTopic;
    shell.play = PlayGameSound;
    shell.dealAnimation = [] {
        const TPreferencesDlg* preferences = PreferencesDlg();
        return preferences == nullptr || preferences->DoAnimation;
    };
    shell.applyBackground = [](QWidget& window) {
        // Backgrounds go only on game windows. Any other widget, or a call made before the
        // preferences exist, is left unchanged.
        auto* game = qobject_cast<GameWindow*>(&window);
        const TPreferencesDlg* preferences = PreferencesDlg();
        if (game != nullptr && preferences != nullptr)
            ApplyBackground(*game, *preferences, preferences->GetBackgroundPicture());
    };
    shell.gameMinimised = [] {
        if (TSolitaireForm* launcher = SolitaireForm()) launcher->MinimisedInTrayMode();
    };
    // A game window's close query answers through this flag. CloseGameWindows and closeEvent read
    // it right after each window->close().
    shell.setCloseAllowed = [](bool allowed) {
        if (TSolitaireForm* launcher = SolitaireForm()) launcher->CloseAllowed = allowed;
    };
}
