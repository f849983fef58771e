#include "report/viewing.h"

#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/prompter.h"

namespace vuziri {

void OpenDocument(Prompter& prompter, const QString& file, const QString& parameters,
                  const QString& directory, ShowMode mode)
{
    Q_UNUSED(parameters);
    Q_UNUSED(directory);
    Q_UNUSED(mode);
    prompter.openDocument(file);
}

void bngszvel1Click(Prompter& prompter, const ExaminationSubject& subject)
{
    checkCodeIsFileName(subject.code());
    OpenDocument(prompter, HtmlFolder() + subject.code() + QStringLiteral(".htm"), QString(),
                 QString(), ShowMode::Normal);
}

void azsszesVuzirijegyzknyvet1Click(Prompter& prompter)
{
    OpenDocument(prompter, HtmlFolder() + QStringLiteral("index.htm"), QString(), QString(),
                 ShowMode::Normal);
}

} // namespace vuziri
