/*
 * Declares the modeless program-information dialog. Its widgets are public fields filled in by the
 * constructor, and two private helpers build the title lines and credit boxes.
 */
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vuziri {

// "Programinfó": the program's picture, title lines and credits; modeless.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    void closeBox();

    QLabel* programIcon;
    QLabel* titleLabel;
    QLabel* versionLabel;
    QGroupBox* instructionGroup;
    // Set through a pointer to this field by creditGroup, as are programmersLabel and
    // productLabel.
    QLabel* instructionLabel;
    QGroupBox* makerGroup;
    QLabel* programmersLabel;
    QLabel* productLabel;
    QPushButton* okButton;

private:
    QLabel* titleLine(const QString& text);
    QGroupBox* creditGroup(const QString& caption, std::initializer_list<QLabel**> labels,
                           std::initializer_list<QString> texts);
};

} // namespace vuziri
