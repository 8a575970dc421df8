// Verbanox: an Esperanto-Hungarian dictionary in one window.

#include "Unit1.h"
#include "window_platform.h"

// Creates the application first, sets the names and icon that windows and boxes use, then runs the
// main window until the quit request is handled.
int main(int argc, char** argv) {
  verbanox::ui::ProgramApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Verbanox"));
  QApplication::setApplicationVersion(QStringLiteral("0.9.3.0"));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Verbanox"));
  QGuiApplication::setDesktopFileName(QStringLiteral("verbanox"));
  QApplication::setWindowIcon(verbanox::ui::ProgramIcon());

  TForm1 window;
  // Form1 points at the window only while the loop runs and is cleared before the window is
  // destroyed.
  Form1 = &window;
  const int exitCode = verbanox::ui::RunMessageLoop(Form1);
  Form1 = nullptr;
  return exitCode;
}
