#include "commands/commandline.h"

namespace vuziri {
namespace {

const QString velmora = QStringLiteral("_velmora");
const QString velmoraNew = QStringLiteral("_velmoranew");

} // namespace

QString TextBeforeEquals(const QString& argument)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    return equals < 0 ? argument : argument.left(equals);
}

bool CommandLine::fillsPassword() const
{
    return (m_arguments.size() == 1 && m_arguments.at(0) == velmoraNew) ||
           (m_arguments.size() == 2 && m_arguments.at(0) == velmora);
}

CommandLine::Action CommandLine::gateAction() const
{
    if (m_arguments.size() == 1 && m_arguments.at(0) == velmoraNew)
        return Action::NewExamination;
    if (m_arguments.size() == 2 && TextBeforeEquals(m_arguments.at(0)) == velmora)
        return Action::OpenExamination;
    return Action::None;
}

QString CommandLine::examinationPath() const
{
    return gateAction() == Action::OpenExamination ? m_arguments.at(1) : QString();
}

} // namespace vuziri
