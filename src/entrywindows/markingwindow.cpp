/*
 * Runs the picture-marking window: a row of picture frames for the current series, two profile
 * buttons with lamps, and a tab bar of series with lamps. A press on a picture goes to
 * PressPicture inside a record batch and is then evaluated; the record's changed signal calls
 * showRecord, which reloads pictures only when the series differs, keeps the tab in step,
 * recolours the frames and updates the profile glyphs. Hovering or keyboard focus highlights the
 * next free cell in the choice tables and loads the enlarged picture. A 500 ms timer blinks the
 * lamps, and keys reach handleKey from the window itself and through the event filter on its
 * buttons.
 */
#include "entrywindows/markingwindow.h"

#include "choices/choicerecord.h"
#include "entrywindows/choicetableswindow.h"
#include "entrywindows/currentpicturewindow.h"
#include "entrywindows/serieswindow.h"
#include "platform/commandguard.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"
#include "scoring/reactions.h"
#include "widgets/pictureview.h"
#include "widgets/screenplacement.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace vuziri {
namespace {

// Frame k starts at x = 68 + 55·(k−1), so frame 3 is at 178. Each frame is 52 pixels wide, which
// leaves 3 pixels between frames.
constexpr int frameX = 68;
constexpr int frameStep = 55;
constexpr int frameY = 6;
constexpr int tabY = 78;
const QString lampOn = QStringLiteral("led3on.bmp");
const QString lampOff = QStringLiteral("led3off.bmp");

// White, and any value that falls out of the switch, gives white.
QColor colourOf(StateColour colour)
{
    switch (colour) {
    case StateColour::Green:
        return QColor(0, 128, 0);
    case StateColour::Red:
        return QColor(255, 0, 0);
    case StateColour::White:
        break;
    }
    return Qt::white;
}

void fill(QFrame* shape, StateColour colour)
{
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    shape->setPalette(palette);
}

// Auto-fill is needed for the Window colour that fill sets to be painted inside the box.
QFrame* createShape(QWidget* parent, const QRect& geometry)
{
    auto* shape = new QFrame(parent);
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    shape->setGeometry(geometry);
    fill(shape, StateColour::White);
    return shape;
}

// A lamp that cannot be read is drawn as a grey disc with a cross, so the
// button still tells the profiles apart by its tooltip.
QPixmap missingGlyph()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::lightGray);
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::darkRed, 2));
    painter.drawLine(4, 4, 12, 12);
    painter.drawLine(12, 4, 4, 12);
    return pixmap;
}

} // namespace

MarkingWindow::MarkingWindow(ChoiceRecord& record, Prompter& prompter, ChoiceTablesWindow& tables,
                             CurrentPictureWindow& currentPicture, SeriesWindow& series,
                             QWidget* owner)
    : QWidget(owner, Qt::Tool), m_record(record), m_prompter(prompter), m_tables(tables),
      m_currentPicture(currentPicture), m_series(series)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Jelölés"));
    setFixedSize(509, 115);
    setFocusPolicy(Qt::StrongFocus);
    createPictures();
    createProfileControls();
    createSeriesControls();
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(500);
    connect(m_blinkTimer, &QTimer::timeout, this, &MarkingWindow::blinkLamps);
    m_blinkTimer->start();
    connect(&m_record, &ChoiceRecord::changed, this, &MarkingWindow::onRecordChanged);
    showRecord();
}

void MarkingWindow::createPictures()
{
    // The picture is inset 3 pixels into its frame, so the frame colour shows around it as the
    // marker. The code label at y 58 lies over the bottom of the picture, which spans y 9 to 69.
    for (int k = 1; k <= PositionCount; ++k) {
        const int x = frameX + frameStep * (k - 1);
        m_frames[k - 1] = createShape(this, QRect(x, frameY, 52, 70));
        auto* image = new PictureView(this);
        image->setGeometry(x + 3, frameY + 3, 45, 60);
        connect(image, &PictureView::pressed, this,
                [this, k](Qt::MouseButton button) { pressPicture(k, button); });
        connect(image, &PictureView::hovered, this, [this, k] { hoverPicture(k); });
        m_images[k - 1] = image;
        auto* label = new QLabel(this);
        label->setGeometry(x + 3, frameY + 52, 45, 12);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
        QFont small = label->font();
        small.setPixelSize(9);
        label->setFont(small);
        // Presses on the code label pass through to the picture beneath, so the whole picture area
        // stays clickable.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_codeLabels[k - 1] = label;
    }
}

