// What the main window relies on from its desktop and that Qt's widgets do not
// do on their own: Enter and accelerator keys as a classic dialog-style window
// handles them, closing the main window as a quit request taken from the event
// queue, the terminating flag that request raises, and the modal message box.
#pragma once

#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QString>

class QWidget;

namespace verbanox::ui {

// The application object of the program: reports an error that escapes an event
// handler in an error box and goes on with the next event.
class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Sets up the keys, the tab stops of the radio buttons and the closing of the
// main window, and puts the focus on the first control in tab order.
//
// Keys, in the main window only:
// - Enter (no Shift, Ctrl or Alt) clicks the focused push button, else the
//   default push button that is shown and enabled;
// - an accelerator letter (the one after "&" in a caption) with Alt, or alone
//   while the focus is on a control that takes no typed text, clicks the shown
//   and enabled push button that carries it or checks and focuses that radio
//   button;
// - Esc does nothing.
// Closing the main window posts a quit request; taking it from the queue raises
// the terminating flag and ends RunMessageLoop.
void InstallMainWindowBehaviour(QWidget* mainWindow);

// True once the quit request of a closed main window has been taken from the queue.
bool Terminating();
// Back to a fresh start (the flag down), for a new main window in the same process.
void ClearTerminating();

// Handles every event waiting for this thread, the posted ones included.
void ProcessPendingMessages();

// Shows the window centred on the screen and handles events until the
// application is terminating. Returns the process's exit code, 0.
int RunMessageLoop(QWidget* mainWindow);

// Left and top of a window of the given outer size centred on the screen, never
// negative.
QPoint CentredPosition(const QSize& outerSize, const QRect& screen);

// A modal box captioned with the application's display name: the text (lines
// wider than half the screen broken at word boundaries), no icon, one "OK" that
// Enter, Esc and the close box also press, centred on the screen. Returns when
// the box has been closed.
void ShowModalMessage(const QString& text);

// The program's icon at 16, 32 and 48 pixels.
QIcon ProgramIcon();

// Texts of the code page the program keeps its texts in, for display.
QString FromCp1250(std::string_view text);

// Lets "MS Sans Serif" fall back to the desktop's sans-serif face.
void PrepareFonts();

}  // namespace verbanox::ui
