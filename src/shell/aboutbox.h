#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vuziri {

// "Programinfó": the program's picture, title lines and credits; modeless.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    void BitBtn1Click();

    QLabel* ProgramIcon;
    QLabel* Label2;
    QLabel* Version;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QGroupBox* GroupBox1;
    QLabel* ProductName;
    QLabel* Label3;
    QPushButton* BitBtn1;

private:
    QLabel* titleLine(const QString& text);
    QGroupBox* creditGroup(const QString& caption, std::initializer_list<QLabel**> labels,
                           std::initializer_list<QString> texts);
};

} // namespace vuziri
