#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "games/protocol.h"

class DragLayer;
class GameWindow;
class PileWidget;
class QLabel;
class QVariantAnimation;

// Shows a hinted move on the table without making it: the cards rise from their pile
// and glide to where they would go, stay there a moment, and are back in their place;
// a hinted click (a stock to turn) lifts the pile's top card and sets it down again.
// A note, when given, stands at the foot of the table a few seconds, long enough to
// read, past the cards' return. The game does not change, and the player's next press
// ends the show and the note at once.
class HintShow : public QObject {
    Q_OBJECT
public:
    explicit HintShow(GameWindow& window);
    ~HintShow() override;

    void Show(const GameMove& move, const QString& note = {});
    // The note shown with the move, or empty.
    QString Note() const;
    // Ends the show and the note.
    void Stop();
    // Whether the cards are still on their way (the note may outlast them).
    bool Showing() const;

private:
    void ShowNote(const QString& note);
    // The cards back in their place; the note stays until its time is up.
    void EndCards();

    GameWindow& window_;
    QPointer<DragLayer> layer_;
    QPointer<PileWidget> source_;
    QPointer<QVariantAnimation> animation_;
    QPointer<QLabel> note_;
    QTimer noteTimer_;
};
