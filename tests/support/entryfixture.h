#pragma once

#include "choices/choicerecord.h"
#include "choices/marking.h"
#include "entrywindows/disclaimerdialog.h"
#include "entrywindows/entrywindows.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace vuziri {

// The entry windows on a drive of their own with the default installation,
// answering through a scripted prompter.
struct EntryFixture {
    // Files of the pictures folder to delete before the windows are made.
    explicit EntryFixture(const QStringList& missingPictures = {})
    {
        drive.install();
        for (const QString& name : missingPictures)
            QFile::remove(drive.host(QStringLiteral("tarkon/vuziri/pictures/") + name));
        windows = std::make_unique<EntryWindows>(record, prompter, nullptr);
    }

    TempDrive drive;
    ScriptedPrompter prompter;
    ChoiceRecord record;
    std::unique_ptr<EntryWindows> windows;
};

inline QColor fillOf(const QWidget* shape)
{
    return shape->palette().color(QPalette::Window);
}

inline QColor colourOf(StateColour colour)
{
    switch (colour) {
    case StateColour::Green:
        return QColor(0, 128, 0);
    case StateColour::Red:
        return QColor(255, 0, 0);
    case StateColour::White:
        break;
    }
    return QColor(Qt::white);
}

// Answers the disclaimer as soon as it runs: "elfogadom", "mégse", "close",
// "escape".
inline void answerDisclaimer(DisclaimerDialog& dialog, const QString& how)
{
    QTimer::singleShot(0, &dialog, [&dialog, how] {
        if (how == "elfogadom")
            QTest::mouseClick(dialog.acceptButton(), Qt::LeftButton);
        else if (how == "mégse")
            QTest::mouseClick(dialog.declineButton(), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

} // namespace vuziri
