#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace vuziri {

// "Aktuális információ": four lines that the caller fills, shown modally.
class InfoBox : public QDialog {
    Q_OBJECT
public:
    explicit InfoBox(QWidget* parent = nullptr);

    // Top to bottom: firstLine, secondLine, thirdLine, fourthLine. An "&" underlines the
    // letter after it, as in menus; "&&" is one "&".
    void setLines(const QString& first, const QString& second, const QString& third,
                  const QString& fourth);
    void closeBox();

    QLabel* icon;
    QFrame* iconFrame;
    QLabel* firstLine;
    QLabel* secondLine;
    QLabel* thirdLine;
    QLabel* fourthLine;
    QWidget* buttonPanel;
    QPushButton* okButton;
};

// A caption with "&" access letters as rich text: the letter after a single
// "&" underlined, "&&" as "&", everything else escaped.
[[nodiscard]] QString accessLetterHtml(const QString& caption);

} // namespace vuziri
