#pragma once

#include <QPointer>

class QWidget;

namespace vuziri {

class ChoiceRecord;
class Prompter;
class TKepForm;
class TKepNeForm;
class TNyerspontbevitel;
class TSorozatForm;
class TTabl2;

// The windows in which an examination is entered, created once, the choice
// tables first (their creation clears the record), and the two commands that
// switch between picture marking and simplified entry. The record and the
// owner outlive them.
class EntryWindows {
public:
    EntryWindows(ChoiceRecord& record, Prompter& prompter, QWidget* owner);
    ~EntryWindows();
    EntryWindows(const EntryWindows&) = delete;
    EntryWindows& operator=(const EntryWindows&) = delete;

    // "&Tesztfelvétel": picture marking, the three windows, the disclaimer.
    void N4Click();
    // "&Egyszerűsített bevitel": simplified entry in the choice tables.
    void Egyszerstettbevitel1Click();

    [[nodiscard]] TTabl2& tables();
    [[nodiscard]] TNyerspontbevitel& marking();
    [[nodiscard]] TKepForm& currentPicture();
    [[nodiscard]] TSorozatForm& series();
    [[nodiscard]] TKepNeForm& disclaimer();

private:
    ChoiceRecord& m_record;
    Prompter& m_prompter;
    QPointer<TTabl2> m_tables;
    QPointer<TSorozatForm> m_series;
    QPointer<TKepForm> m_currentPicture;
    QPointer<TNyerspontbevitel> m_marking;
    QPointer<TKepNeForm> m_disclaimer;
};

// "Az egyszerűsített bevitellel beírt jelölések ... Folytatja?"
[[nodiscard]] QString handMarksQuestion();

} // namespace vuziri
