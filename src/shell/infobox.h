#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace vuziri {

// "Aktuális információ": four lines that the caller fills, shown modally.
class Tiii : public QDialog {
    Q_OBJECT
public:
    explicit Tiii(QWidget* parent = nullptr);

    // Top to bottom: Label1, Label2, Label4, Label3. An "&" underlines the
    // letter after it, as in menus; "&&" is one "&".
    void setLines(const QString& first, const QString& second, const QString& third,
                  const QString& fourth);
    void BitBtn1Click();

    QLabel* Image1;
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QWidget* Panel1;
    QPushButton* BitBtn1;
};

// A caption with "&" access letters as rich text: the letter after a single
// "&" underlined, "&&" as "&", everything else escaped.
[[nodiscard]] QString accessLetterHtml(const QString& caption);

} // namespace vuziri
