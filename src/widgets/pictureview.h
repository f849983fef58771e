#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vuziri {

// A picture file shown stretched over the widget, drawn from the file's own
// pixels at the device pixel ratio. A file that cannot be read shows a
// placeholder naming it ("2_5.bmp hiányzik") instead of stopping the caller:
// one missing picture must not leave a window half updated.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // Loads a logical or host path; false when it showed the placeholder.
    bool load(const QString& path);
    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] bool isPlaceholder() const { return m_pixmap.isNull(); }
    [[nodiscard]] QString placeholderText() const;
    [[nodiscard]] QSize pictureSize() const { return m_pixmap.size(); }
    // Reads of a file since creation, failed ones included.
    [[nodiscard]] int loadCount() const { return m_loads; }

    // The keyboard's picture: a dotted frame inside the picture.
    void setFocusMarked(bool marked);
    [[nodiscard]] bool focusMarked() const { return m_focusMarked; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintPlaceholder(QPainter& painter);

    QString m_path;
    QPixmap m_pixmap;
    int m_loads = 0;
    bool m_focusMarked = false;
};

// "2_5.bmp hiányzik"
[[nodiscard]] QString missingPictureText(const QString& path);

} // namespace vuziri
