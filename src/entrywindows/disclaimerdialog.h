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
class DisclaimerDialog : public QDialog {
    Q_OBJECT
public:
    // exec() results: "elfogadom" (also the close box and Escape) or "mégse".
    enum Answer { Accepted = QDialog::Accepted, Declined = 2 };

    explicit DisclaimerDialog(QWidget* owner = nullptr);

    // Centred on the screen, modal above every window; returns the Answer.
    [[nodiscard]] Answer showModal();

    [[nodiscard]] QPushButton* acceptButton() const { return m_acceptButton; }
    [[nodiscard]] QPushButton* declineButton() const { return m_declineButton; }
    [[nodiscard]] QPlainTextEdit* memo() const { return m_textMemo; }

    void agree();
    void decline();

    // Closing without a button accepts: the reminder has been seen.
    void reject() override;

private:
    QLabel* m_warningIcon;
    QPlainTextEdit* m_textMemo;
    QPushButton* m_acceptButton;
    QPushButton* m_declineButton;
};

// The seven lines of the reminder.
[[nodiscard]] QStringList disclaimerLines();

} // namespace vuziri
