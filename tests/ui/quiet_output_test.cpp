#include <QColorDialog>
#include <QFileDialog>
#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/quiet_output.h"

namespace {

// Qt's dialogs save their history through QSettings under "QtProject"; with the
// program's settings kept out, that history goes nowhere and no file is written.
TEST(QuietOutputTest, QtsOwnDialogSettingsAreNeverWritten) {
    KeepQtSettingsOut();
    {
        QColorDialog colours;
        QColorDialog::setCustomColor(0, Qt::red);
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setDirectory(QDir::tempPath());
    }
    QSettings qtProject(QSettings::UserScope, "QtProject");
    qtProject.setValue("probe", 1);
    qtProject.sync();
    EXPECT_NE(qtProject.status(), QSettings::NoError);
    EXPECT_FALSE(std::filesystem::exists(qtProject.fileName().toStdString()));
}

}  // namespace
