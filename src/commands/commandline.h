#pragma once

#include <QString>
#include <QStringList>

namespace vuziri {

// The text of an argument up to its first "=", the whole argument without one.
[[nodiscard]] QString TextBeforeEquals(const QString& argument);

// What the sibling assistant program asks for with the arguments it passes
// (the program's own arguments, without the program name and without those
// that Qt has taken). Comparisons are whole-text and case-sensitive.
class CommandLine {
public:
    // OpenFile: one plain file name, as a file manager or a shell passes it;
    // it opens as with "_velmora", without the sibling's empty box.
    enum class Action { None, NewExamination, OpenExamination, OpenFile };

    explicit CommandLine(QStringList arguments) : m_arguments(std::move(arguments)) {}

    // "_velmoranew" alone, "_velmora" and a file, or one plain file name:
    // start-up types the password into the gate.
    [[nodiscard]] bool fillsPassword() const;
    // What the opened gate does; "_velmora=..." and a file opens the file too,
    // once the user has typed the password.
    [[nodiscard]] Action gateAction() const;
    // The examination file of OpenExamination or OpenFile, logical
    // ("c:\...") or host.
    [[nodiscard]] QString examinationPath() const;

private:
    [[nodiscard]] bool isPlainFile() const;

    QStringList m_arguments;
};

} // namespace vuziri
