/*
 * Runs a modeless window in which one suggestion list, named by its ListKey, is edited as plain
 * lines. openList reads a list with readPickList; saveShownList writes the typed lines with
 * writePickList and then shows the lines it returns. Both run under runGuarded, and when that
 * returns false, the editor keeps its current list and lines. The Kész button, the close box and
 * Escape all save before the window goes.
 */
#include "subjectwindows/picklisteditor.h"

#include "platform/commandguard.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vuziri {

PickListEditor::PickListEditor(Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Vizsgálatvezetők listájának módosítása"));
    linesEdit = new QPlainTextEdit(this);
    linesEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    linesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    doneButton = new QPushButton(QStringLiteral("Kész"), this);
    connect(doneButton, &QPushButton::clicked, this, &PickListEditor::finishEditing);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(doneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(linesEdit);
    layout->addLayout(buttons);
    resize(420, 360);
}

void PickListEditor::openList(const ListKey& key)
{
    // Opening the list already shown only brings the window forward, so lines typed but not saved
    // are kept.
    if (key == m_listKey && isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (!saveShownList())
        return;
    QStringList lines;
    if (!runGuarded(m_prompter, [&] { lines = readPickList(key); }))
        return;
    // The key is taken only after a successful read, so a failed read leaves the old key and lines
    // in place.
    m_listKey = key;
    setWindowTitle(PickListCaption(key));
    showLines(lines);
    show();
    raise();
    activateWindow();
}

QStringList PickListEditor::typedLines() const
{
    // Splits on newlines only, so an empty text gives one empty line.
    return linesEdit->toPlainText().split(QLatin1Char('\n'));
}

void PickListEditor::finishEditing()
{
    if (saveShownList())
        hide();
}

void PickListEditor::closeEvent(QCloseEvent* event)
{
    saveOnClose(event);
}

void PickListEditor::saveOnClose(QCloseEvent* event)
{
    if (saveShownList())
        event->accept();
    else
        event->ignore();
}

void PickListEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close, so closeEvent saves the list, and it stays open if the save
        // fails.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PickListEditor::saveShownList()
{
    // There is nothing to save before any list was opened, or while the window is hidden.
    if (m_listKey.isEmpty() || !isVisible())
        return true;
    QStringList saved;
    if (!runGuarded(m_prompter, [&] { saved = writePickList(m_listKey, typedLines()); }))
        return false;
    // Shows the lines as writePickList returned them, which may differ from those typed.
    showLines(saved);
    return true;
}

void PickListEditor::showLines(const QStringList& lines)
{
    linesEdit->setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace vuziri
