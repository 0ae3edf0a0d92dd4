/*
 * Builds the default prompt hooks, each showing a modal Qt dialog, and keeps one shared set that
 * PreferencePrompts hands out by reference, so a caller can replace single hooks and every later
 * call uses the replacement.
 */
#include "shell/preferences/preferences_prompts.h"

#include <QColorDialog>
#include <QMessageBox>

#include "shell/pictures/picture_file_dialog.h"

namespace {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

PreferencesPrompts DefaultPreferencePrompts() {
    PreferencesPrompts prompts;
    prompts.warning = [](QWidget* parent, const QString& text) {
        ShowMessage(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
    };
    prompts.error = [](QWidget* parent, const QString& text) {
        ShowMessage(parent, QMessageBox::Critical, QStringLiteral("Error"), text);
    };
    prompts.chooseColour = [](QWidget* parent, const QColor& start) -> std::optional<QColor> {
        QColorDialog dialog(start, parent);
        // Any result but Accepted, including closing the dialog's window, is reported as a cancel.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.selectedColor();
    };
    // The picture dialog itself is RunPictureFileDialog's work; this hook only forwards the
    // request.
    prompts.choosePicture = [](QWidget* parent, const PictureRequest& request) {
        return RunPictureFileDialog(parent, request);
    };
    return prompts;
}

PreferencesPrompts& PreferencePrompts() {
    // Created once, on the first call.
    static PreferencesPrompts prompts = DefaultPreferencePrompts();
    return prompts;
}
