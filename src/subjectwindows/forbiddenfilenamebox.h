#pragma once

#include <QDialog>

class QPushButton;

namespace vuziri {

// The forbidden file name box that the save command shows modally when an
// examination would be saved under a reserved name.
class ForbiddenFileNameBox : public QDialog {
    Q_OBJECT
public:
    explicit ForbiddenFileNameBox(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return m_okButton; }

    void acknowledge();

private:
    QPushButton* m_okButton;
};

} // namespace vuziri
