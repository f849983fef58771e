#pragma once

#include "archive/archivecatalog.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vuziri {

class ArchiveTableModel;
class ComparisonWindow;
class Prompter;

// "Vizsgálati archívum": every examination of the archive in a table that the
// search field filters at each keystroke; open, compare over time, forget.
class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    // Opens an examination as "Megnyitás" does; false when it failed (the
    // owner has shown why).
    using OpenExamination = std::function<bool(const QString& path)>;

    ArchiveWindow(Prompter& prompter, const QString& archiveFolder, const QString& cachePath,
                  QWidget* parent = nullptr);
    ~ArchiveWindow() override;

    void setOpenExamination(OpenExamination open) { m_open = std::move(open); }

    // Brings the table up to date with the archive folder (at every showing,
    // activation and save); the search and the sort stay.
    void refresh();
    // Enter or a double click: the current row's examination.
    void openCurrent();
    // "ugyanaz a személy": selects every examination of the current row's
    // person (same name and birth date), clearing a search that hides some.
    void selectSamePerson();
    // "Összehasonlítás": the selected examinations side by side.
    void compareSelected();
    // "Törlés": the selected examinations forgotten, after one question.
    void forgetSelected();

    [[nodiscard]] ArchiveCatalog& catalog() { return m_catalog; }
    [[nodiscard]] ArchiveTableModel& model() { return *m_model; }
    [[nodiscard]] const ArchiveTableModel& model() const { return *m_model; }
    // The files of the selected rows, in table order.
    [[nodiscard]] QStringList selectedFiles() const;

    QLineEdit* searchEdit;
    QComboBox* sortCombo;
    QTableView* table;
    QPushButton* openButton;
    QPushButton* samePersonButton;
    QPushButton* compareButton;
    QPushButton* deleteButton;
    QLabel* statusLabel;
    ComparisonWindow* comparisonWindow;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWidgets();
    void layOut();
    void connectWidgets();
    void setColumnWidths();
    void search(const QString& text);
    void sortByColumn(int column, Qt::SortOrder order);
    // The rows the user has chosen, by file name: a new search, sort or
    // refresh rebuilds the table, and what is chosen stays chosen.
    struct Choice {
        QString current;
        QSet<QString> selected;
    };
    [[nodiscard]] Choice choice() const;
    void restoreChoice(const Choice& choice);
    void updateStatus();

    Prompter& m_prompter;
    ArchiveCatalog m_catalog;
    ArchiveTableModel* m_model;
    OpenExamination m_open;
    QString m_folderProblem;
    bool m_refreshing = false;
};

} // namespace vuziri
