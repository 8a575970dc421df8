#include "Unit1.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <QFontInfo>
#include <QLayout>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleFactory>

#include "cp1250.h"
#include "query_text.h"
#include "window_platform.h"
#include "word_table.h"
#include "zb_common.h"

TForm1* Form1 = nullptr;

namespace {

using verbanox::ui::FromCp1250;

// The program keeps its own texts in the word table's code page, like the
// table's texts; the source spells them in UTF-8.
std::string Cp1250(std::string_view utf8) {
  std::optional<std::string> text = verbanox::cp1250::FromUtf8(utf8);
  if (!text) std::abort();  // a text of the program that the code page cannot hold
  return *text;
}

struct Texts {
  std::string esperanto = Cp1250("Eszperantó");
  std::string hungarian = Cp1250("Magyar");
  std::string startup = Cp1250("Verbanox, verzió 0.93 (2005.12.06)");
  std::string nothingToSearch = Cp1250("Nincs mit keresni...");
  std::string stopped = Cp1250("A keresés meg lett szakítva! ");
  std::string found = Cp1250(" rekordot találtam.");
  std::string about = Cp1250(
      "Verbanox, verzió 0.93 (2005.12.06)\n"
      "Készítette: a Verbanox fejlesztői\n"
      "\n"
      "Szóállomány, 05.11.09. verzió\n"
      "Szóanyag: saját alapszókincs és fordítások; ESPDIC (Paul Denisowski, CC BY 3.0); FreeDict "
      "angol–magyar szótár (Vonyó Attila, Bui Pál, GPL-2); Apertium eo-en (GPL-2); iso-codes; Unicode CLDR\n"
      "Források: freedict.org, apertium.org, Debian iso-codes és unicode-cldr-core csomagok\n"
      "\n"
      "Ez a program ingyenes szoftver: bárki díjmentesen használhatja\n"
      "és továbbadhatja, mindenféle feltétel és kötelezettség\n"
      "nélkül.\n"
      "\n"
      "A PROGRAMOT MINDENKI A SAJÁT FELELŐSSÉGÉRE HASZNÁLJA. A SZERZŐ\n"
      "NEM VÁLLAL FELELŐSSÉGET A PROGRAM TELEPÍTÉSÉBŐL VAGY\n"
      "HASZNÁLATÁBÓL EREDŐ KÁROKÉRT.");
};

const Texts& T() {
  static const Texts texts;
  return texts;
}

// The size in points of a font as the desktop renders it.
int PointSize(const QFont& font) { return static_cast<int>(std::lround(QFontInfo(font).pointSizeF())); }

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(BuiltInWordTable(), parent) {}

TForm1::TForm1(const verbanox::WordTableView& table, QWidget* parent) : QWidget(parent), table_(table) {
  verbanox::ui::PrepareFonts();
  setupUi(this);
  setWindowIcon(verbanox::ui::ProgramIcon());
  Label1->adjustSize();
  // A segmented bar, drawn cheaply: it is repainted at every yield point of a search.
  if (QStyle* segmented = QStyleFactory::create(QStringLiteral("Windows"))) {
    segmented->setParent(ProgressBar1);
    ProgressBar1->setStyle(segmented);
  }
  Panel3->setAutoFillBackground(true);  // the bar's repaints stop at the bottom strip
  // The status line is drawn in the desktop's status font, not the window's.
  QFont statusFont = QApplication::font(StatusBar1);
  statusFont.setFamilies(statusFont.families());
  statusFont.setPointSizeF(statusFont.pointSizeF());
  StatusBar1->setFont(statusFont);
  // Lay the controls out for the designed client area, as the form description
  // has them, before FormCreate reads the grid's width.
  for (QLayout* layout : findChildren<QLayout*>()) layout->activate();  // outer ones first
  FormCreate();
  verbanox::ui::InstallMainWindowBehaviour(this);
  // Every change of the window's size changes the grid's, which fills the band
  // between the two strips; the grid's own resize comes once its new width is
  // known, also at the first showing.
  StringGrid1->installEventFilter(this);
}

const std::string& TForm1::AboutText() { return T().about; }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid1 && event->type() == QEvent::Resize) FormResize();
  return QWidget::eventFilter(watched, event);
}

void TForm1::Button2Click() { close(); }

void TForm1::FormResize() { StringGrid1->setColumnWidths(StringGrid1->width() / 2); }

void TForm1::RadioButton1Click() {
  if (RadioButton1->isChecked()) ChooseDirection(true);
}

void TForm1::RadioButton2Click() {
  if (RadioButton2->isChecked()) ChooseDirection(false);
}

