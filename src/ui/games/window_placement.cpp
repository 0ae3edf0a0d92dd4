#include "games/window_placement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "games/shell_services.h"
#include "platform/x11_display.h"
#include "services/placement.h"

namespace placement {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
// No window of the program is usable smaller than this on either side.
constexpr int kLeastSide = 32;

// The frame the window manager puts round the client area, as far as it is known. The
// window manager's own announcement comes first: Qt's figure can be caught half-way
// through the framing and kept (negative, even); a figure that cannot be is unknown.
QMargins FrameMargins(const QWidget& window) {
    if (const auto announced = x11::FrameExtents(window)) return *announced;
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const bool possible = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return possible ? margins : QMargins();
}

// A window that has not been framed yet takes the frame of one that has: the window
// manager decorates the program's main windows alike. Without a window manager, or
// before any window was framed, there is no frame.
QMargins ExpectedFrame(const QWidget& window) {
    const QMargins own = FrameMargins(window);
    if (!own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->windowType() != Qt::Window) continue;
        const QMargins frame = FrameMargins(*other);
        if (!frame.isNull()) return frame;
    }
    return {};
}

}  // namespace

// The saved rectangle is the normal frame rectangle: the client area goes inside it.
// A window closed maximised comes back there too, as it stood before the maximise:
// the show state is saved but not restored.
std::optional<QRect> Restore(QWidget& window, const std::filesystem::path& file, const std::string& section,
                             bool keepHeight) {
    const auto saved = LoadPlacement(file, section);
    if (!saved || saved->right <= saved->left || saved->bottom <= saved->top) return std::nullopt;
    const QRect normalFrame(QPoint(saved->left, saved->top), QPoint(saved->right - 1, saved->bottom - 1));
    const bool framed = !FrameMargins(window).isNull();
    FitToFrame(window, normalFrame, keepHeight);
    if (framed) return std::nullopt;
    return normalFrame;
}

void FitToFrame(QWidget& window, const QRect& normalFrame, bool keepHeight) {
    QRect client = normalFrame.marginsRemoved(ExpectedFrame(window));
    if (keepHeight) client.setHeight(window.height());
    // A damaged file may hold a place with no room for the table: the window keeps the
    // size it opened with rather than come back too small to be seen.
    if (client.width() < kLeastSide || client.height() < kLeastSide) client.setSize(window.size());
    client.setSize(client.size().expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
    window.setGeometry(client);
}

bool Framed(const QWidget& window) { return !FrameMargins(window).isNull(); }

void Save(const QWidget& window, const std::filesystem::path& file, const std::string& section, bool destroying) {
    // A maximised or minimised window keeps its normal place for the next opening.
    const bool normal = !window.isMinimized() && !window.isMaximized();
    QMargins margins = FrameMargins(window);
    if (!normal) {
        const auto* keeper = window.findChild<const Keeper*>(QString(), Qt::FindDirectChildrenOnly);
        if (keeper != nullptr && keeper->NormalFrame()) margins = *keeper->NormalFrame();
    }
    const QRect frame = (normal ? window.geometry() : window.normalGeometry()).marginsAdded(margins);
    WindowPlacement placement;
    placement.showCmd = window.isMinimized() ? kShowMinimized : window.isMaximized() ? kShowMaximized : kShowNormal;
    placement.left = frame.left();
    placement.top = frame.top();
    placement.right = frame.left() + frame.width();
    placement.bottom = frame.top() + frame.height();
    placement.visible = destroying;
    SavePlacement(file, section, placement);
}

Keeper::Keeper(QWidget& window, std::string section, bool keepHeight)
    : QObject(&window), window_(window), section_(std::move(section)), keepHeight_(keepHeight) {
    window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool Keeper::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (!restored_) {
            restored_ = true;
            pendingFrame_ = Restore(window_, Shell().settingsFile, section_, keepHeight_);
        }
        break;
    // Not paints: they come with every drag, and the framing is announced anyway.
    case QEvent::Move:
    case QEvent::Resize:
        if (pendingFrame_ || !normalFrame_) QTimer::singleShot(0, this, [this] { FrameKnown(); });
        break;
    default:
        break;
    }
    return false;
}

bool Keeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (window_.windowHandle() != nullptr && x11::IsFrameExtentsChange(eventType, message, window_.winId()))
        QTimer::singleShot(0, this, [this] { FrameKnown(); });
    return false;
}

// Called once events have settled, so that the window's state is the window manager's.
void Keeper::FrameKnown() {
    if (!Framed(window_) || window_.windowState() != Qt::WindowNoState) return;
    normalFrame_ = FrameMargins(window_);
    if (!pendingFrame_) return;
    const QRect frame = *pendingFrame_;
    pendingFrame_.reset();
    FitToFrame(window_, frame, keepHeight_);
}

}  // namespace placement