void MarkingWindow::createProfileControls()
{
    m_firstProfileButton = new QPushButton(QStringLiteral("I. profil"), this);
    m_secondProfileButton = new QPushButton(QStringLiteral("II. profil"), this);
    m_firstProfileButton->setGeometry(4, 4, 60, 26);
    m_secondProfileButton->setGeometry(4, 44, 60, 26);
    m_profileLamps[0] = createShape(this, QRect(5, 32, 57, 9));
    m_profileLamps[1] = createShape(this, QRect(5, 72, 57, 9));
    for (QPushButton* button : {m_firstProfileButton, m_secondProfileButton}) {
        QFont small = button->font();
        small.setPixelSize(10);
        button->setFont(small);
        button->installEventFilter(this);
    }
    // Space on a focused button comes as a click; mouse presses are taken
    // earlier by the event filter, for any button.
    connect(m_firstProfileButton, &QPushButton::clicked, this, &MarkingWindow::pressFirstProfile);
    connect(m_secondProfileButton, &QPushButton::clicked, this, &MarkingWindow::pressSecondProfile);
}

void MarkingWindow::createSeriesControls()
{
    m_seriesButton = new QPushButton(QStringLiteral("képsorozat"), this);
    m_seriesButton->setGeometry(4, 88, 60, 22);
    QFont small = m_seriesButton->font();
    small.setPixelSize(10);
    m_seriesButton->setFont(small);
    // For this button the filter only routes keys to handleKey. Its mouse presses pass through, so
    // clicked still fires.
    m_seriesButton->installEventFilter(this);
    connect(m_seriesButton, &QPushButton::clicked, this, &MarkingWindow::showSeriesPictures);
    m_seriesTabs = new QTabBar(this);
    m_seriesTabs->setFont(small);
    m_seriesTabs->setFocusPolicy(Qt::NoFocus);
    m_seriesTabs->setDrawBase(false);
    m_seriesTabs->setExpanding(false);
    m_seriesTabs->setUsesScrollButtons(false);
    for (const char* text :
         {"1. sorozat", "2. sorozat", "3. sorozat", "4. sorozat", "5. sorozat", "6. sorozat "})
        m_seriesTabs->addTab(QString::fromUtf8(text));
    // The tab bar runs from the first frame to the window's right edge, 509−68 = 441 pixels.
    m_seriesTabs->setGeometry(frameX, tabY, 509 - frameX, 22);
    for (int series = 1; series <= SeriesCount; ++series)
        m_seriesLamps[series - 1] = createShape(this, QRect(0, 102, 45, 9));
    placeSeriesLamps();
    connect(m_seriesTabs, &QTabBar::currentChanged, this, &MarkingWindow::selectSeriesTab);
}

void MarkingWindow::placeSeriesLamps()
{
    for (int series = 1; series <= SeriesCount; ++series) {
        const QRect tab = m_seriesTabs->tabRect(series - 1);
        // tabRect is in tab-bar coordinates, so frameX is added. Subtracting 22 centres the
        // 45-pixel lamp under the tab.
        m_seriesLamps[series - 1]->move(frameX + tab.center().x() - 22, 102);
    }
}

QPushButton* MarkingWindow::profileButton(int profile) const
{
    // Any value other than 1 selects the second button.
    return profile == 1 ? m_firstProfileButton : m_secondProfileButton;
}

int MarkingWindow::selectedTab() const
{
    return m_seriesTabs->currentIndex();
}

void MarkingWindow::loadSeries(int series)
{
    m_record.setCurrentSeries(series);
    // If setCurrentSeries has already triggered a redraw through changed, m_shownSeries matches
    // and the second redraw is skipped.
    if (m_shownSeries != series)
        showRecord();
}

