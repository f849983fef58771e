#pragma once

#include <QString>

namespace vuziri {

// Options of the common open and save file dialogs.
struct FileDialogOptions {
    QString title;
    QString filter;           // "Vuziri vizsgálatok(*.szo)|*.szo"
    QString initialFolder;    // logical or host
    QString defaultExtension; // "szo", without the dot
    QString fileName;         // proposed name
    bool confirmOverwrite = true;
};

// Everything through which the program talks to the user outside its own
// windows: message boxes, questions, file dialogs, the warning sound and the
// web browser. The program installs the Qt one; tests a scripted one.
class Prompter {
public:
    virtual ~Prompter() = default;

    // One-button message box captioned "VUZIRI".
    virtual void message(const QString& text) = 0;
    // Yes/No box captioned "VUZIRI"; true for Yes.
    [[nodiscard]] virtual bool question(const QString& text) = 0;
    // The chosen path (a host path), or empty when cancelled.
    [[nodiscard]] virtual QString openFileName(const FileDialogOptions& options) = 0;
    [[nodiscard]] virtual QString saveFileName(const FileDialogOptions& options) = 0;
    virtual void warningSound() = 0;
    // Hands a document (logical or host path) to the user's web browser;
    // false when no browser could be started for it.
    [[nodiscard]] virtual bool openDocument(const QString& path) = 0;
};

} // namespace vuziri
