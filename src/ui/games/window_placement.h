#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <filesystem>
#include <optional>
#include <string>

class QWidget;

// Keeps a window where the player left it, in the window's placement section.
namespace placement {

// Puts the window back at its saved normal frame rectangle, the size only where it may
// change, not maximised even when it was closed maximised. A window not framed yet by
// the window manager is fitted with the frame of another window of the program; its
// own frame may differ (a resizable window has a grip), so the rectangle is returned
// to be fitted again with FitToFrame once the window is Framed.
std::optional<QRect> Restore(QWidget& window, const std::filesystem::path& file, const std::string& section,
                             bool keepHeight);
void FitToFrame(QWidget& window, const QRect& normalFrame, bool keepHeight);
bool Framed(const QWidget& window);
// Saves the window's frame rectangle; `destroying` marks a save made on the way out.
void Save(const QWidget& window, const std::filesystem::path& file, const std::string& section, bool destroying);

// Puts a window back where it was when it is first shown, in its placement section of
// the settings file. The window manager frames a window after its showing, so a place
// restored before the frame was known is fitted again, once, with the frame the window
// really has, so that it neither grows nor creeps from one opening to the next.
class Keeper : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    Keeper(QWidget& window, std::string section, bool keepHeight);
    // The frame the window had when it last stood normal, to save a maximised window's
    // normal place with the frame it will come back in.
    std::optional<QMargins> NormalFrame() const { return normalFrame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void FrameKnown();

    QWidget& window_;
    std::string section_;
    bool keepHeight_;
    bool restored_ = false;
    std::optional<QRect> pendingFrame_;
    std::optional<QMargins> normalFrame_;
};

}  // namespace placement
