#pragma once

#include <QWidget>

namespace vuziri {

class PictureView;

// The image of a whole series, at its own size, for practising the test
// situation. Loaded whenever a series is made current, shown or not.
class SeriesWindow : public QWidget {
    Q_OBJECT
public:
    explicit SeriesWindow(QWidget* owner = nullptr);

    void showSeriesImage(const QString& path);
    [[nodiscard]] PictureView& image() const { return *m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToPicture();

    PictureView* m_picture;
};

} // namespace vuziri