void MarkingWindow::refreshMarkers()
{
    // The colours are kept, so a later press passes PressPicture the colour its frame shows now.
    m_colours = MarkerColours(m_record);
    for (int k = 1; k <= PositionCount; ++k) {
        fill(m_frames[k - 1], m_colours[k - 1]);
        m_images[k - 1]->setToolTip(PictureHint(m_colours[k - 1]));
    }
}

void MarkingWindow::pressPicture(int k, Qt::MouseButton button)
{
    // k can come from keyboard focus as well as from a mouse press, so it is checked before it
    // indexes the arrays.
    if (k < 1 || k > PositionCount)
        return;
    const QString code = PictureCode(m_record.currentSeries(), k);
    // The batch groups all record changes of one press, so changed is emitted once, after
    // evaluation.
    const ChoiceRecord::Batch batch(m_record);
    const PressOutcome outcome = PressPicture(m_record, code, button, m_colours[k - 1]);
    if (outcome.acted)
        EvaluateRecord(m_record);
    // The record's changed() redraws the frames, once, at the batch's end.
    if (outcome.refused)
        m_prompter.warningSound();
}

void MarkingWindow::hoverPicture(int k)
{
    if (k < 1 || k > PositionCount)
        return;
    const int series = m_record.currentSeries();
    // The highlight is renewed on every hover, since the record may have changed since the last
    // one. The enlarged picture is reloaded only when the path differs.
    m_tables.highlightNextFreeCell(m_record.currentProfile(), FactorOfCode(PictureCode(series, k)));
    const QString path = BitmapPath(series, k);
    if (path == m_lastShownPath)
        return;
    m_currentPicture.showPicture(path);
    m_lastShownPath = path;
}

void MarkingWindow::pressFirstProfile()
{
    pressProfile(1);
}

void MarkingWindow::pressSecondProfile()
{
    pressProfile(2);
}

void MarkingWindow::pressProfile(int profile)
{
    // Set before the batch ends, so the showRecord run by changed already puts the profile in the
    // title.
    m_profileChosen = true;
    {
        const ChoiceRecord::Batch batch(m_record);
        m_record.setCurrentProfile(profile);
        m_record.setCurrentSeries(1);
    }
    // A change of profile or series has redrawn the window already; the
    // caption shows from the first press on.
    showProfile();
}

void MarkingWindow::selectSeriesTab(int index)
{
    // The tab bar reports −1 when it has no current tab.
    if (index < 0)
        return;
    loadSeries(index + 1);
}

void MarkingWindow::showSeriesPictures()
{
    m_prompter.message(
        QStringLiteral("A képsorozatok csak a vizsgálati szituáció gyakorlására alkalmasak!!!"));
    m_series.show();
    m_series.raise();
}

void MarkingWindow::blinkLamps()
{
    // The next lamp state is derived from the previous one, so the blinking alternates from tick
    // to tick.
    m_lamps = NextLampState(m_record, m_lamps);
    for (int series = 1; series <= SeriesCount; ++series)
        fill(m_seriesLamps[series - 1], m_lamps.series[series - 1]);
    for (int profile = 1; profile <= ProfileCount; ++profile)
        fill(m_profileLamps[profile - 1], m_lamps.profile[profile - 1]);
}

void MarkingWindow::showRecord()
{
    const int series = m_record.currentSeries();
    if (series != m_shownSeries)
        showSeries(series);
    // The blocker keeps this programmatic tab change from emitting currentChanged, which would
    // call loadSeries and redraw again.
    if (m_seriesTabs->currentIndex() != series - 1) {
        const QSignalBlocker blocker(m_seriesTabs);
        m_seriesTabs->setCurrentIndex(series - 1);
    }
    refreshMarkers();
    showProfile();
}

