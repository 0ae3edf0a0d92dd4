/*
 * Builds the table for one game window and runs the menu-level actions that do not depend on the
 * rules. The constructor turns each layout row into numbered pile views and connects the undo
 * history to the Undo menu item, the host's beep and HistoryChanged. Create then reads the saved
 * options and deals quietly. RunCommand sends each enabled menu command either to a shared action
 * or to the game's GameCommand hook. Resize depends on views_ keeping the same row-by-row order in
 * which BuildViews created them.
 */
#include "games/protocol.h"

#include <algorithm>

#include "services/profile.h"
#include "services/winnable_deals.h"

namespace {

constexpr const char* kAutoplayKey = "Autoplay";

}  // namespace

SolitaireGame::SolitaireGame(GameConstants constants, const GameLayout& layout, MenuTable menu, GameHost& host,
                             std::filesystem::path settingsFile)
    : constants_(std::move(constants)),
      layout_(layout),
      menu_(std::move(menu)),
      host_(host),
      settingsFile_(std::move(settingsFile)) {
    // The appended items are in menu_ before any MenuItem lookup below, so the Undo item and the
    // option items can be among them.
    AppendAddedMenuItems(menu_);
    BuildViews();
    // The layout may have no Undo item, so the pointer can be null. When it exists, the item
    // starts greyed until the history changes.
    history_.MenuItem = MenuItem(Command::Undo);
    if (history_.MenuItem) history_.MenuItem->Enabled = false;
    // These callbacks capture this. The class cannot be copied, so they always call back into the
    // game that owns the history.
    history_.Beep = [this] { host_.Beep(); };
    history_.Changed = [this] { HistoryChanged(); };
}

SolitaireGame::~SolitaireGame() = default;

void SolitaireGame::BuildViews() {
    const CardDimensions card = DimensionsOf(layout_.cardSize);
    for (const ViewRow& row : layout_.rows) {
        for (int i = 0; i < row.count; ++i) {
            const int n = row.firstNumber + i;
            auto view = std::make_unique<TCardPileView>(ViewName(row, n), card);
            view->Role = row.role;
            // A row holding a single view that is not marked numbered gets Number 0. Every other
            // view keeps its running number, e.g. firstNumber 1 and count 3 give 1, 2, 3.
            view->Number = (row.count == 1 && !row.numbered) ? 0 : n;
            // Each view after the first is offset by the row's steps: left 10 and leftStep 80 put
            // the views at 10, 90 and 170.
            view->Left = row.left + row.leftStep * i;
            view->Top = row.top + row.topStep * i;
            view->Width = row.width;
            view->Height = row.height;
            view->XOffset = row.xOffset;
            view->YOffset = row.yOffset;
            view->IsBordered = row.bordered;
            view->AllowDrag = row.allowDrag;
            view->Visible = !row.hidden;
            view->State = row.state;
            if (row.color) {
                view->Color = *row.color;
                view->HasOwnColor = true;
            }
            views_.push_back(std::move(view));
        }
    }
}

void SolitaireGame::Create() {
    TProfile profile = Profile();
    ReadOptions(profile);
    // An empty initial caption falls back to the game's name.
    host_.SetCaption(layout_.initialCaption.empty() ? constants_.gameName : layout_.initialCaption);
    // This is a new deal (not a replay), made quietly.
    Deal(false, true);
}

void SolitaireGame::ReadOptions(TProfile& profile) {
    // Autoplay is read only when the menu has its item. If the key is missing, autoplay is off.
    if (TMenuItem* item = MenuItem(Command::Autoplay)) {
        autoplay_ = profile.ReadBoolean(kAutoplayKey).value_or(false);
        item->Checked = autoplay_;
    }
    // Without a settings file, the option is off and nothing is read.
    winnableDealsOnly_ = !settingsFile_.empty() && winnable_deals::IsOn(settingsFile_, constants_.settingsSection);
    MenuItem(Command::WinnableDealsOnly)->Checked = winnableDealsOnly_;
}

