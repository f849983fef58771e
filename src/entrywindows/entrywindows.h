#pragma once

#include <QPointer>

class QWidget;

namespace vuziri {

class ChoiceRecord;
class Prompter;
class CurrentPictureWindow;
class DisclaimerDialog;
class MarkingWindow;
class SeriesWindow;
class ChoiceTablesWindow;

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
    void startPictureMarking();
    // "&Egyszerűsített bevitel": simplified entry in the choice tables.
    void startSimplifiedEntry();

    // The shown test-taking windows, minimized or not, back in front; the
    // one to work in gets the focus.
    void bringBack();

    [[nodiscard]] ChoiceTablesWindow& tables();
    [[nodiscard]] MarkingWindow& marking();
    [[nodiscard]] CurrentPictureWindow& currentPicture();
    [[nodiscard]] SeriesWindow& series();
    [[nodiscard]] DisclaimerDialog& disclaimer();

private:
    ChoiceRecord& m_record;
    Prompter& m_prompter;
    QPointer<ChoiceTablesWindow> m_tables;
    QPointer<SeriesWindow> m_series;
    QPointer<CurrentPictureWindow> m_currentPicture;
    QPointer<MarkingWindow> m_marking;
    QPointer<DisclaimerDialog> m_disclaimer;
};

// "Az egyszerűsített bevitellel beírt jelölések ... Folytatja?"
[[nodiscard]] QString handMarksQuestion();

} // namespace vuziri
