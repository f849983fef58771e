#pragma once

#include "choices/marking.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;

namespace vuziri {

class ChoiceRecord;
class PictureView;
class Prompter;
class CurrentPictureWindow;
class SeriesWindow;
class ChoiceTablesWindow;

// "Jelölés": the eight pictures of one series; a left press marks a picture
// liked, a right press disliked, the same button again removes the choice.
// The window always shows the record: series, codes, frames, profile.
class MarkingWindow : public QWidget {
    Q_OBJECT
public:
    MarkingWindow(ChoiceRecord& record, Prompter& prompter, ChoiceTablesWindow& tables,
                  CurrentPictureWindow& currentPicture, SeriesWindow& series,
                  QWidget* owner = nullptr);

    // Makes series 1..6 current and shows its codes and pictures.
    void loadSeries(int series);
    // Colours the eight frames from the codes of the current profile and series.
    void refreshMarkers();
    // 0-based index of the selected series tab.
    [[nodiscard]] int selectedTab() const;

    // Image k (1..8) pressed with button.
    void pressPicture(int k, Qt::MouseButton button);
    // The mouse over image k (1..8).
    void hoverPicture(int k);
    void pressFirstProfile();
    void pressSecondProfile();
    void selectSeriesTab(int index);
    void showSeriesPictures();
    // Every 500 ms: the series and profile lamps.
    void blinkLamps();

    [[nodiscard]] PictureView* image(int k) const { return m_images.at(k - 1); }
    [[nodiscard]] QFrame* frame(int k) const { return m_frames.at(k - 1); }
    [[nodiscard]] QLabel* codeLabel(int k) const { return m_codeLabels.at(k - 1); }
    [[nodiscard]] QPushButton* profileButton(int profile) const;
    [[nodiscard]] QTabBar* tabs() const { return m_seriesTabs; }
    [[nodiscard]] QPushButton* seriesButton() const { return m_seriesButton; }
    // The blinking lamps: one for each series 1..6 and one for each profile.
    [[nodiscard]] QFrame* seriesLamp(int series) const { return m_seriesLamps.at(series - 1); }
    [[nodiscard]] QFrame* profileLamp(int profile) const { return m_profileLamps.at(profile - 1); }
    // "led3on.bmp" or "led3off.bmp": the glyph shown on a profile's button.
    [[nodiscard]] QString glyphFile(int profile) const { return m_glyphFiles.at(profile - 1); }
    // The picture that the keyboard's "+" and "-" press, 1..8.
    [[nodiscard]] int focusedPicture() const { return m_focus; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPictures();
    void createProfileControls();
    void createSeriesControls();
    void placeSeriesLamps();
    bool handleKey(int key);
    void moveFocus(int step);
    void pressProfile(int profile);
    void showRecord();
    void showSeries(int series);
    void showProfile();
    void setGlyph(int profile, const QString& fileName);
    void onRecordChanged();

    ChoiceRecord& m_record;
    Prompter& m_prompter;
    ChoiceTablesWindow& m_tables;
    CurrentPictureWindow& m_currentPicture;
    SeriesWindow& m_series;
    std::array<QFrame*, PositionCount> m_frames{};
    std::array<PictureView*, PositionCount> m_images{};
    std::array<QLabel*, PositionCount> m_codeLabels{};
    std::array<QFrame*, SeriesCount> m_seriesLamps{};
    std::array<QFrame*, ProfileCount> m_profileLamps{};
    std::array<StateColour, PositionCount> m_colours{};
    std::array<QString, ProfileCount> m_glyphFiles;
    QPushButton* m_firstProfileButton;
    QPushButton* m_secondProfileButton;
    QPushButton* m_seriesButton;
    QTabBar* m_seriesTabs;
    QTimer* m_blinkTimer;
    LampState m_lamps;
    QString m_lastShownPath;
    int m_shownSeries = 0;
    int m_glyphProfile = 0;
    int m_focus = 1;
    bool m_profileChosen = false;
};

} // namespace vuziri
