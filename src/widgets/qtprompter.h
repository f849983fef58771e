#pragma once

#include "platform/prompter.h"

class QWidget;

namespace vuziri {

// The Prompter of the running program: Qt message boxes and file dialogs,
// the system's beep and the desktop's web browser.
class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text) override;
    [[nodiscard]] bool question(const QString& text) override;
    [[nodiscard]] QString openFileName(const FileDialogOptions& options) override;
    [[nodiscard]] QString saveFileName(const FileDialogOptions& options) override;
    void warningSound() override;
    [[nodiscard]] bool openDocument(const QString& path) override;

    // The window a box opens over: the window the user works in (a dialog or
    // a list editor kept on top, a test-taking window), else the modal
    // dialog, else the main window. A box belonging to a window behind a
    // dialog kept on top would open under that dialog and take the focus
    // there, and the program would look frozen.
    [[nodiscard]] QWidget* owner() const;

private:
    QWidget* m_parent;
};

// "Vuziri vizsgálatok(*.szo)|*.szo" as a Qt filter "Vuziri vizsgálatok(*.szo)".
[[nodiscard]] QString qtFilter(const QString& filter);

} // namespace vuziri
