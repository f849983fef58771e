#pragma once

#include "choices/catalogue.h"
#include "choices/evaluation.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace vuziri {

// How the choices are entered: by marking pictures ("komp") or by clicking
// marks straight into the choice tables ("egysz").
enum class EntryMode { PictureMarking, SimplifiedEntry };

inline constexpr int MarkRows = 6;

// 8 factor columns x 6 rows; a cell is marked ("X") or empty. Rows are not
// series: a column is a bar whose length counts the factor's choices.
class MarkTable {
public:
    [[nodiscard]] bool marked(int row, int column) const { return m_cells[index(row, column)]; }
    void setMarked(int row, int column, bool marked) { m_cells[index(row, column)] = marked; }
    // "X" or "".
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] int columnCount(int column) const;
    [[nodiscard]] int markCount() const;
    void clear() { m_cells.fill(false); }
    bool operator==(const MarkTable&) const = default;

private:
    static int index(int row, int column)
    {
        // A row past the table would otherwise mark the next one silently.
        if (row < 0 || row >= MarkRows || column < 0 || column >= FactorCount)
            throw std::out_of_range("mark table cell out of range");
        return row * FactorCount + column;
    }
    std::array<bool, MarkRows * FactorCount> m_cells{};
};

// The choices of the examination being recorded. One object for the whole
// run; windows show it and redraw on changed(). It holds what the examination
// file keeps (the entry mode, the 48 codes, the four mark tables), where the
// entry stands, and apart from these the latest evaluation of the tables,
// which only the scoring replaces, whole.
class ChoiceRecord : public QObject {
    Q_OBJECT
public:
    explicit ChoiceRecord(QObject* parent = nullptr);

    [[nodiscard]] EntryMode entryMode() const { return m_entryMode; }
    void setEntryMode(EntryMode mode);

    // profile 1..2, series 1..6, slot 1..4 (1, 2 liked; 3, 4 disliked).
    [[nodiscard]] const QString& code(int profile, int series, int slot) const;
    // Stored truncated to 8 characters.
    void setCode(int profile, int series, int slot, const QString& code);

    // profile 1..2
    [[nodiscard]] const MarkTable& table(int profile, Sign sign) const;
    [[nodiscard]] MarkTable& table(int profile, Sign sign);
    // 0 I+, 1 I-, 2 II+, 3 II-
    [[nodiscard]] static int tableIndex(int profile, Sign sign);

    [[nodiscard]] const Evaluation& evaluation() const { return m_evaluation; }
    void setEvaluation(const Evaluation& evaluation);

    [[nodiscard]] int currentProfile() const { return m_currentProfile; }
    void setCurrentProfile(int profile);
    [[nodiscard]] int currentSeries() const { return m_currentSeries; }
    void setCurrentSeries(int series);

    // Every code empty, tables and evaluation empty, profile 1, series 1;
    // the entry mode stays.
    void clear();
    // Empties the four mark tables and the evaluation: nothing of the tables
    // that were there outlives them, and no caption blinks beside an empty
    // table.
    void clearTables();
    // Empties every code.
    void clearCodes();

    // Tells the windows that something changed (after a batch of edits); while
    // a Batch is open the signal waits for its end.
    void notifyChanged();

    // Gathers every change made while it lives into one changed() signal, sent
    // when the outermost batch ends, so windows redraw once per operation.
    // Receivers of changed() must not throw.
    class Batch {
    public:
        explicit Batch(ChoiceRecord& record);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ChoiceRecord& m_record;
    };

Q_SIGNALS:
    void changed();

private:
    EntryMode m_entryMode = EntryMode::PictureMarking;
    std::array<QString, ProfileCount * SeriesCount * SlotCount> m_codes;
    std::array<MarkTable, 4> m_tables;
    Evaluation m_evaluation;
    int m_currentProfile = 1;
    int m_currentSeries = 1;
    int m_batchDepth = 0;
    bool m_changePending = false;
};

// The cell that the next mark of a column takes: liked marks grow upward from
// row 5, disliked marks downward from row 0, as on the paper profile sheet;
// none when the column is full.
[[nodiscard]] std::optional<int> NextFreeRow(const MarkTable& table, Sign sign, int column);

// The mark tables that the codes give, in tableIndex order (I+, I-, II+, II-).
[[nodiscard]] std::array<MarkTable, 4> MarkTablesFromCodes(const ChoiceRecord& record);

// True when the tables hold something else than the codes give: marks entered
// by hand in simplified entry that a rebuild would replace.
[[nodiscard]] bool TablesDifferFromCodes(const ChoiceRecord& record);

// Derives the four mark tables from the codes. The evaluation is the
// caller's to run (EvaluateRecord), inside the same Batch, so that windows redraw
// once with the new reactions.
void RebuildMarkTables(ChoiceRecord& record);

// Simplified entry only: toggles the cell (profile 1..2, row 0..5, column 0..7).
// In picture marking nothing changes. Returns true when the cell was toggled;
// the caller then evaluates, as after RebuildMarkTables.
bool ToggleCell(ChoiceRecord& record, int profile, Sign sign, int row, int column);

} // namespace vuziri
