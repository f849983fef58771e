#pragma once

#include <QString>

class QWidget;

namespace vuziri {

class Prompter;

// "Biztonsági mentés...": asks where to write the backup of the
// installation, writes it with a progress bar that can stop it, and reports
// the count of files and their size. A failure is reported in one message,
// naming the backup; nothing is left behind.
class BackupCommand {
public:
    explicit BackupCommand(Prompter& prompter);

    // The backup's host path, or empty when nothing was written. The
    // progress bar stands over window.
    QString run(QWidget* window);

private:
    Prompter& m_prompter;
};

} // namespace vuziri
