#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

// While it lives, user input waits: mouse, keys, wheel and shortcuts are held back
// and delivered in their order once it ends, while painting and timers go on. It is
// how a sound that the game waits for holds the game still without freezing the
// screen or losing a click: five quick presses of Space are five stock turns.
// Touch and tablet input and window-close requests during the wait are dropped.
class TInputBlocker : public QObject {
public:
    TInputBlocker();
    ~TInputBlocker() override;
    TInputBlocker(const TInputBlocker&) = delete;
    TInputBlocker& operator=(const TInputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TDeferredEvent {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };

    std::vector<TDeferredEvent> Deferred;
};
