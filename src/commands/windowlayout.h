#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include <array>
#include <optional>

namespace vuziri {

// The positions kept in "c:\tarkon\vuziri\profil.txt", ten whole numbers in
// this order: main window left, top; current-picture window left, top,
// width, height; choice tables window left, top; marking window left, top.
struct WindowLayout {
    static constexpr int ValueCount = 10;
    std::array<int, ValueCount> values{};

    [[nodiscard]] QPoint mainWindow() const { return {values[0], values[1]}; }
    // As stored: any whole numbers, so not a QRect, whose corners could overflow.
    [[nodiscard]] QPoint currentPicturePosition() const { return {values[2], values[3]}; }
    [[nodiscard]] QSize currentPictureSize() const { return {values[4], values[5]}; }
    [[nodiscard]] QPoint tables() const { return {values[6], values[7]}; }
    [[nodiscard]] QPoint marking() const { return {values[8], values[9]}; }

    void setMainWindow(QPoint p) { values[0] = p.x(), values[1] = p.y(); }
    void setCurrentPicture(const QRect& r)
    {
        values[2] = r.x(), values[3] = r.y(), values[4] = r.width(), values[5] = r.height();
    }
    void setTables(QPoint p) { values[6] = p.x(), values[7] = p.y(); }
    void setMarking(QPoint p) { values[8] = p.x(), values[9] = p.y(); }

    bool operator==(const WindowLayout&) const = default;
};

[[nodiscard]] QString ProfilePath();

// The layout of the file's lines; none when there are fewer than ten lines
// or one of the first ten is not a whole number.
[[nodiscard]] std::optional<WindowLayout> parseWindowLayout(const QStringList& lines);
[[nodiscard]] QStringList windowLayoutLines(const WindowLayout& layout);

// profil.txt as read; none when it is missing, unreadable or damaged, and the
// windows keep their designed places.
[[nodiscard]] std::optional<WindowLayout> readWindowLayout();
// Replaces profil.txt atomically; a failure throws FileError naming the file.
void writeWindowLayout(const WindowLayout& layout);

// The smallest current-picture window that still shows a picture.
inline constexpr QSize CurrentPictureMinimum{72, 106};

// Where a window stored at position with size opens: the size within the
// window's minimum and the screen, the coordinates within what a window
// system can hold, then placed by placeOnScreens. profil.txt may hold any
// whole numbers; a huge size made a window as large as X allows.
[[nodiscard]] QRect restoredPlace(QPoint position, QSize size, QSize minimum,
                                  const QList<QRect>& screens, const QRect& primary);

// Where a window stored at rect opens on the given screens: a window that
// touches a screen stays, even partly beyond its edge; one outside every
// screen moves onto the primary screen, cut to its size.
[[nodiscard]] QRect placeOnScreens(const QRect& rect, const QList<QRect>& screens,
                                   const QRect& primary);

} // namespace vuziri
