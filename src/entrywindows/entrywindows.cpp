#include "entrywindows/entrywindows.h"

#include "choices/choicerecord.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/disclaimerdialog.h"
#include "entrywindows/markingwindow.h"
#include "entrywindows/serieswindow.h"
#include "platform/prompter.h"
#include "scoring/reactions.h"

namespace vuziri {

QString handMarksQuestion()
{
    return QStringLiteral("Az egyszerűsített bevitellel beírt jelölések a képes tesztfelvételre "
                          "váltáskor elvesznek. Folytatja?");
}

// The test-taking windows have no parent window. A window manager treats a
// window with a parent as part of it: openbox minimizes the parent and all
// its windows when one of them is minimized, and the main window would go
// with the marking window, with nothing left to bring it back. Without a
// parent they stay above the program's main window all the same.
EntryWindows::EntryWindows(ChoiceRecord& record, Prompter& prompter, QWidget* owner)
    : m_record(record), m_prompter(prompter)
{
    m_tables = new ChoiceTablesWindow(record, prompter, nullptr);
    m_series = new SeriesWindow(nullptr);
    m_currentPicture = new CurrentPictureWindow(nullptr);
    m_marking =
        new MarkingWindow(record, prompter, *m_tables, *m_currentPicture, *m_series, nullptr);
    m_disclaimer = new DisclaimerDialog(owner);
}

// The disclaimer is a child of the owner when there is one; whichever goes
// first, nothing is deleted twice.
EntryWindows::~EntryWindows()
{
    delete m_disclaimer.data();
    delete m_marking.data();
    delete m_currentPicture.data();
    delete m_series.data();
    delete m_tables.data();
}

ChoiceTablesWindow& EntryWindows::tables()
{
    return *m_tables;
}

MarkingWindow& EntryWindows::marking()
{
    return *m_marking;
}

CurrentPictureWindow& EntryWindows::currentPicture()
{
    return *m_currentPicture;
}

SeriesWindow& EntryWindows::series()
{
    return *m_series;
}

void EntryWindows::bringBack()
{
    const QList<QWidget*> windows{m_tables.data(), m_currentPicture.data(), m_marking.data(),
                                  m_series.data()};
    for (QWidget* window : windows) {
        if (window == nullptr || !window->isVisible())
            continue;
        window->showNormal();
        window->raise();
    }
    if (m_record.entryMode() == EntryMode::PictureMarking && m_marking->isVisible())
        m_marking->activateWindow();
    else if (m_tables->isVisible())
        m_tables->activateWindow();
}

DisclaimerDialog& EntryWindows::disclaimer()
{
    return *m_disclaimer;
}

// Marks entered by hand would be replaced by the tables that the codes give:
// the examiner is asked first, and they are replaced only once picture
// marking is accepted, so a save never pairs hand marks with other codes.
void EntryWindows::startPictureMarking()
{
    const bool handMarks = TablesDifferFromCodes(m_record);
    if (handMarks && !m_prompter.question(handMarksQuestion()))
        return;
    m_record.setEntryMode(EntryMode::PictureMarking);
    m_marking->show();
    m_currentPicture->show();
    m_tables->show();
    if (m_disclaimer->showModal() == DisclaimerDialog::Declined) {
        startSimplifiedEntry();
        return;
    }
    if (handMarks) {
        const ChoiceRecord::Batch batch(m_record);
        RebuildMarkTables(m_record);
        EvaluateRecord(m_record);
    }
}

void EntryWindows::startSimplifiedEntry()
{
    m_record.setEntryMode(EntryMode::SimplifiedEntry);
    m_marking->hide();
    m_currentPicture->hide();
    m_tables->show();
}

} // namespace vuziri
