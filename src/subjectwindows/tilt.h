#pragma once

#include <QDialog>

class QPushButton;

namespace vuziri {

// The forbidden file name box that the save command shows modally when an
// examination would be saved under a reserved name.
class TTiltott : public QDialog {
    Q_OBJECT
public:
    explicit TTiltott(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return OKButton; }

    void OKButtonClick();

private:
    QPushButton* OKButton;
};

} // namespace vuziri
