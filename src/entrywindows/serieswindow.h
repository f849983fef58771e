#pragma once

#include <QWidget>

namespace vuziri {

class PictureView;

// The image of a whole series, at its own size, for practising the test
// situation. Loaded whenever a series is made current, shown or not.
class TSorozatForm : public QWidget {
    Q_OBJECT
public:
    explicit TSorozatForm(QWidget* owner = nullptr);

    void showSeriesImage(const QString& path);
    [[nodiscard]] PictureView& image() const { return *Image1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToPicture();

    PictureView* Image1;
};

} // namespace vuziri
