#pragma once

#include <QWidget>

class QFrame;

namespace vuziri {

class PictureView;

// "Az aktuális kép": the picture under the mouse in the marking window,
// enlarged. It has no close command: the entry commands show and hide it.
class CurrentPictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit CurrentPictureWindow(QWidget* owner = nullptr);

    void showPicture(const QString& path);
    [[nodiscard]] PictureView& image() const { return *m_picture; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* m_frame;
    PictureView* m_picture;
};

} // namespace vuziri
