#pragma once

#include <QObject>
#include <QPointer>

#include "games/protocol.h"

class DragLayer;
class GameWindow;
class PileWidget;
class QVariantAnimation;

// Shows a hinted move on the table without making it: the cards rise from their pile
// and glide to where they would go, stay there a moment, and are back in their place;
// a hinted click (a stock to turn) lifts the pile's top card and sets it down again.
// The game does not change, and the player's next press ends the show at once.
class HintShow : public QObject {
    Q_OBJECT
public:
    explicit HintShow(GameWindow& window);
    ~HintShow() override;

    void Show(const GameMove& move);
    void Stop();
    bool Showing() const;

private:
    GameWindow& window_;
    QPointer<DragLayer> layer_;
    QPointer<PileWidget> source_;
    QPointer<QVariantAnimation> animation_;
};
