#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own drawings. Sizes are in device-independent pixels; the pixmaps are drawn
// at the screen's pixel ratio so they stay sharp on dense screens.

// Sizes at which the windows show their pictures.
inline constexpr int SendButtonPictureSide = 20;
inline constexpr int BackArrowPictureSide = 26; // imgBack, 384 twips
inline constexpr int PointerPictureSide = 26;   // imgPointer, 384 twips
inline constexpr int CreditPictureSide = 16;    // imgC, 240 twips
inline constexpr int AboutIconSide = 29;        // picIcon, 432 twips

// Window icons: a bid sheet with a pencil, the two help windows' question marks, and a desk
// calculator for the calculator and its About box.
QIcon applicationIcon();
QIcon helpFileIcon();
QIcon bidHelpIcon();
QIcon calculatorIcon();

QPixmap sendButtonPicture(int side = SendButtonPictureSide);
QPixmap backArrowPicture(int side = BackArrowPictureSide);
QPixmap pointerPicture(int side = PointerPictureSide);
QPixmap creditPicture(int side = CreditPictureSide);
// The About boxes' pictures: the bid sheet and the calculator redrawn for that box's size.
QPixmap aboutIcon(int side = AboutIconSide);
QPixmap calculatorAboutIcon(int side = AboutIconSide);
