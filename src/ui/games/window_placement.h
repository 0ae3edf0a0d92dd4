#pragma once

#include <QRect>
#include <filesystem>
#include <optional>
#include <string>

class QWidget;

// Keeps a window where the player left it, in the window's placement section.
namespace placement {

// Puts the window back at its saved normal frame rectangle, the size only where it may
// change, and maximises it when it was closed maximised. A window not framed yet by
// the window manager is fitted with the frame of another window of the program; its
// own frame may differ (a resizable window has a grip), so the rectangle is returned
// to be fitted again with FitToFrame once the window is Framed.
std::optional<QRect> Restore(QWidget& window, const std::filesystem::path& file, const std::string& section,
                             bool keepHeight);
void FitToFrame(QWidget& window, const QRect& normalFrame, bool keepHeight);
bool Framed(const QWidget& window);
// Saves the window's frame rectangle; `destroying` marks a save made on the way out.
void Save(const QWidget& window, const std::filesystem::path& file, const std::string& section, bool destroying);

}  // namespace placement
