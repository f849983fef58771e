#pragma once

#include "platform/prompter.h"

namespace vuziri {

// Answers nothing and shows nothing: a benchmark measures work, not boxes.
class SilentPrompter : public Prompter {
public:
    void message(const QString&) override {}
    bool question(const QString&) override { return false; }
    QString openFileName(const FileDialogOptions&) override { return {}; }
    QString saveFileName(const FileDialogOptions&) override { return {}; }
    void warningSound() override {}
    bool openDocument(const QString&) override { return true; }
};

} // namespace vuziri