std::vector<TCardPileView*> SolitaireGame::Group(PileRole role) const {
    std::vector<TCardPileView*> group;
    for (const auto& view : views_)
        if (view->Role == role) group.push_back(view.get());
    // Stable sorting orders views by Number, and views with equal numbers keep their layout order.
    std::stable_sort(group.begin(), group.end(),
                     [](const TCardPileView* a, const TCardPileView* b) { return a->Number < b->Number; });
    return group;
}

TCardPileView* SolitaireGame::View(const std::string& name) const {
    for (const auto& view : views_)
        if (view->Name == name) return view.get();
    return nullptr;
}

TMenuItem* SolitaireGame::MenuItem(Command command) {
    for (TMenuItem& item : menu_)
        if (item.Cmd == command && command != Command::None) return &item;
    return nullptr;
}

void SolitaireGame::RunCommand(Command command) {
    const TMenuItem* item = MenuItem(command);
    // Commands whose item is missing or greyed stop here, before the switch.
    if (item == nullptr || !item->Enabled) return;
    switch (command) {
    case Command::None:
        return;
    case Command::NewGame:
        return NewGame();
    case Command::Restart:
        return Restart();
    case Command::Undo:
        return Undo();
    case Command::Autoplay:
        return ToggleAutoplay();
    case Command::Preferences:
        return host_.ShowPreferences();
    case Command::Rules:
        return host_.ShowHelp(constants_.helpTopic);
    case Command::Statistics:
        return host_.ShowStatistics();
    case Command::Hint:
        return host_.ShowHint();
    case Command::WinnableDealsOnly:
        return ToggleWinnableDealsOnly();
    case Command::SelectDeal:
        return SelectDeal();
    case Command::Redo:
        return Redo();
    default:
        // Game-specific commands arrive here, and the base version ignores them.
        return GameCommand(command);
    }
}

void SolitaireGame::GameCommand(Command) {}

void SolitaireGame::ToggleWinnableDealsOnly() {
    winnableDealsOnly_ = !winnableDealsOnly_;
    MenuItem(Command::WinnableDealsOnly)->Checked = winnableDealsOnly_;
    // Only the in-memory flag and check mark change while the game is kept off the record.
    if (!settingsFile_.empty()) winnable_deals::SetOn(settingsFile_, constants_.settingsSection, winnableDealsOnly_);
}

void SolitaireGame::ToggleAutoplay() {
    autoplay_ = !autoplay_;
    if (TMenuItem* item = MenuItem(Command::Autoplay)) item->Checked = autoplay_;
    Profile().WriteBoolean(kAutoplayKey, autoplay_);
}

std::string SolitaireGame::CaptionFor(int score) const {
    // A score of 25 gives the name followed by "   Score: 25". A zero or negative score shows the
    // name alone.
    if (score > 0) return constants_.gameName + "   Score: " + std::to_string(score);
    return constants_.gameName;
}

std::string SolitaireGame::Caption() const { return CaptionFor(score_); }

void SolitaireGame::UpdateScoreAndCaption() {
    score_ = ComputeScore();
    // The score is always recomputed, but the caption is set only when the host shows one.
    if (host_.ShowsCaption()) host_.SetCaption(CaptionFor(score_));
}

// Columns reach down to the bottom edge; views anchored to it keep their distance.
void SolitaireGame::Resize(int clientHeight) {
    // A margin of 0 leaves column heights alone. With clientHeight 600 and margin 40, every column
    // becomes 560 tall.
    if (layout_.tableauHeightMargin > 0) {
        for (TCardPileView* column : Group(PileRole::Tableau)) {
            column->Height = clientHeight - layout_.tableauHeightMargin;
            column->Invalidate();
        }
    }
    std::size_t next = 0;
    for (const ViewRow& row : layout_.rows) {
        // next advances in the loop header, so views in rows that skip still move the index. It
        // therefore stays in step with views_.
        for (int i = 0; i < row.count; ++i, ++next) {
            if (!row.topFromBottom) continue;
            // With topFromBottom 120 and clientHeight 600, the view's top moves to 480.
            views_[next]->Top = clientHeight - *row.topFromBottom;
            views_[next]->Invalidate();
        }
    }
}

// A new profile is built on every call for the game's own section and settings file.
TProfile SolitaireGame::Profile() const { return TProfile(constants_.settingsSection, settingsFile_); }
