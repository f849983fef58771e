/*
 * Holds the record of choices and turns each change into a changed() signal. Setters compare with
 * the stored value first and emit nothing when it is equal. Nested Batch objects hold the signals
 * back until the outermost one ends, and then send one. The free functions derive the four mark
 * tables from the 48 codes: each code's factor takes the next free row of its column. In
 * simplified entry, cells can instead be toggled directly.
 */
#include "choices/choicerecord.h"

#include <stdexcept>

namespace vuziri {
namespace {

void checkRange(int value, int first, int last, const char* what)
{
    if (value < first || value > last)
        throw std::out_of_range(what);
}

// Profile 2, series 3, slot 4 gives ((1 * 6) + 2) * 4 + 3 = 35; the array spans 0..47, and any
// argument out of range throws first.
int codeIndex(int profile, int series, int slot)
{
    checkRange(profile, 1, ProfileCount, "profile out of range");
    checkRange(series, 1, SeriesCount, "series out of range");
    checkRange(slot, 1, SlotCount, "slot out of range");
    return ((profile - 1) * SeriesCount + (series - 1)) * SlotCount + (slot - 1);
}

} // namespace

std::optional<int> NextFreeRow(const MarkTable& table, Sign sign, int column)
{
    for (int step = 0; step < MarkRows; ++step) {
        // Liked marks fill from the bottom: step 0 checks row 5, then row 4 and upwards. Disliked
        // marks fill from row 0 downwards.
        const int row = sign == Sign::Liked ? MarkRows - 1 - step : step;
        if (!table.marked(row, column))
            return row;
    }
    return std::nullopt;
}

QString MarkTable::cellText(int row, int column) const
{
    return marked(row, column) ? QStringLiteral("X") : QString();
}

int MarkTable::columnCount(int column) const
{
    int count = 0;
    for (int row = 0; row < MarkRows; ++row)
        count += marked(row, column) ? 1 : 0;
    return count;
}

int MarkTable::markCount() const
{
    int count = 0;
    for (const bool cell : m_cells)
        count += cell ? 1 : 0;
    return count;
}

ChoiceRecord::ChoiceRecord(QObject* parent) : QObject(parent) {}

void ChoiceRecord::setEntryMode(EntryMode mode)
{
    if (m_entryMode == mode)
        return;
    m_entryMode = mode;
    notifyChanged();
}

const QString& ChoiceRecord::code(int profile, int series, int slot) const
{
    return m_codes[codeIndex(profile, series, slot)];
}

void ChoiceRecord::setCode(int profile, int series, int slot, const QString& code)
{
    QString& stored = m_codes[codeIndex(profile, series, slot)];
    // The code is truncated before the comparison, so a longer text whose first 8 characters match
    // what is stored counts as no change and sends no signal.
    const QString cut = code.left(CodeCapacity);
    if (stored == cut)
        return;
    stored = cut;
    notifyChanged();
}

int ChoiceRecord::tableIndex(int profile, Sign sign)
{
    checkRange(profile, 1, ProfileCount, "profile out of range");
    return (profile - 1) * 2 + (sign == Sign::Liked ? 0 : 1);
}

const MarkTable& ChoiceRecord::table(int profile, Sign sign) const
{
    return m_tables[tableIndex(profile, sign)];
}

MarkTable& ChoiceRecord::table(int profile, Sign sign)
{
    return m_tables[tableIndex(profile, sign)];
}

void ChoiceRecord::setEvaluation(const Evaluation& evaluation)
{
    if (m_evaluation == evaluation)
        return;
    m_evaluation = evaluation;
    notifyChanged();
}

void ChoiceRecord::setCurrentProfile(int profile)
{
    checkRange(profile, 1, ProfileCount, "profile out of range");
    if (m_currentProfile == profile)
        return;
    m_currentProfile = profile;
    notifyChanged();
}

void ChoiceRecord::setCurrentSeries(int series)
{
    checkRange(series, 1, SeriesCount, "series out of range");
    if (m_currentSeries == series)
        return;
    m_currentSeries = series;
    notifyChanged();
}

void ChoiceRecord::clear()
{
    // The batch merges the notifications of clearCodes, clearTables and the two setters into one
    // changed() signal.
    const Batch batch(*this);
    clearCodes();
    clearTables();
    setCurrentProfile(1);
    setCurrentSeries(1);
}

void ChoiceRecord::clearTables()
{
    for (MarkTable& table : m_tables)
        table.clear();
    // The evaluation is reset directly rather than through setEvaluation, so the single
    // notifyChanged below covers both the tables and the evaluation.
    m_evaluation = Evaluation();
    notifyChanged();
}

void ChoiceRecord::clearCodes()
{
    m_codes.fill(QString());
    notifyChanged();
}

void ChoiceRecord::notifyChanged()
{
    // Inside a batch the change is only noted, and the outermost Batch destructor emits it.
    if (m_batchDepth > 0) {
        m_changePending = true;
        return;
    }
    Q_EMIT changed();
}

ChoiceRecord::Batch::Batch(ChoiceRecord& record) : m_record(record)
{
    ++m_record.m_batchDepth;
}

ChoiceRecord::Batch::~Batch()
{
    // Only the outermost batch emits, and only if a change happened while it was open. The flag is
    // cleared before emitting, so any edit a receiver makes is signalled on its own.
    if (--m_record.m_batchDepth > 0 || !m_record.m_changePending)
        return;
    m_record.m_changePending = false;
    Q_EMIT m_record.changed();
}

std::array<MarkTable, 4> MarkTablesFromCodes(const ChoiceRecord& record)
{
    std::array<MarkTable, 4> tables;
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (int series = 1; series <= SeriesCount; ++series) {
            for (int slot = 1; slot <= SlotCount; ++slot) {
                // Empty slots and codes that do not end in a known factor text give no column and
                // leave no mark.
                const auto column = FactorIndexOfCode(record.code(profile, series, slot));
                if (!column)
                    continue;
                // Slots 1 and 2 fill the liked table and slots 3 and 4 the disliked one.
                const Sign sign = slot <= 2 ? Sign::Liked : Sign::Disliked;
                MarkTable& table = tables[ChoiceRecord::tableIndex(profile, sign)];
                // If the same factor is chosen more than six times in one profile and sign, its
                // column is full and the extra choices are dropped without notice.
                if (const auto row = NextFreeRow(table, sign, *column))
                    table.setMarked(*row, *column, true);
            }
        }
    }
    return tables;
}

