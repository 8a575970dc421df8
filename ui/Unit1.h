// The main window: query box, language choice, search, stop, about and exit
// buttons, the two-column result grid, the progress bar and the status line.
#pragma once

#include <string>

#include <QWidget>

#include "scan.h"
#include "ui_Unit1.h"

class TForm1 : public QWidget, public Ui::TForm1 {
  Q_OBJECT

 public:
  // The window searches the built-in word table.
  explicit TForm1(QWidget* parent = nullptr);
  // The window searches the given table, which must outlive it.
  explicit TForm1(const verbanox::WordTableView& table, QWidget* parent = nullptr);

  // The about box's text, 14 lines in the program's code page.
  static const std::string& AboutText();

 public slots:
  void Button2Click();
  void FormResize();
  void RadioButton1Click();
  void RadioButton2Click();
  void Button3Click();
  void FormCreate();
  void Button1Click();
  void Button4Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseDirection(bool esperanto);

  verbanox::WordTableView table_;
};

// The program's one main window.
extern TForm1* Form1;
