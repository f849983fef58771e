/*
 * Answers questions and file dialogs from queues filled beforehand, oldest first, logging every
 * request.
 */
#include "support/scriptedprompter.h"

namespace vuziri {

bool ScriptedPrompter::question(const QString& text)
{
    // Each question is recorded, scripted or not.
    questions.append(text);
    if (m_answers.empty())
        return false;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QString ScriptedPrompter::nextFileName(const FileDialogOptions& options)
{
    fileDialogs.append(options);
    if (m_fileNames.empty())
        return {};
    QString name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}

QString ScriptedPrompter::openFileName(const FileDialogOptions& options)
{
    // Open and save dialogs share one queue, so names are consumed in call order.
    return nextFileName(options);
}

QString ScriptedPrompter::saveFileName(const FileDialogOptions& options)
{
    return nextFileName(options);
}

} // namespace vuziri
