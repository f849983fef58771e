// A press on a picture through the real windows: QTest::mouseClick on Image k
// of the marking window on the offscreen platform, then a synchronous repaint
// of the choice tables window and the marking window; beside it, in the same
// run, the same presses through PressPicture alone.
#include "choices/choicerecord.h"
#include "choices/marking.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/entrywindows.h"
#include "entrywindows/markingwindow.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "silentprompter.h"
#include "widgets/pictureview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace vuziri;

namespace {

constexpr int presses = 2000;
constexpr int position = 5;
constexpr int series = 3;

double medianUs(std::vector<qint64>& nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds[nanoseconds.size() / 2]) / 1e3;
}

// A half-filled series, as during an examination: one liked and one disliked
// picture, so the press on picture 5 adds and takes back a choice.
void halfFill(ChoiceRecord& record)
{
    record.setCurrentSeries(series);
    record.setCode(1, series, 1, PictureCode(series, 1));
    record.setCode(1, series, 3, PictureCode(series, 2));
    RebuildMarkTables(record);
}

// Alternating presses: liking the picture, then taking it back.
double windowsUs(EntryWindows& windows)
{
    MarkingWindow& marking = windows.marking();
    ChoiceTablesWindow& tables = windows.tables();
    std::vector<qint64> times;
    times.reserve(presses);
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        timer.start();
        QTest::mouseClick(marking.image(position), Qt::LeftButton);
        tables.repaint();
        marking.repaint();
        times.push_back(timer.nsecsElapsed());
    }
    return medianUs(times);
}

double modelUs(ChoiceRecord& record)
{
    const QString code = PictureCode(series, position);
    std::vector<qint64> times;
    times.reserve(presses);
    QElapsedTimer timer;
    for (int i = 0; i < presses; ++i) {
        const StateColour before = i % 2 == 0 ? StateColour::White : StateColour::Green;
        timer.start();
        (void)PressPicture(record, code, Qt::LeftButton, before);
        times.push_back(timer.nsecsElapsed());
    }
    return medianUs(times);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    Installation::layOutIfMissing();

    SilentPrompter prompter;
    ChoiceRecord shown;
    EntryWindows windows(shown, prompter, nullptr);
    windows.marking().show();
    windows.currentPicture().show();
    windows.tables().show();
    halfFill(shown);
    QApplication::processEvents();

    ChoiceRecord alone;
    halfFill(alone);

    const double withWindows = windowsUs(windows);
    const double model = modelUs(alone);
    out << "press on a picture to repainted tables and captions: " << withWindows
        << " us median of " << presses << " (goal < 2000 us)\n";
    out << "baseline, PressPicture alone: " << model << " us median; ratio " << withWindows / model
        << "\n";
    return 0;
}
