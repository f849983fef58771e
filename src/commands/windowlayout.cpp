/*
 * Reads and writes the window positions of profil.txt, which parse into a WindowLayout of ten
 * integers or into nothing. restoredPlace and placeOnScreens turn a stored position and size into
 * a usable rectangle. That rectangle stays within coordinate limits, is sized for its screen, and
 * reaches at least one screen.
 */
#include "commands/windowlayout.h"

#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/resolvedpath.h"

#include <algorithm>

namespace vuziri {
namespace {

std::optional<int> wholeNumber(const QString& line)
{
    bool ok = false;
    // Leading and trailing whitespace is ignored. Anything else toInt rejects, an empty line
    // included, makes the line fail.
    const int value = line.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int clampInto(int position, int length, int start, int available)
{
    // Keeps the window's start within the span. For example, position 1900, length 400 and span 0
    // to 1920 give 1520. A window longer than the span starts at start.
    return std::clamp(position, start, start + std::max(0, available - length));
}

// Far beyond any screen, yet far from overflowing when a size is added.
constexpr int coordinateLimit = 1 << 24;

QPoint withinLimits(QPoint point)
{
    return {std::clamp(point.x(), -coordinateLimit, coordinateLimit),
            std::clamp(point.y(), -coordinateLimit, coordinateLimit)};
}

// The screen a window at position opens on: the one holding that point,
// else the primary.
QSize screenSizeAt(QPoint position, const QList<QRect>& screens, const QRect& primary)
{
    for (const QRect& screen : screens) {
        // When screens overlap, the first one holding the point wins.
        if (screen.contains(position))
            return screen.size();
    }
    return primary.size();
}

} // namespace

QString ProfilePath()
{
    return WindowLayoutFile();
}

std::optional<WindowLayout> parseWindowLayout(const QStringList& lines)
{
    // Lines after the tenth are ignored.
    if (lines.size() < WindowLayout::ValueCount)
        return std::nullopt;
    WindowLayout layout;
    for (int i = 0; i < WindowLayout::ValueCount; ++i) {
        const std::optional<int> value = wholeNumber(lines.at(i));
        if (!value)
            return std::nullopt;
        layout.values[i] = *value;
    }
    return layout;
}

QStringList windowLayoutLines(const WindowLayout& layout)
{
    QStringList lines;
    for (int value : layout.values)
        lines.append(QString::number(value));
    return lines;
}

std::optional<WindowLayout> readWindowLayout()
{
    try {
        const ResolvedPath file(ProfilePath());
        if (!fileExists(file))
            return std::nullopt;
        return parseWindowLayout(readLines(file));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void writeWindowLayout(const WindowLayout& layout)
{
    try {
        writeLines(ProfilePath(), windowLayoutLines(layout));
    } catch (const FileError& error) {
        throw FileError(QStringLiteral("Az ablakok helyzete nem menthető ide: %1\n%2")
                            .arg(ProfilePath(), error.message()));
    }
}

QRect restoredPlace(QPoint position, QSize size, QSize minimum, const QList<QRect>& screens,
                    const QRect& primary)
{
    const QPoint place = withinLimits(position);
    const QSize screen = screenSizeAt(place, screens, primary);
    // Expanded so that the clamp's upper bound is never below the minimum, as std::clamp requires.
    // For example, on a 1920×1080 screen a stored 5000×40 current picture becomes 1920×106.
    const QSize largest = screen.expandedTo(minimum);
    const QSize fitted(std::clamp(size.width(), minimum.width(), largest.width()),
                       std::clamp(size.height(), minimum.height(), largest.height()));
    return placeOnScreens(QRect(place, fitted), screens, primary);
}

QRect placeOnScreens(const QRect& rect, const QList<QRect>& screens, const QRect& primary)
{
    const bool touchesAScreen =
        std::any_of(screens.begin(), screens.end(),
                    [&](const QRect& screen) { return screen.intersects(rect); });
    if (touchesAScreen)
        return rect;
    // Example: a 400×300 window at (5000, 5000) with a 1920×1080 primary screen at (0, 0) opens at
    // (1520, 780).
    const int width = std::min(rect.width(), primary.width());
    const int height = std::min(rect.height(), primary.height());
    return {clampInto(rect.x(), width, primary.x(), primary.width()),
            clampInto(rect.y(), height, primary.y(), primary.height()), width, height};
}

} // namespace vuziri
