// entrypreview OUTDIR [SCENE] [--stay]
//
// Lays out the default installation on a temporary drive, fills a sample
// examination, runs the test-taking command and writes one PNG per window
// into OUTDIR. Scenes: "marking" (picture marking, default), "simplified"
// (simplified entry with hand marks), "placeholder" (2_5.bmp and led3off.bmp
// missing). With --stay the windows stay open for a screenshot of the whole
// screen; in picture marking the disclaimer is then shown again and left open.
#include "choices/choicerecord.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/disclaimerdialog.h"
#include "entrywindows/entrywindows.h"
#include "entrywindows/markingwindow.h"
#include "entrywindows/serieswindow.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "widgets/pictureview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

using namespace vuziri;

namespace {

// Messages go to the terminal; questions are answered Yes.
class ConsolePrompter : public Prompter {
public:
    void message(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool question(const QString& text) override
    {
        QTextStream(stderr) << text << " -> igen\n";
        return true;
    }
    QString openFileName(const FileDialogOptions&) override { return {}; }
    QString saveFileName(const FileDialogOptions&) override { return {}; }
    void warningSound() override { QTextStream(stderr) << "(hang)\n"; }
    bool openDocument(const QString&) override { return true; }
};

void save(QWidget& window, const QString& folder, const QString& name)
{
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Profile I: series 1 complete, series 2 with one liked and one disliked
// picture, so the tables are incomplete and their captions blink.
void fillSample(ChoiceRecord& record)
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        record.setCode(1, 1, slot, PictureCode(1, slot * 2));
    record.setCode(1, 2, 1, PictureCode(2, 3));
    record.setCode(1, 2, 3, PictureCode(2, 6));
    RebuildMarkTables(record);
}

void handMarks(ChoiceRecord& record)
{
    const std::array<std::array<int, 3>, 5> cells = {
        {{0, 1, 1}, {1, 3, 4}, {2, 0, 0}, {3, 5, 6}, {0, 5, 6}}};
    for (const auto& cell : cells) {
        const int table = cell[0];
        ToggleCell(record, table / 2 + 1, table % 2 == 0 ? Sign::Liked : Sign::Disliked, cell[1],
                   cell[2]);
    }
}

void saveAll(EntryWindows& windows, const QString& folder)
{
    save(windows.marking(), folder, QStringLiteral("marking"));
    save(windows.tables(), folder, QStringLiteral("tables"));
    save(windows.currentPicture(), folder, QStringLiteral("currentpicture"));
    save(windows.series(), folder, QStringLiteral("series"));
}

void placeWindows(EntryWindows& windows)
{
    windows.marking().move(20, 40);
    windows.currentPicture().move(560, 40);
    windows.tables().move(20, 200);
    windows.series().move(460, 300);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "entrypreview OUTDIR [marking|simplified|placeholder] [--stay]\n";
        return 2;
    }
    const QString folder = args.at(1);
    const QString scene = args.size() > 2 && !args.at(2).startsWith(QLatin1String("--"))
                              ? args.at(2)
                              : QStringLiteral("marking");
    const bool stay = args.contains(QStringLiteral("--stay"));
    QDir().mkpath(folder);
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    Installation::layOutIfMissing();
    if (scene == QLatin1String("placeholder")) {
        QFile::remove(hostPath(PicturesFolder() + QStringLiteral("2_5.bmp")));
        QFile::remove(hostPath(PicturesFolder() + QStringLiteral("led3off.bmp")));
    }

    ConsolePrompter prompter;
    ChoiceRecord record;
    EntryWindows windows(record, prompter, nullptr);
    placeWindows(windows);
    fillSample(record);
    DisclaimerDialog& disclaimer = windows.disclaimer();
    QTimer::singleShot(0, &disclaimer, [&] {
        save(disclaimer, folder, QStringLiteral("disclaimer"));
        disclaimer.agree();
    });
    windows.startPictureMarking();
    if (scene == QLatin1String("simplified")) {
        windows.startSimplifiedEntry();
        handMarks(record);
    } else {
        windows.marking().pressFirstProfile();
        windows.marking().tabs()->setCurrentIndex(1);
        windows.marking().hoverPicture(scene == QLatin1String("placeholder") ? 5 : 3);
        windows.series().show();
    }
    windows.tables().blinkCaptions();
    windows.marking().blinkLamps();
    saveAll(windows, folder);
    if (!stay)
        return 0;
    if (scene == QLatin1String("simplified"))
        return app.exec();
    QTimer::singleShot(300, &disclaimer, [&] { static_cast<void>(disclaimer.showModal()); });
    return app.exec();
}