bool TablesDifferFromCodes(const ChoiceRecord& record)
{
    const std::array<MarkTable, 4> derived = MarkTablesFromCodes(record);
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked}) {
            if (record.table(profile, sign) != derived[ChoiceRecord::tableIndex(profile, sign)])
                return true;
        }
    }
    return false;
}

void RebuildMarkTables(ChoiceRecord& record)
{
    // The tables are derived before the batch opens. clearTables also empties the evaluation,
    // which the caller must run again before the batch ends.
    const std::array<MarkTable, 4> derived = MarkTablesFromCodes(record);
    const ChoiceRecord::Batch batch(record);
    record.clearTables();
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (const Sign sign : {Sign::Liked, Sign::Disliked})
            record.table(profile, sign) = derived[ChoiceRecord::tableIndex(profile, sign)];
    }
}

bool ToggleCell(ChoiceRecord& record, int profile, Sign sign, int row, int column)
{
    // Picture marking and any cell out of range return false and send no signal.
    if (record.entryMode() != EntryMode::SimplifiedEntry || profile < 1 || profile > ProfileCount ||
        row < 0 || row >= MarkRows || column < 0 || column >= FactorCount)
        return false;
    const ChoiceRecord::Batch batch(record);
    MarkTable& table = record.table(profile, sign);
    table.setMarked(row, column, !table.marked(row, column));
    // setMarked on the table does not notify by itself, so the change is announced here, inside
    // the batch.
    record.notifyChanged();
    return true;
}

} // namespace vuziri
