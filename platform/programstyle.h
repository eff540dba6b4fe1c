#pragma once

class QStyle;

// The style every window and box of the program is drawn in: Fusion, which
// draws the buttons' face colours on every platform, with the buttons of the
// boxes plain as on Windows. An OK button with an icon would have the icon
// looked up through the system's icon theme, thousands of file look-ups that
// hold up the first box of a start.
// base is the style drawn over (Fusion when null); the new style owns it.
QStyle *createProgramStyle(QStyle *base = nullptr);

// The look the program starts with, for the program and for every tool that
// shows its windows: this style, the stand-ins for the faces the windows
// name, and the program's icon on every window and box without one of its own.
void applyProgramLook();
