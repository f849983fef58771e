#pragma once

#include "platform/prompter.h"

#include <QStringList>

#include <deque>

namespace vuziri {

// A Prompter for tests: records what the program asked and answers as told.
// Unscripted questions answer No, unscripted file dialogs are cancelled.
class ScriptedPrompter : public Prompter {
public:
    void message(const QString& text) override { messages.append(text); }
    bool question(const QString& text) override;
    QString openFileName(const FileDialogOptions& options) override;
    QString saveFileName(const FileDialogOptions& options) override;
    void warningSound() override { ++warningSounds; }
    bool openDocument(const QString& path) override
    {
        openedDocuments.append(path);
        return browserStarts;
    }

    void setNextAnswer(bool yes) { m_answers.push_back(yes); }
    void setNextFileName(const QString& path) { m_fileNames.push_back(path); }

    QStringList messages;
    QStringList questions;
    QStringList openedDocuments;
    QList<FileDialogOptions> fileDialogs;
    int warningSounds = 0;
    bool browserStarts = true;

private:
    QString nextFileName(const FileDialogOptions& options);
    std::deque<bool> m_answers;
    std::deque<QString> m_fileNames;
};

} // namespace vuziri
