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

constexpr int frameX = 68;
constexpr int frameStep = 55;
constexpr int frameY = 6;
constexpr int tabY = 78;
const QString lampOn = QStringLiteral("led3on.bmp");
const QString lampOff = QStringLiteral("led3off.bmp");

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

TNyerspontbevitel::TNyerspontbevitel(ChoiceRecord& record, Prompter& prompter, TTabl2& tables,
                                     TKepForm& currentPicture, TSorozatForm& series, QWidget* owner)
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
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TNyerspontbevitel::Timer1Timer);
    Timer1->start();
    connect(&m_record, &ChoiceRecord::changed, this, &TNyerspontbevitel::onRecordChanged);
    showRecord();
}

void TNyerspontbevitel::createPictures()
{
    for (int k = 1; k <= PositionCount; ++k) {
        const int x = frameX + frameStep * (k - 1);
        m_frames[k - 1] = createShape(this, QRect(x, frameY, 52, 70));
        auto* image = new PictureView(this);
        image->setGeometry(x + 3, frameY + 3, 45, 60);
        connect(image, &PictureView::pressed, this,
                [this, k](Qt::MouseButton button) { Button11MouseDown(k, button); });
        connect(image, &PictureView::hovered, this, [this, k] { Button11MouseMove(k); });
        m_images[k - 1] = image;
        auto* label = new QLabel(this);
        label->setGeometry(x + 3, frameY + 52, 45, 12);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
        QFont small = label->font();
        small.setPixelSize(9);
        label->setFont(small);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_codeLabels[k - 1] = label;
    }
}

void TNyerspontbevitel::createProfileControls()
{
    BitBtn1 = new QPushButton(QStringLiteral("I. profil"), this);
    BitBtn2 = new QPushButton(QStringLiteral("II. profil"), this);
    BitBtn1->setGeometry(4, 4, 60, 26);
    BitBtn2->setGeometry(4, 44, 60, 26);
    m_profileLamps[0] = createShape(this, QRect(5, 32, 57, 9));
    m_profileLamps[1] = createShape(this, QRect(5, 72, 57, 9));
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        QFont small = button->font();
        small.setPixelSize(10);
        button->setFont(small);
        button->installEventFilter(this);
    }
    // Space on a focused button comes as a click; mouse presses are taken
    // earlier by the event filter, for any button.
    connect(BitBtn1, &QPushButton::clicked, this, &TNyerspontbevitel::BitBtn1MouseDown);
    connect(BitBtn2, &QPushButton::clicked, this, &TNyerspontbevitel::BitBtn2MouseDown);
}

void TNyerspontbevitel::createSeriesControls()
{
    Button9 = new QPushButton(QStringLiteral("képsorozat"), this);
    Button9->setGeometry(4, 88, 60, 22);
    QFont small = Button9->font();
    small.setPixelSize(10);
    Button9->setFont(small);
    Button9->installEventFilter(this);
    connect(Button9, &QPushButton::clicked, this, &TNyerspontbevitel::Button9Click);
    TabSet1 = new QTabBar(this);
    TabSet1->setFont(small);
    TabSet1->setFocusPolicy(Qt::NoFocus);
    TabSet1->setDrawBase(false);
    TabSet1->setExpanding(false);
    TabSet1->setUsesScrollButtons(false);
    for (const char* text :
         {"1. sorozat", "2. sorozat", "3. sorozat", "4. sorozat", "5. sorozat", "6. sorozat "})
        TabSet1->addTab(QString::fromUtf8(text));
    TabSet1->setGeometry(frameX, tabY, 509 - frameX, 22);
    for (int series = 1; series <= SeriesCount; ++series)
        m_seriesLamps[series - 1] = createShape(this, QRect(0, 102, 45, 9));
    placeSeriesLamps();
    connect(TabSet1, &QTabBar::currentChanged, this, &TNyerspontbevitel::TabSet1Click);
}

void TNyerspontbevitel::placeSeriesLamps()
{
    for (int series = 1; series <= SeriesCount; ++series) {
        const QRect tab = TabSet1->tabRect(series - 1);
        m_seriesLamps[series - 1]->move(frameX + tab.center().x() - 22, 102);
    }
}

QPushButton* TNyerspontbevitel::profileButton(int profile) const
{
    return profile == 1 ? BitBtn1 : BitBtn2;
}

int TNyerspontbevitel::selectedTab() const
{
    return TabSet1->currentIndex();
}

void TNyerspontbevitel::LoadSeries(int series)
{
    m_record.setCurrentSeries(series);
    if (m_shownSeries != series)
        showRecord();
}

void TNyerspontbevitel::RefreshMarkers()
{
    m_colours = MarkerColours(m_record);
    for (int k = 1; k <= PositionCount; ++k) {
        fill(m_frames[k - 1], m_colours[k - 1]);
        m_images[k - 1]->setToolTip(PictureHint(m_colours[k - 1]));
    }
}

void TNyerspontbevitel::Button11MouseDown(int k, Qt::MouseButton button)
{
    if (k < 1 || k > PositionCount)
        return;
    const QString code = PictureCode(m_record.currentSeries(), k);
    const ChoiceRecord::Batch batch(m_record);
    const PressOutcome outcome = PressPicture(m_record, code, button, m_colours[k - 1]);
    if (outcome.acted)
        EvaluateAll(m_record);
    // The record's changed() redraws the frames, once, at the batch's end.
    if (outcome.refused)
        m_prompter.warningSound();
}

