/*
 * Starts, restarts and ends deals. NewGame, SelectDeal and Restart all pass through StartOver,
 * which may ask for confirmation, and for a new game may go through CloseQuery, which records an
 * abandoned game. StartOver then empties the piles and calls the game's Deal hook. A Deal hook
 * takes its deck from TakeDeck, which either copies the remembered dealt deck face down or builds
 * and shuffles a new one. FinishDeal resets the move count, history and lifecycle. RecordGame
 * writes the current game into the statistics section.
 */
#include "games/protocol.h"

#include <utility>

#include "cards/shuffle.h"
#include "games/command_line.h"
#include "services/profile.h"
#include "services/statistics.h"
#include "services/day_number.h"

void SolitaireGame::NewGame() { StartOver(false); }

void SolitaireGame::SelectDeal() {
    const std::optional<std::string> answer = host_.AskDealNumber(dealSeed_);
    // If the player cancels the question, nothing changes.
    if (!answer) return;
    const std::optional<std::uint32_t> number = ParseDealNumber(*answer);
    if (!number) {
        host_.Inform(DealNumberRefusal(*answer));
        return;
    }
    // BuildNewDeck consumes this number when StartOver goes on to deal.
    selectedDeal_ = number;
    StartOver(false);
    // Kept only for the deal it was chosen for: a refused confirmation drops it.
    selectedDeal_.reset();
}

void SolitaireGame::Restart() { StartOver(true); }

// New Game and Restart ask only once more moves than the limit were made; the close
// query asks from the limit on. At exactly the limit a New Game neither asks nor records.
void SolitaireGame::StartOver(bool replay) {
    if (moveCount_ > constants_.confirmationLimit && !Won()) {
        if (replay) {
            // Restart asks on its own and records nothing. A new game goes through CloseQuery,
            // which records the abandoned game when the player confirms.
            if (!host_.Confirm("Restart this game of " + constants_.gameName + "?")) return;
        } else if (!CloseQuery()) {
            return;
        }
    }
    // The piles are emptied only after any confirmation has passed.
    EmptyPlayingPiles();
    Deal(replay, false);
}

bool SolitaireGame::CloseQuery() {
    // With a limit of 3, exactly 3 moves already asks here, while StartOver asks only from 4 on.
    // Won games close without being recorded here.
    if (moveCount_ < constants_.confirmationLimit || Won()) {
        host_.SetCloseAllowed(true);
        return true;
    }
    if (host_.Confirm("Quit this game of " + constants_.gameName + "?")) {
        host_.SetCloseAllowed(true);
        RecordGame();
        return true;
    }
    // A refusal tells the host to keep the window open.
    host_.SetCloseAllowed(false);
    return false;
}

void SolitaireGame::Close() {
    lifecycle_ = Lifecycle::Closing;
    host_.ReleasePeek();
    dragSource_ = nullptr;
    history_.Clear();
    for (const auto& view : views_) {
        view->Pile.Empty(true);
        view->DragPile.Empty(false);
        view->PickedCard = nullptr;
        view->Destination = nullptr;
    }
    dealtDeck_.Empty(false);
}

void SolitaireGame::EmptyPlayingPiles() {
    for (const auto& view : views_) {
        view->Pile.Empty(true);
        view->DragPile.Empty(false);
        view->PickedCard = nullptr;
        // Each view is repainted so the table shows empty before the new deal is laid out.
        view->Repaint();
    }
}

void SolitaireGame::BuildNewDeck(TCardPile& into, bool quiet) {
    for (int deck = 0; deck < constants_.decks; ++deck) into.AddDeck();
    // A selected deal counts with the game's usual statistics, like any other deal.
    if (selectedDeal_) SetStatisticsSection("");
    // std::exchange empties selectedDeal_, so a chosen number serves one deal only. Otherwise the
    // host supplies the next seed.
    dealSeed_ = shuffle::SeedForNewDeal(selectedDeal_ ? std::exchange(selectedDeal_, std::nullopt) : host_.NextDealSeed());
    if (TMenuItem* item = MenuItem(Command::SelectDeal)) item->Caption = SelectDealCaption(dealSeed_);
    into.Shuffle();
    // The old dealt deck is emptied first, so dealtDeck_ holds exactly this shuffled order for a
    // later Restart.
    dealtDeck_.Empty(false);
    into.CopyPileTo(dealtDeck_);
    if (!quiet) Play(Sound::Shuffle);
}

void SolitaireGame::ReplayDealtDeck(TCardPile& into) {
    dealtDeck_.CopyPileTo(into);
    // Every card is turned face down so the replay deals as if the deck were fresh.
    for (const CardRef& card : into.Cards) card->FaceUp = false;
}

void SolitaireGame::TakeDeck(TCardPile& into, bool replay, bool quiet, TCardPileView* shownIn) {
    if (replay) {
        ReplayDealtDeck(into);
        if (shownIn) shownIn->Repaint();
        // A replay sounds even when the deal is quiet.
        Play(Sound::Restart);
    } else {
        BuildNewDeck(into, quiet);
        if (shownIn) shownIn->Repaint();
    }
}

bool SolitaireGame::Animating(bool quiet) const { return !quiet && host_.DealAnimationOn(); }

void SolitaireGame::FinishDeal() {
    for (const auto& view : views_) view->Repaint();
    moveCount_ = 0;
    history_.Clear();
    lifecycle_ = Lifecycle::Untouched;
    // The counter changes with every deal, so an autoplay pass that was overtaken by a new deal
    // can notice it.
    ++dealNumber_;
}

void SolitaireGame::RecordGame() {
    TProfile profile(StatisticsSection(), settingsFile_);
    // The move limit is passed along with the move count, and the record is dated with today's
    // local day number.
    UpdateStatistics(profile, GameRecord{moveCount_, constants_.confirmationLimit, Won(), score_},
                     LocalNowDayNumber());
}
