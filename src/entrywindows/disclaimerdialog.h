#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vuziri {

// "Fontos figyelmeztetés ! ! !": shown at every start of test taking, it
// reminds the examiner that the pictures on screen only record the choices
// made from the printed cards, and offers simplified entry instead.
class TKepNeForm : public QDialog {
    Q_OBJECT
public:
    // exec() results: "elfogadom" (also the close box and Escape) or "mégse".
    enum Answer { Accepted = QDialog::Accepted, Declined = 2 };

    explicit TKepNeForm(QWidget* owner = nullptr);

    // Centred on the screen, modal above every window; returns the Answer.
    [[nodiscard]] Answer showModal();

    [[nodiscard]] QPushButton* acceptButton() const { return BitBtn1; }
    [[nodiscard]] QPushButton* declineButton() const { return BitBtn2; }
    [[nodiscard]] QPlainTextEdit* memo() const { return Memo1; }

    void BitBtn1Click();
    void BitBtn2Click();

    // Closing without a button accepts: the reminder has been seen.
    void reject() override;

private:
    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// The seven lines of the reminder.
[[nodiscard]] QStringList disclaimerLines();

} // namespace vuziri
