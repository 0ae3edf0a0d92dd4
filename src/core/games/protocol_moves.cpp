#include "games/protocol.h"

void SolitaireGame::CountMove() {
    ++moveCount_;
    if (lifecycle_ == Lifecycle::Untouched) lifecycle_ = Lifecycle::InPlay;
}

// Each send home runs this step, and the step runs the autoplay pass again, so
// autoplay carries on until nothing more fits.
void SolitaireGame::AfterMoveStep() {
    UpdateScoreAndCaption();
    if (score_ == constants_.winningScore) {
        Win();
        if (AutoplayAfterWin()) RunAutoplayPass();
        return;
    }
    RunAutoplayPass();
}

void SolitaireGame::RunAutoplayPass() {
    if (autoplay_) AutoplayPass();
}

void SolitaireGame::AutoplayFrom(std::initializer_list<PileRole> roles) {
    autoplayCandidates_.clear();
    for (PileRole role : roles)
        for (TCardPileView* pile : Group(role)) autoplayCandidates_.push_back(pile);
}

// Each send home runs a fresh pass of its own, so sending goes on until nothing fits.
// A win in the middle of the pass may have dealt anew from the win window: the rest of
// this pass belongs to the finished game.
void SolitaireGame::AutoplayPass() {
    const int deal = dealNumber_;
    for (TCardPileView* pile : autoplayCandidates_) {
        const CardRef top = pile->Pile.Top();
        if (dealNumber_ == deal && top && AutoplaySendsHome(*top)) SendHome(*pile);
    }
}

void SolitaireGame::Win() {
    lifecycle_ = Lifecycle::Won;
    if (history_.MenuItem) history_.MenuItem->Enabled = false;
    ForgetRedo();
    OnWin();
    RecordGame();
    switch (host_.ShowWinWindow()) {
    case WIN_NEW_GAME:
        NewGame();
        break;
    case WIN_STATISTICS:
        host_.ShowStatistics();
        break;
    default:
        break;
    }
}

void SolitaireGame::TakeBackOneRecord() {
    history_.Peek();
    history_.RestoreLast();
    if (history_.LastSource) history_.LastSource->Repaint();
    if (history_.LastTarget) history_.LastTarget->Repaint();
    history_.DropLast();
}
