/*
 * Qt's messages pass through one handler: in verbose mode, and for fatal messages, they go on to
 * the handler that was installed before; otherwise only critical messages are printed, each as one
 * line on stderr. Every QSettings format and scope is pointed below a device file.
 */
#include "platform/quiet_output.h"

#include <QSettings>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Beneath a device file no folder can ever be made, so nothing lands there.
const char* const kNowhere = "/dev/null/tablewise";

// The handler that was installed before QuietMessage.
QtMessageHandler qtHandler = nullptr;

// Only the first character is checked: "1" and "yes" turn it on, while "", "0" and "01" leave it
// off.
bool Verbose() {
    const char* verbose = std::getenv("TABLEWISE_VERBOSE");
    return verbose != nullptr && *verbose != '\0' && *verbose != '0';
}

void QuietMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (Verbose() || type == QtFatalMsg) {
        if (qtHandler) qtHandler(type, context, message);
        return;
    }
    if (type != QtCriticalMsg) return;
    // simplified() turns line breaks and runs of spaces into single spaces, so the message stays
    // on one line.
    std::fprintf(stderr, "tablewise: %s\n", qPrintable(message.simplified()));
}

}  // namespace

void InstallQuietMessages() { qtHandler = qInstallMessageHandler(QuietMessage); }

void KeepQtSettingsOut() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QString::fromLatin1(kNowhere));
}
