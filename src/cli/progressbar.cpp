/*
 * Draws a one-line bar redrawn in place with a carriage return, only when standard error is a
 * terminal.
 */
#include "cli/progressbar.h"

#include <cstdio>
#include <unistd.h>

namespace vuziri::batch {
namespace {
constexpr int barWidth = 30;
}

ProgressBar::ProgressBar(QTextStream& stream, qsizetype total)
    : m_stream(stream), m_total(total), m_enabled(::isatty(::fileno(stderr)) != 0)
{
}

void ProgressBar::show(qsizetype done)
{
    if (!m_enabled || m_total == 0)
        return;
    // Example: 5 of 20 done gives 5*30/20 = 7 '#' and 23 '.'.
    const int filled = int(done * barWidth / m_total);
    m_stream << '\r' << '[' << QString(filled, QLatin1Char('#'))
             << QString(barWidth - filled, QLatin1Char('.')) << "] " << done << '/' << m_total;
    m_stream.flush();
}

void ProgressBar::clear()
{
    if (!m_enabled)
        return;
    m_stream << '\r' << QString(barWidth + 30, QLatin1Char(' ')) << '\r';
    m_stream.flush();
}

} // namespace vuziri::batch
