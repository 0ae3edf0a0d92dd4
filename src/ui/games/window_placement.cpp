#include "games/window_placement.h"

#include <QApplication>
#include <QWidget>

#include "services/placement.h"

namespace placement {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

// The frame the window manager puts round the client area, as far as it is known.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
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

// The saved rectangle is the normal frame rectangle: the client area goes inside it,
// and a window closed maximised comes back maximised over that normal place.
std::optional<QRect> Restore(QWidget& window, const std::filesystem::path& file, const std::string& section,
                             bool keepHeight) {
    const auto saved = LoadPlacement(file, section);
    if (!saved || saved->right <= saved->left || saved->bottom <= saved->top) return std::nullopt;
    const QRect normalFrame(QPoint(saved->left, saved->top), QPoint(saved->right - 1, saved->bottom - 1));
    const bool framed = !FrameMargins(window).isNull();
    FitToFrame(window, normalFrame, keepHeight);
    if (saved->showCmd == kShowMaximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (framed) return std::nullopt;
    return normalFrame;
}

void FitToFrame(QWidget& window, const QRect& normalFrame, bool keepHeight) {
    QRect client = normalFrame.marginsRemoved(ExpectedFrame(window));
    if (keepHeight) client.setHeight(window.height());
    client.setSize(client.size().expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
    window.setGeometry(client);
}

bool Framed(const QWidget& window) { return !FrameMargins(window).isNull(); }

void Save(const QWidget& window, const std::filesystem::path& file, const std::string& section, bool destroying) {
    // A maximised or minimised window keeps its normal place for the next opening.
    const bool normal = !window.isMinimized() && !window.isMaximized();
    const QRect frame = normal ? window.frameGeometry() : window.normalGeometry().marginsAdded(FrameMargins(window));
    WindowPlacement placement;
    placement.showCmd = window.isMinimized() ? kShowMinimized : window.isMaximized() ? kShowMaximized : kShowNormal;
    placement.left = frame.left();
    placement.top = frame.top();
    placement.right = frame.left() + frame.width();
    placement.bottom = frame.top() + frame.height();
    placement.visible = destroying;
    SavePlacement(file, section, placement);
}

}  // namespace placement
