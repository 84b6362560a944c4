#pragma once
#include <QApplication>
#include <QFont>

#include "drawing/surface.h"
namespace rupora {
// Font substitutes, the Japanese Qt translation, the desktop entry's name and, for an installed program
// (`shareFolder` its share/rupora folder, empty otherwise), the icon; run before the first window is made.
// False when no font of this system can write Japanese.
bool PrepareApplication(QApplication& app, const QString& shareFolder = QString());

// The main window's font, which its controls take unless they have one of their own.
SurfaceFont MainWindowFont();

// While it lives (the main window is made and shown), the application's font is the main window's own;
// then the desktop's again, for dialogs and message boxes. A new line edit, and a label's text when the
// label is first shown, are laid out in the application's font before they take their window's: with the
// desktop's font, the main window loaded two fonts (the desktop's and its fallback) that nothing shows,
// a twentieth of the start.
class ProgramFontWhileBuilding {
public:
    ProgramFontWhileBuilding();
    ~ProgramFontWhileBuilding();
    ProgramFontWhileBuilding(const ProgramFontWhileBuilding&) = delete;
    ProgramFontWhileBuilding& operator=(const ProgramFontWhileBuilding&) = delete;

private:
    QFont desktops_;
};
} // namespace rupora
