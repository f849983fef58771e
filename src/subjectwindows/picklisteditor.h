#pragma once

#include "examination/picklists.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace vuziri {

class Prompter;

// The list editor: a modeless window, kept above the others, in which the user
// edits one suggestion list. Every way out of it saves the list shown; a list
// that cannot be written keeps the editor open with its lines.
class PickListEditor : public QWidget {
    Q_OBJECT
public:
    explicit PickListEditor(Prompter& prompter, QWidget* parent = nullptr);

    // "Lista módosítása" of a field: saves the list shown before switching,
    // loads the list and shows the editor. A list that cannot be read, or a
    // shown list that cannot be saved, keeps the editor as it was.
    void openList(const ListKey& key);

    [[nodiscard]] const ListKey& listKey() const { return m_listKey; }
    // The lines of linesEdit as typed.
    [[nodiscard]] QStringList typedLines() const;

    void finishEditing();

    QPlainTextEdit* linesEdit;
    QPushButton* doneButton;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void saveOnClose(QCloseEvent* event);
    [[nodiscard]] bool saveShownList();
    void showLines(const QStringList& lines);

    Prompter& m_prompter;
    ListKey m_listKey;
};

} // namespace vuziri