// The codes come from the catalogue before any file is read, so a missing
// picture can never leave the previous series' codes under the new pictures.
void MarkingWindow::showSeries(int series)
{
    m_shownSeries = series;
    // The catalogue codes are written before any bitmap is loaded.
    const std::array<QString, PositionCount> codes = SeriesCodes(series);
    for (int k = 1; k <= PositionCount; ++k)
        m_codeLabels[k - 1]->setText(codes[k - 1]);
    for (int k = 1; k <= PositionCount; ++k)
        m_images[k - 1]->load(BitmapPath(series, k));
    // The series window gets the image of the same series.
    m_series.showSeriesImage(SeriesImagePath(series));
}

void MarkingWindow::showProfile()
{
    const int profile = m_record.currentProfile();
    // The title names the profile only after a profile button has been pressed once.
    if (m_profileChosen)
        setWindowTitle(QStringLiteral("Vuziri vizsgálat: %1. profil").arg(profile));
    // The icons are reloaded only when the profile changes. 3 − profile gives the other profile,
    // so 1 and 2 swap.
    if (m_glyphProfile == profile)
        return;
    m_glyphProfile = profile;
    setGlyph(profile, lampOn);
    setGlyph(3 - profile, lampOff);
}

void MarkingWindow::setGlyph(int profile, const QString& fileName)
{
    QPushButton* button = profileButton(profile);
    QImageReader reader(hostPath(PicturesFolder() + fileName));
    const QPixmap glyph = QPixmap::fromImageReader(&reader);
    // If the file cannot be read, the drawn glyph stands in and the tooltip names the missing
    // picture; otherwise the tooltip is cleared.
    button->setIcon(glyph.isNull() ? missingGlyph() : glyph);
    button->setToolTip(glyph.isNull() ? missingPictureText(fileName) : QString());
    m_glyphFiles[profile - 1] = fileName;
}

void MarkingWindow::onRecordChanged()
{
    // Redraws that follow a record change run through runGuarded with the prompter.
    runGuarded(m_prompter, [this] { showRecord(); });
}

void MarkingWindow::moveFocus(int step)
{
    m_images[m_focus - 1]->setFocusMarked(false);
    // Focus wraps around: left from 1 goes to PositionCount, and right from PositionCount goes to
    // 1. Adding PositionCount keeps the left operand of % from being negative.
    m_focus = (m_focus - 1 + step + PositionCount) % PositionCount + 1;
    m_images[m_focus - 1]->setFocusMarked(true);
    // Keyboard focus updates the tables and the enlarged picture just as mouse hover does.
    hoverPicture(m_focus);
}

bool MarkingWindow::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        moveFocus(-1);
        return true;
    case Qt::Key_Right:
        moveFocus(1);
        return true;
    // Plus marks like a left click and Minus like a right click, on the focused picture.
    case Qt::Key_Plus:
        pressPicture(m_focus, Qt::LeftButton);
        return true;
    case Qt::Key_Minus:
        pressPicture(m_focus, Qt::RightButton);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int step = key == Qt::Key_PageUp ? -1 : 1;
        // The index is clamped to the first and last series tabs. The change is not blocked, so
        // currentChanged loads the new series through selectSeriesTab.
        m_seriesTabs->setCurrentIndex(qBound(0, selectedTab() + step, SeriesCount - 1));
        return true;
    }
    default:
        return false;
    }
}

void MarkingWindow::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event->key()))
        QWidget::keyPressEvent(event);
}

bool MarkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A key pressed on a watched button is consumed only if handleKey used it. Other keys, Space
    // included, still reach the button.
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event)->key());
    const bool profileButtonPressed =
        event->type() == QEvent::MouseButtonPress &&
        (watched == m_firstProfileButton || watched == m_secondProfileButton);
    if (!profileButtonPressed)
        return QWidget::eventFilter(watched, event);
    // A mouse press on a profile button is consumed here, so the button never sees it and its
    // clicked signal does not fire for mouse use.
    pressProfile(watched == m_firstProfileButton ? 1 : 2);
    return true;
}

void MarkingWindow::closeEvent(QCloseEvent* event)
{
    // The close request is refused, so the window stays open until the entry commands hide it.
    event->ignore();
}

void MarkingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The lamps are placed again on each show, to follow the tab rectangles as the tab bar has
    // laid them out.
    placeSeriesLamps();
    keepOnScreen(*this);
}

} // namespace vuziri
