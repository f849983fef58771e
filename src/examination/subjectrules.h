#pragma once

#include "subject/subjectdata.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The rules of the subject data dialog that need no window: which codes may
// close it, which code would replace an archived examination, and the subject
// that the assistant program hands over.
namespace vuziri {

class Prompter;

// Why the dialog may not close with this code, or empty when it may: empty
// code, reserved code ("Tiltott kód: "index""), then every code that the save
// command refuses, with its message.
[[nodiscard]] QString closeRefusal(const QString& code);

// The "*.szo" names in the archive folder. A missing archive folder
// holds nothing; another failure to list it throws FileError.
class ExistingCodes {
public:
    void rebuild();
    // True when the direct save of the code would replace an archived file:
    // DirectSavePath(code) found among the names without regard to case.
    [[nodiscard]] bool wouldReplace(const QString& code) const;
    [[nodiscard]] const QStringList& names() const { return m_names; }

private:
    QStringList m_names;
};

// "c:\tarkon\velmora\aktualis\aktualis.dat".
[[nodiscard]] QString HandOverFile();

struct HandOver {
    QString code;
    QString name;
    QString birthDate;
    Sex sex = Sex::Boy;
};

// The keys "kód", "név", "szül", "nem" of the lines (LookupLineValue); a
// missing key gives an empty text, "nem" other than "1" a girl.
[[nodiscard]] HandOver handOverFromLines(const QStringList& lines);

// Takes the hand-over file: reads it whole, then deletes it. When it cannot be
// deleted the prompter says so, and the same content is never taken again,
// so that later activations do not overwrite what the user has typed since.
class HandOverInbox {
public:
    using Remover = std::function<void(const QString& path)>;
    // remove deletes the file (deleteFile); tests give one that fails.
    explicit HandOverInbox(Remover remove = {});

    // Nothing when there is no file or its content was taken before. A file
    // that cannot be read throws FileError.
    [[nodiscard]] std::optional<HandOver> take(Prompter& prompter);

private:
    Remover m_remove;
    std::optional<QStringList> m_undeleted;
};

} // namespace vuziri
