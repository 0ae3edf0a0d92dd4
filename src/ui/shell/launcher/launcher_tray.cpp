/*
 * Puts the launcher in the system tray: the icon carries a menu whose Restore and Exit items call
 * the functions the launcher hands in. A click or double click on the icon calls the same restore
 * function. SetActive shows or hides the icon and remembers the state that Active() reports.
 */
#include "shell/launcher/launcher_tray.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

TLauncherTray::TLauncherTray(const QPixmap& icon, std::function<void()> restore, std::function<void()> exit)
    : menu_(std::make_unique<QMenu>()), icon_(std::make_unique<QSystemTrayIcon>(QIcon(icon))) {
    QAction* restore1 = menu_->addAction(QStringLiteral("&Restore"));
    restore1->setObjectName(QStringLiteral("Restore1"));
    // The action itself is the context object, so the connection ends when the action goes away
    // with the menu.
    QObject::connect(restore1, &QAction::triggered, restore1, restore);
    QAction* exit1 = menu_->addAction(QStringLiteral("&Exit"));
    exit1->setObjectName(QStringLiteral("Exit1"));
    QObject::connect(exit1, &QAction::triggered, exit1, exit);

    icon_->setToolTip(QStringLiteral("Tablewise!"));
    // menu_ still owns the menu; this is why the destructor has to drop the icon first.
    icon_->setContextMenu(menu_.get());
    // Many trays report only a plain click, so a click restores as a double click does.
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [restore](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) restore();
                     });
}

// The icon goes before the menu it refers to.
TLauncherTray::~TLauncherTray() { icon_.reset(); }

void TLauncherTray::SetActive(bool active) {
    active_ = active;
    icon_->setVisible(active);
}

bool TLauncherTray::Available() const { return QSystemTrayIcon::isSystemTrayAvailable(); }
