// The smaller pictures of the installation and the program windows.
#pragma once

#include <QImage>

enum class SignIcon { Minus, Plus, PlusMinus, Null, Sigma };

QImage drawLed(bool lit);         // 16 x 16, on the dialog grey
QImage drawSign(SignIcon sign);   // 18 x 18, transparent
QImage drawPaperTile();           // 256 x 256, tiles seamlessly
QImage drawLogo();                // 320 x 60, transparent
QImage drawUiBackground();        // 1024 x 768
QImage drawAboutPicture();        // 120 x 240
QImage drawInfoIcon();            // 64 x 64, transparent
QImage drawWarningIcon();         // 36 x 36, transparent
QImage drawProgramIcon(int size); // size x size, transparent: the program icon
