// The launcher's game selection: the display checks, closing the open game and
// opening the chosen one.
#include <QLabel>
#include <QListWidget>

#include "cards/card_imagery.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "shell/launcher/display_check.h"
#include "shell/launcher/display_probe.h"
#include "shell/launcher/game_preview.h"
#include "shell/preferences/preferences_dialog.h"
#include "shell/preferences/preference_model.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/launcher/sys_requirements_form.h"

namespace {

constexpr int kSvgaWidth = 800;
constexpr int kXgaWidth = 1024;

// A window that was closed lingers until its deferred release; it no longer counts.
GameWindow* OpenWindow(const std::string& windowClass) {
    GameWindow* window = WindowReference(windowClass).data();
    return window != nullptr && !window->isHidden() ? window : nullptr;
}


}  // namespace

void TSolitaireForm::GameSelectListBoxClick() { OpenListedGame(std::nullopt); }

// The game named on the command line opens as if its entry had been clicked.
void TSolitaireForm::OpenGame(const GameEntry& game, std::optional<std::uint32_t> firstDealSeed) {
    const auto& games = GameRegistry();
    gameSelectListBox_->setCurrentRow(static_cast<int>(&game - games.data()));
    OpenListedGame(firstDealSeed);
}

void TSolitaireForm::OpenListedGame(std::optional<std::uint32_t> firstDealSeed) {
    const int index = gameSelectListBox_->currentRow();
    const auto& games = GameRegistry();
    if (index < 0 || index >= static_cast<int>(games.size())) return;
    if (DesktopDisplay().colorDepth() <= kPaletteDepth) {
        if (TSysRequirementsForm* dialog = SysRequirementsForm())
            dialog->ShowMessage(QString::fromLatin1(kColorDepthMessage), false);
        return;
    }
    const int width = DesktopDisplay().desktopWidth();
    ScreenUnder800 = width < kSvgaWidth;
    ScreenUnder1024 = width < kXgaWidth;

    const GameEntry& game = games[static_cast<std::size_t>(index)];
    const _CardSize size = Preferences().cardSize;
    // The same game already open at this card size stays as it is.
    if (!OpenWindow(size == CZ_SMALL ? game.smallWindowClass : game.largeWindowClass))
        OpenSelectedGame(game, size, firstDealSeed);
    LastListIndex = gameSelectListBox_->currentRow();
}

// A game that cannot open here is refused before anything happens to the game being
// played: the running window stays as it is.
void TSolitaireForm::OpenSelectedGame(const GameEntry& game, _CardSize size,
                                      std::optional<std::uint32_t> firstDealSeed) {
    const DisplayShortfall shortfall = CheckDesktop(game, size, ScreenUnder800, ScreenUnder1024);
    if (shortfall != DISPLAY_FITS || !game.Playable()) {
        startPanel_->hide();
        ShowPreview(game);
        if (shortfall != DISPLAY_FITS) ShowDisplayRequirement(shortfall);
        return;
    }
    CloseGameWindows();
    if (!CloseAllowed) {
        gameSelectListBox_->setCurrentRow(LastListIndex);
        return;
    }
    startPanel_->hide();
    // The size first: the preview then draws the pictures the window shows.
    CardImagery::SetCardSize(size);
    ShowPreview(game);
    if (TPreferencesDlg* preferences = PreferencesDlg()) preferences->RefreshCustomBack();
    OpenGameWindow(game, size, firstDealSeed);
}

void TSolitaireForm::CloseGameWindows() {
    CloseAllowed = true;
    for (const GameEntry& game : GameRegistry()) {
        for (const std::string* windowClass : {&game.largeWindowClass, &game.smallWindowClass}) {
            GameWindow* window = OpenWindow(*windowClass);
            if (window == nullptr) continue;
            // The window's close query answers through CloseAllowed.
            window->close();
            if (!CloseAllowed) return;
        }
    }
}

void TSolitaireForm::ShowDisplayRequirement(int reason) {
    const int index = gameSelectListBox_->currentRow();
    TSysRequirementsForm* dialog = SysRequirementsForm();
    if (dialog == nullptr || index < 0 || index >= static_cast<int>(GameRegistry().size())) return;
    const GameEntry& game = GameRegistry()[static_cast<std::size_t>(index)];
    const std::string message = DisplayRequirementMessage(game, static_cast<DisplayShortfall>(reason));
    dialog->ShowMessage(QString::fromStdString(message), true);
}

// Only the preview shown is kept: browsing the list would otherwise hold one for every
// game (640 KB each on a dense screen), and drawing one again takes a few milliseconds.
void TSolitaireForm::ShowPreview(const GameEntry& game) {
    gameImage_->setPixmap(QPixmap::fromImage(RenderGamePreview(game, CardImagery::DevicePixelRatio())));
}
