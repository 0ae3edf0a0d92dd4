#include "games/keyboard_play.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "games/drag_layer.h"
#include "games/game_window.h"
#include "games/pile_widget.h"
#include "piles/pile_description.h"

namespace {

// Held cards hang a little below and right of where they would land, so the pile
// under them still shows its top card.
const QPoint kHeldOffset(8, 8);
// Going up or down the table, a pile straight above or below is nearer than one as
// far off to the side.
constexpr int kSidewaysWeight = 2;

// A pile whose cards step less than a pixel apart shows only its top card.
bool Fans(const TCardPileView& view) { return std::abs(view.XOffset) >= 1.0f || std::abs(view.YOffset) >= 1.0f; }

QString Said(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

int DeepestTake(const TCardPileView& view) {
    const int count = view.Pile.GetCardCount();
    int deepest = 0;
    while (deepest < count) {
        const int index = count - 1 - deepest;
        if (!view.Pile.CardAt(index)->FaceUp || !view.GripPoint(index)) break;
        ++deepest;
    }
    return std::max(deepest, 1);
}

KeyboardPlay::KeyboardPlay(GameWindow& window, DragLayer& dragLayer) : window_(window), dragLayer_(dragLayer) {}

// Keys held with Ctrl or Alt belong to the menu's shortcuts.
bool KeyboardPlay::IsPlayKey(const QKeyEvent& event) const {
    if (event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    case Qt::Key_Space:
        return !window_.Game().UsesKey(' ');
    case Qt::Key_Escape:
        return lifted_;
    default:
        return false;
    }
}

void KeyboardPlay::KeyPressed(const QKeyEvent& event) {
    // Tab and the side arrows move on at once, as focus moves in any program; a key
    // that plays first shows where the cursor stands, so that nothing unseen is played.
    const bool steps = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab ||
                       event.key() == Qt::Key_Left || event.key() == Qt::Key_Right;
    if (!shown_) {
        ShowCursor();
        if (!steps) return;
    }
    PileWidget* pile = Cursor();
    switch (event.key()) {
    case Qt::Key_Tab:
        // Qt names Shift+Tab Backtab, but not every source of keys does.
        Step(event.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
        break;
    case Qt::Key_Right:
        Step(1);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        Step(-1);
        break;
    case Qt::Key_Up:
        StepVertically(-1);
        break;
    case Qt::Key_Down:
        StepVertically(1);
        break;
    case Qt::Key_Escape:
        PutBack();
        break;
    case Qt::Key_Home:
        if (pile != nullptr) SendHome(*pile);
        break;
    default:
        if (pile != nullptr) Enter(*pile);
        break;
    }
}

bool KeyboardPlay::CursorOn(const PileWidget& pile) const { return shown_ && Cursor() == &pile; }

int KeyboardPlay::Depth(const PileWidget& pile) const {
    if (Cursor() != &pile) return 1;
    return std::clamp(depth_, 1, DeepestTake(pile.View()));
}

void KeyboardPlay::Hide() {
    PutBack();
    depth_ = 1;
    if (!std::exchange(shown_, false)) return;
    if (PileWidget* pile = Cursor()) pile->update();
}

void KeyboardPlay::PutBack() {
    if (!std::exchange(lifted_, false)) return;
    dragLayer_.End();
    window_.Game().CancelDrag();
}

PileWidget* KeyboardPlay::Cursor() const { return qobject_cast<PileWidget*>(window_.focusWidget()); }

std::vector<PileWidget*> KeyboardPlay::Order() const {
    std::vector<PileWidget*> piles;
    for (PileWidget* pile : window_.Piles())
        if (pile->View().Visible || window_.Game().DragSource() == &pile->View()) piles.push_back(pile);
    std::stable_sort(piles.begin(), piles.end(), [](const PileWidget* a, const PileWidget* b) {
        return std::pair(a->View().Top, a->View().Left) < std::pair(b->View().Top, b->View().Left);
    });
    return piles;
}

void KeyboardPlay::ShowCursor() {
    shown_ = true;
    PileWidget* pile = Cursor();
    if (pile == nullptr || !pile->View().Visible) {
        const std::vector<PileWidget*> order = Order();
        if (order.empty()) return;
        pile = order.front();
    }
    MoveTo(*pile);
}

void KeyboardPlay::MoveTo(PileWidget& pile) {
    PileWidget* before = Cursor();
    depth_ = 1;
    if (before != nullptr && before != &pile) {
        before->setAccessibleDescription({});
        before->update();
    }
    pile.setFocus(Qt::TabFocusReason);
    pile.update();
    if (lifted_) FollowCursor();
}

void KeyboardPlay::Step(int by) {
    const std::vector<PileWidget*> order = Order();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), Cursor());
    const int count = static_cast<int>(order.size());
    const int here = at == order.end() ? (by > 0 ? -1 : 0) : static_cast<int>(at - order.begin());
    MoveTo(*order[static_cast<std::size_t>(((here + by) % count + count) % count)]);
}

// In a fanned pile Up takes one card more and Down one fewer; from a pile that shows
// one card they go to the nearest pile above or below.
void KeyboardPlay::StepVertically(int direction) {
    PileWidget* here = Cursor();
    if (here == nullptr) return;
    if (Fans(here->View()) && !lifted_) {
        ChangeDepth(-direction);
        return;
    }
    const QPoint from = here->geometry().center();
    PileWidget* nearest = nullptr;
    int nearestDistance = 0;
    for (PileWidget* pile : Order()) {
        const QPoint to = pile->geometry().center();
        const int down = (to.y() - from.y()) * direction;
        if (pile == here || down <= 0) continue;
        const int distance = down + kSidewaysWeight * std::abs(to.x() - from.x());
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = pile;
            nearestDistance = distance;
        }
    }
    if (nearest != nullptr) MoveTo(*nearest);
}

