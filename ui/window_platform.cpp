/*
 * Gives the main window its desktop behaviour through an event filter on the whole application,
 * which InstallMainWindowBehaviour sets up and which handles Enter, Esc and accelerator letters
 * for widgets of that window. Closing the window posts a quit request instead of quitting. When
 * that request is taken from the queue it raises the file-level terminating flag, and it ends the
 * loop only while RunMessageLoop is inside exec. ProgramApplication turns exceptions thrown from
 * event handlers into an error box. The file also provides the OK-only message box, the icon, the
 * code-page conversion and a font fallback.
 */
#include "window_platform.h"

#include <exception>

#include <QAbstractItemView>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "cp1250.h"

// Resources of a static library are registered by name, outside any namespace.
static void RegisterProgramResources() { Q_INIT_RESOURCE(verbanox); }

namespace verbanox::ui {
namespace {

// Raised by the quit receiver, read by Terminating and RunMessageLoop, and lowered by
// ClearTerminating.
bool terminating = false;
// True only while RunMessageLoop is inside exec, so a quit request taken during
// ProcessPendingMessages outside the loop raises the flag without calling exit.
bool loopRunning = false;

// registerEventType returns an id no other custom event uses.
const QEvent::Type QuitRequestEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Takes the quit request that closing the main window posts. Handling it marks
// the application as terminating, wherever the queue is being emptied: in the
// message loop or inside a long command that lets pending events through.
class QuitRequestReceiver : public QObject {
 public:
  using QObject::QObject;

 protected:
  void customEvent(QEvent* event) override {
    if (event->type() != QuitRequestEvent) return;
    terminating = true;
    if (loopRunning) QCoreApplication::exit(0);
  }
};

QuitRequestReceiver* QuitReceiver() {
  // Made once, on the first call, and owned by the application object.
  static QuitRequestReceiver* receiver = new QuitRequestReceiver(QCoreApplication::instance());
  return receiver;
}

// The letter after a single "&" of a caption, upper-cased, or a null QChar.
QChar AcceleratorOf(const QString& caption) {
  // Stops one character early because a trailing "&" has no letter after it, and "&&" is an
  // escaped ampersand that gets skipped. For example "Fo&rdit" gives 'R', while "A && B" gives a
  // null QChar.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return {};
}

bool IsLive(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Controls that do not take typed text leave plain letters to the accelerators.
bool TakesNoTypedText(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

void Press(QAbstractButton* button) {
  if (auto* radio = qobject_cast<QRadioButton*>(button)) {
    radio->setFocus(Qt::ShortcutFocusReason);
    radio->setChecked(true);
    return;
  }
  button->click();
}

// Only the checked radio button of a group is reached with Tab.
void KeepCheckedRadioButtonsAsTabStops(QWidget* window) {
  for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
    // A checked button keeps Tab focus and an unchecked one gets click focus only; the toggled
    // connection keeps this in step with the selection.
    auto update = [radio](bool checked) { radio->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); };
    update(radio->isChecked());
    QObject::connect(radio, &QAbstractButton::toggled, radio, update);
  }
}

class MainWindowBehaviour : public QObject {
 public:
  // Parented to the window, so it is destroyed along with it.
  explicit MainWindowBehaviour(QWidget* window) : QObject(window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (InWindow(watched)) return KeyPressed(static_cast<QKeyEvent*>(event));
        return false;
      case QEvent::Shortcut:
        // The accelerator of a caption, matched by Qt's shortcut map (Alt+letter).
        if (auto* button = qobject_cast<QAbstractButton*>(watched); button && InWindow(watched)) {
          if (IsLive(button)) Press(button);
          return true;
        }
        return false;
      case QEvent::Close:
        // Returns false so the close still goes ahead; the flag rises later, when the posted
        // request is handled.
        if (watched == window_) QCoreApplication::postEvent(QuitReceiver(), new QEvent(QuitRequestEvent));
        return false;
      default:
        return false;
    }
  }

 private:
  bool InWindow(QObject* watched) const {
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_;
  }

  bool KeyPressed(QKeyEvent* event) {
    // The keypad modifier is dropped so that keypad Enter counts as plain Enter.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (mods != Qt::NoModifier) return false;
      auto* target = qobject_cast<QPushButton*>(window_->focusWidget());
      // If the focus is not on a live push button, the live default button is used instead. Enter
      // is consumed even when neither exists.
      if (!IsLive(target)) target = LiveDefaultButton();
      if (target) target->click();
      return true;
    }
    if (key == Qt::Key_Escape) return true;  // no cancel button in this window

