// The search command as the user meets it: from the click on the search button
// to the filled grid, on the real form (Qt's offscreen platform), against the
// scan alone and the scan with the window's yield points, so that the cost of
// the 100 yield points and of filling the grid shows apart from the scan's.
//
// Rows per query: scan/<query> (no yield work), scan_yielding/<query> (the
// window's yield body at every yield point), window/<query> (click to grid
// filled and painted). Each row reports the rows listed, so a broken search cannot look fast.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QProgressBar>

#include "Unit1.h"
#include "scan.h"
#include "window_platform.h"
#include "zb_common.h"

#include "bench_table.h"

namespace {

struct Table {
  verbanox::WordTableView view;
};

const Table& TheTable() {
  static const Table table{bench::BenchTable()};
  return table;
}

TForm1& TheForm() {
  static TForm1* form = [] {
    auto* f = new TForm1(TheTable().view);
    f->show();
    QApplication::processEvents();
    return f;
  }();
  return *form;
}

int ListedRows() { return ExactMatchCount + WholeWordMatchCount + PartialMatchCount; }

void ResetCounts() { ExactMatchCount = WholeWordMatchCount = PartialMatchCount = 0; }

int Interval() { return verbanox::ComputeMessageInterval(TheTable().view.cellCount, 100); }

void Scan(benchmark::State& state, std::string query) {
  for (auto _ : state) {
    ResetCounts();
    verbanox::ScanWordTable(TheTable().view, query, true, Interval(), [] { return true; });
  }
  state.counters["rows"] = ListedRows();
}

void ScanYielding(benchmark::State& state, std::string query) {
  QProgressBar* bar = TheForm().ProgressBar1;
  for (auto _ : state) {
    ResetCounts();
    bar->setValue(0);
    verbanox::ScanWordTable(TheTable().view, query, true, Interval(), [bar] {
      verbanox::ui::ProcessPendingMessages();
      bar->setValue(bar->value() + 1);
      return !verbanox::ui::Terminating() && !StopRequested;
    });
  }
  state.counters["rows"] = ListedRows();
}

void Window(benchmark::State& state, std::string query) {
  TForm1& form = TheForm();
  form.Edit1->setText(QString::fromStdString(query));
  for (auto _ : state) {
    form.Button3->click();
    QApplication::processEvents();  // paint the filled grid
  }
  state.counters["rows"] = form.StringGrid1->rowCountWithHeader() - 1;
}

struct Query {
  const char* label;
  const char* text;
};
// A blank fills the lists as far as the table allows; "a" fills the partial
// list; "hundo" lists a few.
const Query kQueries[] = {{"blank", " "}, {"a", "a"}, {"hundo", "hundo"}};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Verbanox"));
  for (const Query& q : kQueries) {
    benchmark::RegisterBenchmark((std::string("scan/") + q.label).c_str(), Scan, std::string(q.text))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("scan_yielding/") + q.label).c_str(), ScanYielding,
                                 std::string(q.text))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("window/") + q.label).c_str(), Window, std::string(q.text))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
