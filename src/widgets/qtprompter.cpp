/*
 * Implements the Prompter with Qt: message boxes captioned "VUZIRI" for messages and yes/no
 * questions, file dialogs built from FileDialogOptions, the application beep, and opening a file
 * with the desktop's handler. Every box and dialog is parented on owner(), which prefers the
 * active window, then the active modal widget, then the given parent. Logical paths become host
 * paths, and "label|pattern" filters become Qt's ";;"-separated form.
 */
#include "widgets/qtprompter.h"

#include "platform/logicalpath.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace vuziri {
namespace {

const QString caption = QStringLiteral("VUZIRI");

QFileDialog::Options dialogOptions(const FileDialogOptions& options)
{
    QFileDialog::Options result;
    // Qt confirms overwriting by default; the flag is set only when the caller turns confirmation
    // off.
    if (!options.confirmOverwrite)
        result |= QFileDialog::DontConfirmOverwrite;
    return result;
}

QString startPath(const FileDialogOptions& options)
{
    const QString folder = hostPath(options.initialFolder);
    // With a file name the dialog starts with that name preselected in the folder.
    return options.fileName.isEmpty() ? folder : folder + QLatin1Char('/') + options.fileName;
}

} // namespace

QString qtFilter(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts are taken in label/pattern pairs; a trailing label with no pattern is dropped.
    // "Képek|*.bmp" gives "Képek (*.bmp)", while "Vuziri vizsgálatok(*.szo)|*.szo" stays as it is
    // because the label already holds the pattern.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& label = parts.at(i);
        const QString& pattern = parts.at(i + 1);
        result.append(label.contains(pattern)
                          ? label
                          : label + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    // A filter with no '|' forms no pair and is passed on unchanged.
    return result.isEmpty() ? filter : result.join(QStringLiteral(";;"));
}

namespace {

bool isShown(const QWidget* window)
{
    return window != nullptr && window->isVisible() && !window->isMinimized();
}

// A modal dialog blocks every window but its own descendants.
bool isBlockedBy(const QWidget* window, const QWidget* modal)
{
    // A window inside the modal dialog's parent chain still takes input.
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return true;
}

} // namespace

QWidget* QtPrompter::owner() const
{
    QWidget* active = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    // The active window wins when it is shown and either no modal widget is shown or it is not
    // blocked by it.
    if (isShown(active) && (!isShown(modal) || !isBlockedBy(active, modal)))
        return active;
    if (isShown(modal))
        return modal;
    // This may be null, and the box then opens without an owner.
    return m_parent;
}

namespace {

// In front of its owner and with the focus, also where the owner is kept on
// top of the other windows.
int showBox(QMessageBox& box)
{
    const QWidget* owner = box.parentWidget();
    // Copying the owner's stay-on-top flag keeps the box from opening behind it.
    if (owner != nullptr && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

} // namespace

void QtPrompter::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner());
    showBox(box);
}

bool QtPrompter::question(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No,
                    owner());
    // Any answer but Yes counts as no.
    return showBox(box) == QMessageBox::Yes;
}

QString QtPrompter::openFileName(const FileDialogOptions& options)
{
    return QFileDialog::getOpenFileName(owner(), options.title, startPath(options),
                                        qtFilter(options.filter), nullptr, dialogOptions(options));
}

QString QtPrompter::saveFileName(const FileDialogOptions& options)
{
    QFileDialog dialog(owner(), options.title, startPath(options), qtFilter(options.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added when the chosen name has none.
    dialog.setDefaultSuffix(options.defaultExtension);
    dialog.setOptions(dialogOptions(options));
    // A cancel or an empty selection gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtPrompter::warningSound()
{
    QApplication::beep();
}

bool QtPrompter::openDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(hostPath(path)));
}

} // namespace vuziri