void TNyerspontbevitel::Button11MouseMove(int k)
{
    if (k < 1 || k > PositionCount)
        return;
    const int series = m_record.currentSeries();
    m_tables.NextFreeCellHighlight(m_record.currentProfile(), FactorOfCode(PictureCode(series, k)));
    const QString path = BitmapPath(series, k);
    if (path == m_lastShownPath)
        return;
    m_currentPicture.showPicture(path);
    m_lastShownPath = path;
}

void TNyerspontbevitel::BitBtn1MouseDown()
{
    pressProfile(1);
}

void TNyerspontbevitel::BitBtn2MouseDown()
{
    pressProfile(2);
}

void TNyerspontbevitel::pressProfile(int profile)
{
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

void TNyerspontbevitel::TabSet1Click(int index)
{
    if (index < 0)
        return;
    LoadSeries(index + 1);
}

void TNyerspontbevitel::Button9Click()
{
    m_prompter.message(
        QStringLiteral("A képsorozatok csak a vizsgálati szituáció gyakorlására alkalmasak!!!"));
    m_series.show();
    m_series.raise();
}

void TNyerspontbevitel::Timer1Timer()
{
    m_lamps = NextLampState(m_record, m_lamps);
    for (int series = 1; series <= SeriesCount; ++series)
        fill(m_seriesLamps[series - 1], m_lamps.series[series - 1]);
    for (int profile = 1; profile <= ProfileCount; ++profile)
        fill(m_profileLamps[profile - 1], m_lamps.profile[profile - 1]);
}

void TNyerspontbevitel::showRecord()
{
    const int series = m_record.currentSeries();
    if (series != m_shownSeries)
        showSeries(series);
    if (TabSet1->currentIndex() != series - 1) {
        const QSignalBlocker blocker(TabSet1);
        TabSet1->setCurrentIndex(series - 1);
    }
    RefreshMarkers();
    showProfile();
}

// The codes come from the catalogue before any file is read, so a missing
// picture can never leave the previous series' codes under the new pictures.
void TNyerspontbevitel::showSeries(int series)
{
    m_shownSeries = series;
    const std::array<QString, PositionCount> codes = SeriesCodes(series);
    for (int k = 1; k <= PositionCount; ++k)
        m_codeLabels[k - 1]->setText(codes[k - 1]);
    for (int k = 1; k <= PositionCount; ++k)
        m_images[k - 1]->load(BitmapPath(series, k));
    m_series.showSeriesImage(SeriesImagePath(series));
}

void TNyerspontbevitel::showProfile()
{
    const int profile = m_record.currentProfile();
    if (m_profileChosen)
        setWindowTitle(QStringLiteral("Vuziri vizsgálat: %1. profil").arg(profile));
    if (m_glyphProfile == profile)
        return;
    m_glyphProfile = profile;
    setGlyph(profile, lampOn);
    setGlyph(3 - profile, lampOff);
}

void TNyerspontbevitel::setGlyph(int profile, const QString& fileName)
{
    QPushButton* button = profileButton(profile);
    QImageReader reader(hostPath(PicturesFolder() + fileName));
    const QPixmap glyph = QPixmap::fromImageReader(&reader);
    button->setIcon(glyph.isNull() ? missingGlyph() : glyph);
    button->setToolTip(glyph.isNull() ? missingPictureText(fileName) : QString());
    m_glyphFiles[profile - 1] = fileName;
}

void TNyerspontbevitel::onRecordChanged()
{
    runGuarded(m_prompter, [this] { showRecord(); });
}

void TNyerspontbevitel::moveFocus(int step)
{
    m_images[m_focus - 1]->setFocusMarked(false);
    m_focus = (m_focus - 1 + step + PositionCount) % PositionCount + 1;
    m_images[m_focus - 1]->setFocusMarked(true);
    Button11MouseMove(m_focus);
}

bool TNyerspontbevitel::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        moveFocus(-1);
        return true;
    case Qt::Key_Right:
        moveFocus(1);
        return true;
    case Qt::Key_Plus:
        Button11MouseDown(m_focus, Qt::LeftButton);
        return true;
    case Qt::Key_Minus:
        Button11MouseDown(m_focus, Qt::RightButton);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int step = key == Qt::Key_PageUp ? -1 : 1;
        TabSet1->setCurrentIndex(qBound(0, selectedTab() + step, SeriesCount - 1));
        return true;
    }
    default:
        return false;
    }
}

void TNyerspontbevitel::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event->key()))
        QWidget::keyPressEvent(event);
}

bool TNyerspontbevitel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event)->key());
    const bool profileButtonPressed =
        event->type() == QEvent::MouseButtonPress && (watched == BitBtn1 || watched == BitBtn2);
    if (!profileButtonPressed)
        return QWidget::eventFilter(watched, event);
    pressProfile(watched == BitBtn1 ? 1 : 2);
    return true;
}

void TNyerspontbevitel::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void TNyerspontbevitel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeSeriesLamps();
    keepOnScreen(*this);
}

} // namespace vuziri
