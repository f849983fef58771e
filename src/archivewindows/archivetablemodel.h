#pragma once

#include "archive/archivecatalog.h"

#include <QAbstractTableModel>

#include <vector>

namespace vuziri {

// The rows of the catalogue that the search lets through, in its sort order.
// The catalogue filters and sorts; the model only shows the result, so that
// a keystroke costs one pass over prepared texts and one reset.
class ArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ArchiveTableModel(ArchiveCatalog& catalog, QObject* parent = nullptr);

    // Filters anew with the text (after a sync or a new sort order too).
    void setSearchText(const QString& text);
    [[nodiscard]] const QString& searchText() const { return m_searchText; }

    // The catalogue row shown at a model row.
    [[nodiscard]] const ArchiveRow& archiveRow(int row) const;
    [[nodiscard]] int catalogueIndex(int row) const { return m_visible.at(std::size_t(row)); }
    // The model row of a catalogue row; -1 when the search hides it.
    [[nodiscard]] int rowOfCatalogueIndex(int index) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    ArchiveCatalog& m_catalog;
    QString m_searchText;
    std::vector<int> m_visible;
};

} // namespace vuziri
