/*
 * Shows the filtered, sorted rows of the catalogue to a Qt view without copying them.
 * setSearchText asks the catalogue for the catalogue indices that pass the search, and every later
 * call maps a model row through m_visible to a catalogue row. Those indices point into the
 * catalogue's current rows, so after a sync or a new sort setSearchText must run again before the
 * view reads.
 */
#include "archivewindows/archivetablemodel.h"

#include <QBrush>
#include <QColor>

namespace vuziri {

ArchiveTableModel::ArchiveTableModel(ArchiveCatalog& catalog, QObject* parent)
    : QAbstractTableModel(parent), m_catalog(catalog)
{
}

void ArchiveTableModel::setSearchText(const QString& text)
{
    // The reset wraps both assignments, so views drop their indices before m_visible changes under
    // them.
    beginResetModel();
    m_searchText = text;
    m_visible = m_catalog.filter(text);
    endResetModel();
}

const ArchiveRow& ArchiveTableModel::archiveRow(int row) const
{
    // Two steps: the model row picks a catalogue index from m_visible, which picks the row;
    // m_visible.at throws for a model row past the visible count.
    return m_catalog.rows().at(std::size_t(m_visible.at(std::size_t(row))));
}

int ArchiveTableModel::rowOfCatalogueIndex(int index) const
{
    // A linear search over the visible indices; selectSamePerson runs it once or twice for each
    // examination of a person.
    const auto found = std::find(m_visible.begin(), m_visible.end(), index);
    return found == m_visible.end() ? -1 : int(found - m_visible.begin());
}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

int ArchiveTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ArchiveColumnCount;
}

QVariant ArchiveTableModel::data(const QModelIndex& index, int role) const
{
    // An index kept from before the last reset may point past the rows now shown; it gets no data
    // instead of an out-of-range lookup.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ArchiveRow& row = archiveRow(index.row());
    const auto column = ArchiveColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return row.text(column);
    case Qt::ToolTipRole:
        return row.entry.problem.isEmpty() ? QVariant() : row.text(ArchiveColumn::Problem);
    case Qt::ForegroundRole:
        // The unreadable check comes first, so a row that is unreadable and also has a problem
        // gets the first brush.
        if (row.entry.unreadable)
            return QBrush(QColor(0xb0, 0x10, 0x10));
        if (!row.entry.problem.isEmpty())
            return QBrush(QColor(0x9a, 0x5a, 0x00));
        return {};
    case Qt::TextAlignmentRole:
        return column == ArchiveColumn::Age ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                            : QVariant();
    default:
        return {};
    }
}

QVariant ArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return archiveColumnTitle(ArchiveColumn(section));
    return {};
}

} // namespace vuziri