void KeyboardPlay::ChangeDepth(int by) {
    PileWidget* pile = Cursor();
    const TCardPileView& view = pile->View();
    const int depth = std::clamp(Depth(*pile) + by, 1, DeepestTake(view));
    if (depth == Depth(*pile)) return;
    depth_ = depth;
    pile->update();
    const CardRef& from = view.Pile.CardAt(view.Pile.GetCardCount() - depth);
    window_.Announce(QString("%1 from %2").arg(depth == 1 ? QString("1 card") : QString("%1 cards").arg(depth),
                                              Said(CardName(*from))));
}

void KeyboardPlay::Enter(PileWidget& pile) {
    if (lifted_)
        DropOn(pile);
    else
        Lift(pile);
}

// A press at the chosen card, then what the mouse does next: the lift of a drag, or,
// where nothing lifts, the click of a release on the same pile.
void KeyboardPlay::Lift(PileWidget& pile) {
    SolitaireGame& game = window_.Game();
    TCardPileView& view = pile.View();
    const TablePosition before = game.Position();
    const auto [x, y] = view.PressPoint(std::max(0, view.Pile.GetCardCount() - Depth(pile)));
    depth_ = 1;
    game.MouseDown(view, MouseButton::Left, {}, x, y);
    if (game.StartDrag(view)) {
        lifted_ = true;
        dragLayer_.Show(view.DragPile, view, HeldPlace(pile));
        pile.update();
        return;
    }
    game.Click(view);
    if (game.Position() == before) window_.Announce("Nothing to play at " + Said(PileTitle(view)) + ".");
}

// As a release over the pile: the drop lands where the game's drop test takes the
// cards, and on the source itself it puts them back. A refused pile leaves the cards
// held, to be taken elsewhere or put back with Escape.
void KeyboardPlay::DropOn(PileWidget& pile) {
    SolitaireGame& game = window_.Game();
    TCardPileView* source = game.DragSource();
    if (source == nullptr) {
        PutBack();
        return;
    }
    TCardPileView& target = pile.View();
    game.DragOver(&target);
    if (source->Destination != &target && source != &target) {
        const CardRef& bottom = source->DragPile.CardAt(0);
        window_.Announce("Cannot put " + Said(CardName(*bottom)) + " on " + Said(PileTitle(target)) + ".");
        return;
    }
    lifted_ = false;
    dragLayer_.End();
    if (source->Destination == &target)
        game.Drop();
    else
        game.CancelDrag();
    pile.update();
}

void KeyboardPlay::SendHome(PileWidget& pile) {
    if (lifted_) return;
    SolitaireGame& game = window_.Game();
    const TablePosition before = game.Position();
    game.DoubleClick(pile.View());
    if (game.Position() == before) window_.Announce("Nothing goes home from " + Said(PileTitle(pile.View())) + ".");
}

// The held cards pass over the pile as the pointer would, and hang over it.
void KeyboardPlay::FollowCursor() {
    PileWidget* pile = Cursor();
    if (pile == nullptr) return;
    window_.Game().DragOver(&pile->View());
    dragLayer_.Follow(HeldPlace(*pile));
}

QPoint KeyboardPlay::HeldPlace(const PileWidget& pile) const {
    const TCardPileView& view = pile.View();
    const int next = view.Pile.GetCardCount();
    return pile.mapTo(&window_, QPoint(view.CardLeft(next), view.CardTop(next))) + kHeldOffset;
}
