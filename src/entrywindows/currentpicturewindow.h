#pragma once

#include <QWidget>

class QFrame;

namespace vuziri {

class PictureView;

// "Az aktuális kép": the picture under the mouse in the marking window,
// enlarged. It has no close command: the entry commands show and hide it.
class TKepForm : public QWidget {
    Q_OBJECT
public:
    explicit TKepForm(QWidget* owner = nullptr);

    void showPicture(const QString& path);
    [[nodiscard]] PictureView& image() const { return *Image1; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Panel1;
    PictureView* Image1;
};

} // namespace vuziri