// The left column names the searched language; the previous result leaves the
// screen so that no row stands under the other direction's headers.
void TForm1::ChooseDirection(bool esperanto) {
  StringGrid1->setCellText(0, 0, FromCp1250(esperanto ? T().esperanto : T().hungarian));
  StringGrid1->setCellText(1, 0, FromCp1250(esperanto ? T().hungarian : T().esperanto));
  StringGrid1->setRowCountWithHeader(2);
  StringGrid1->setCellText(0, 1, QString());
  StringGrid1->setCellText(1, 1, QString());
  StatusBar1->showMessage(QString());
  EsperantoSelected = esperanto;
}

void TForm1::Button3Click() {
  const QString typed = Edit1->text();
  if (typed.isEmpty()) {
    verbanox::ui::ShowModalMessage(FromCp1250(T().nothingToSearch));
    return;
  }
  // The query as the table spells it; nothing when the code page cannot hold
  // what was typed, and then no text matches.
  const std::optional<std::string> query = verbanox::QueryFromTyped(typed.toStdU16String());

  // The searching state: the previous result leaves the grid, the bar replaces
  // the status line and the stop button the search button.
  StringGrid1->setRowCountWithHeader(2);
  StringGrid1->setCellText(0, 1, QString());
  StringGrid1->setCellText(1, 1, QString());
  ProgressBar1->setValue(ProgressBar1->minimum());
  StatusBar1->hide();
  ProgressBar1->show();
  Edit1->setEnabled(false);
  Button1->setEnabled(false);
  Button3->setEnabled(false);
  Button3->hide();
  Button4->setEnabled(true);
  Button4->show();
  RadioButton1->setEnabled(false);
  RadioButton2->setEnabled(false);

  ExactMatchCount = 0;
  WholeWordMatchCount = 0;
  PartialMatchCount = 0;

  const int MessageInterval = verbanox::ComputeMessageInterval(table_.cellCount, ProgressBar1->maximum());

  // The scan. At each yield point the window handles what is waiting (a stop,
  // a close, painting), the bar moves on, and a close or a stop ends the scan.
  const auto yieldPoint = [this] {
    verbanox::ui::ProcessPendingMessages();
    ProgressBar1->setValue(ProgressBar1->value() + 1);  // stays at its maximum, never wraps
    return !verbanox::ui::Terminating() && !StopRequested;
  };
  if (query) {
    verbanox::ScanWordTable(table_, *query, EsperantoSelected, MessageInterval, yieldPoint);
  } else {
    // No text matches; the scan still runs its course with its yield points.
    const std::size_t step = MessageInterval > 0 ? static_cast<std::size_t>(MessageInterval) : 1;
    for (std::size_t k = 0; k < table_.PairCount(); k += step)
      if (!yieldPoint()) break;
  }

  // The program is ending: leave everything as it is.
  if (verbanox::ui::Terminating()) return;

  SortWholeWordMatches(WholeWordMatchCount);
  SortPartialMatches(PartialMatchCount);
  ProgressBar1->setValue(ProgressBar1->maximum());
  // The searched language goes into the left column, under the header that names it.
  const int esperantoColumn = EsperantoSelected ? 0 : 1;
  const int hungarianColumn = EsperantoSelected ? 1 : 0;
  const int total = ExactMatchCount + WholeWordMatchCount + PartialMatchCount;
  if (total > 0) StringGrid1->setRowCountWithHeader(total + 1);
  // Exact matches first, then whole-word, then partial matches.
  int row = 1;
  const auto writeList = [&](const MatchList& list, int count) {
    for (int j = 1; j <= count; ++j, ++row) {
      StringGrid1->setCellText(esperantoColumn, row, FromCp1250(list[j].eszperanto));
      StringGrid1->setCellText(hungarianColumn, row, FromCp1250(list[j].magyar));
    }
  };
  writeList(ExactMatches, ExactMatchCount);
  writeList(WholeWordMatches, WholeWordMatchCount);
  writeList(PartialMatches, PartialMatchCount);
  std::string status = StopRequested ? T().stopped : std::string();
  status += std::to_string(total);
  status += T().found;
  StatusBar1->showMessage(FromCp1250(status));
  // Back to the idle state.
  ProgressBar1->hide();
  StatusBar1->show();
  Edit1->setEnabled(true);
  Button1->setEnabled(true);
  Button3->setEnabled(true);
  RadioButton1->setEnabled(true);
  RadioButton2->setEnabled(true);
  Button3->show();
  Button4->hide();
  Button4->setEnabled(false);
  StopRequested = false;
  StringGrid1->setFocus();
}

void TForm1::FormCreate() {
  StringGrid1->setColumnWidths(StringGrid1->width() / 2);
  StringGrid1->setRowHeights(PointSize(StringGrid1->font()) + 10);
  StringGrid1->setCellText(0, 0, FromCp1250(T().esperanto));
  StringGrid1->setCellText(1, 0, FromCp1250(T().hungarian));
  StatusBar1->showMessage(FromCp1250(T().startup));
}

void TForm1::Button1Click() { verbanox::ui::ShowModalMessage(FromCp1250(T().about)); }

void TForm1::Button4Click() { StopRequested = true; }
