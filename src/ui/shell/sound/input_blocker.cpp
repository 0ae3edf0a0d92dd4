#include "shell/sound/input_blocker.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// What the player did, held back during the wait and delivered afterwards.
bool IsHeldInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Input that cannot wait for later: it is dropped.
bool IsDroppedInput(QEvent::Type type) {
    switch (type) {
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace

TInputBlocker::TInputBlocker() {
    QCoreApplication::instance()->installEventFilter(this);
}

// Posted in order, the held input runs after everything the wait left behind; a
// later wait in the game holds whatever of it is still to come.
TInputBlocker::~TInputBlocker() {
    QCoreApplication::instance()->removeEventFilter(this);
    for (TDeferredEvent& deferred : Deferred)
        if (deferred.Receiver) QCoreApplication::postEvent(deferred.Receiver, deferred.Event.release());
}

bool TInputBlocker::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (IsHeldInput(type)) {
        Deferred.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    if (IsDroppedInput(type)) {
        if (type == QEvent::Close) event->ignore();  // a close event left accepted lets QWidget::close() go ahead
        return true;
    }
    return false;
}
