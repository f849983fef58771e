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
class TVV_lista : public QWidget {
    Q_OBJECT
public:
    explicit TVV_lista(Prompter& prompter, QWidget* parent = nullptr);

    // "Lista módosítása" of a field: saves the list shown before switching,
    // loads the list and shows the editor. A list that cannot be read, or a
    // shown list that cannot be saved, keeps the editor as it was.
    void openList(const ListKey& key);

    [[nodiscard]] const ListKey& listKey() const { return m_listKey; }
    // The lines of Memo1 as typed.
    [[nodiscard]] QStringList typedLines() const;

    void keszClick();

    QPlainTextEdit* Memo1;
    QPushButton* kesz;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormClose(QCloseEvent* event);
    [[nodiscard]] bool saveShownList();
    void showLines(const QStringList& lines);

    Prompter& m_prompter;
    ListKey m_listKey;
};

} // namespace vuziri