    const bool withAlt = mods == Qt::AltModifier;
    // Shift is allowed here, so Shift+K with the focus on the grid still counts as a letter on its
    // own.
    const bool alone = (mods & ~Qt::ShiftModifier) == Qt::NoModifier && TakesNoTypedText(window_->focusWidget());
    if (!withAlt && !alone) return false;
    QChar letter;
    // Qt's key codes for A to Z are the upper-case character codes; for other keys the typed
    // text's first character is upper-cased.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
      letter = QChar(key);
    else if (!event->text().isEmpty())
      letter = event->text().at(0).toUpper();
    if (!letter.isLetterOrNumber()) return false;
    // The first live button found whose accelerator matches gets pressed.
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (IsLive(button) && AcceleratorOf(button->text()) == letter) {
        Press(button);
        return true;
      }
    }
    return false;
  }

  QPushButton* LiveDefaultButton() const {
    for (QPushButton* button : window_->findChildren<QPushButton*>())
      if (button->isDefault() && IsLive(button)) return button;
    return nullptr;
  }

  QWidget* window_;
};

void FocusFirstInTabOrder(QWidget* window) {
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    // isVisibleTo checks visibility relative to the window, so this works before the window is
    // shown.
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  QString message;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    // The exception text is read as local 8-bit; an exception of any other type gets a fixed
    // message.
    message = QString::fromLocal8Bit(error.what());
  } catch (...) {
    message = QStringLiteral("Ismeretlen hiba.");
  }
  QMessageBox box(QMessageBox::Critical, applicationDisplayName(), message, QMessageBox::Ok);
  box.exec();
  // Returns false after the box closes, and event handling then goes on as usual.
  return false;
}

void InstallMainWindowBehaviour(QWidget* mainWindow) {
  // Closing the last window does not quit by itself; only the quit request ends the loop.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Creates the receiver now, while setting up.
  QuitReceiver();
  qApp->installEventFilter(new MainWindowBehaviour(mainWindow));
  KeepCheckedRadioButtonsAsTabStops(mainWindow);
  FocusFirstInTabOrder(mainWindow);
}

bool Terminating() { return terminating; }

void ClearTerminating() {
  terminating = false;
  // Drops a quit request that is still queued so that it cannot raise the flag again for the new
  // window.
  QCoreApplication::removePostedEvents(QuitReceiver(), QuitRequestEvent);
}

void ProcessPendingMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Events posted while the first pass ran (a quit request after a close) are
  // still pending; they belong to this round too.
  QCoreApplication::sendPostedEvents();
}

QPoint CentredPosition(const QSize& outerSize, const QRect& screen) {
  // A 1920x1080 screen at (0,0) with an 800x600 window gives (560, 240); a window larger than the
  // screen goes to the screen's left and top edges.
  return {screen.left() + std::max(0, (screen.width() - outerSize.width()) / 2),
          screen.top() + std::max(0, (screen.height() - outerSize.height()) / 2)};
}

int RunMessageLoop(QWidget* mainWindow) {
  if (const QScreen* screen = mainWindow->screen())
    mainWindow->move(CentredPosition(mainWindow->frameGeometry().size(), screen->geometry()));
  mainWindow->show();
  loopRunning = true;
  // If the quit request has already been handled, exec is skipped and the exit code is still 0.
  if (!terminating) QApplication::exec();
  loopRunning = false;
  return 0;
}

void ShowModalMessage(const QString& text) {
  QDialog box;
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  // Title bar, system menu and close button only, with no minimise or maximise, and a fixed size.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  auto* label = new QLabel(text);
  label->setObjectName(QStringLiteral("MessageText"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  const QScreen* screen = box.screen();
  // Falls back to 640 pixels when the box has no screen.
  const int limit = screen ? screen->geometry().width() / 2 : 640;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  // The widest line plus 2 pixels, capped at the limit. On a 1920-pixel screen, lines of 300 give
  // 302 and lines of 1200 give 960, with wrapping.
  label->setFixedWidth(std::min(widest + 2, limit));

  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&box);
  // The box takes the size of its layout and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->setSpacing(14);
  layout->addWidget(label);
  layout->addLayout(buttons);

  box.adjustSize();
  // Centred after adjustSize, once the final size is known.
  if (screen) box.move(CentredPosition(box.size(), screen->geometry()));
  ok->setFocus();
  box.exec();  // Esc and the close box reject, Enter presses OK: all close it
}

QIcon ProgramIcon() {
  // The static initializer registers the resources once, before the first lookup.
  static const bool registered = (RegisterProgramResources(), true);
  (void)registered;
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/verbanox-%1.png").arg(size), QSize(size, size));
  return icon;
}

QString FromCp1250(std::string_view text) { return QString::fromStdU16String(cp1250::ToUtf16(text)); }

void PrepareFonts() {
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Sans Serif")});
}

}  // namespace verbanox::ui
