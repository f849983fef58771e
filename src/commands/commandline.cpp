/*
 * Classifies the arguments the sibling program passes: gateAction picks the action, fillsPassword
 * says whether start-up types the password, and examinationPath takes its file from whichever
 * action gateAction chose, so the two never disagree.
 */
#include "commands/commandline.h"

namespace vuziri {
namespace {

const QString velmora = QStringLiteral("_velmora");
const QString velmoraNew = QStringLiteral("_velmoranew");

} // namespace

QString TextBeforeEquals(const QString& argument)
{
    // "_velmora=abc" has "=" at index 8, so this gives "_velmora"; "report.szo" has none and comes
    // back whole.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    return equals < 0 ? argument : argument.left(equals);
}

// One argument that is neither a word of the sibling program ("_velmora",
// "_velmoranew", with or without "=...", in any case) nor an option.
bool CommandLine::isPlainFile() const
{
    if (m_arguments.size() != 1)
        return false;
    const QString& argument = m_arguments.at(0);
    // The prefix test also catches "_velmoranew" and "_VELMORA=x", so no sibling word, in any
    // case, counts as a file.
    return !argument.isEmpty() && !argument.startsWith(QLatin1Char('-')) &&
           !argument.startsWith(velmora, Qt::CaseInsensitive);
}

bool CommandLine::fillsPassword() const
{
    return isPlainFile() || (m_arguments.size() == 1 && m_arguments.at(0) == velmoraNew) ||
           (m_arguments.size() == 2 && m_arguments.at(0) == velmora);
}

CommandLine::Action CommandLine::gateAction() const
{
    if (m_arguments.size() == 1 && m_arguments.at(0) == velmoraNew)
        return Action::NewExamination;
    // Unlike fillsPassword, this accepts "_velmora=..." as the first argument, so that form opens
    // the file without filling the password.
    if (m_arguments.size() == 2 && TextBeforeEquals(m_arguments.at(0)) == velmora)
        return Action::OpenExamination;
    if (isPlainFile())
        return Action::OpenFile;
    return Action::None;
}

QString CommandLine::examinationPath() const
{
    switch (gateAction()) {
    case Action::OpenExamination:
        // For OpenExamination the file is the second argument, after the "_velmora" word.
        return m_arguments.at(1);
    case Action::OpenFile:
        return m_arguments.at(0);
    default:
        return {};
    }
}

} // namespace vuziri
