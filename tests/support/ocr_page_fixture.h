#pragma once

// Register pages rendered from known text with a scanned look (200 dpi, a
// slight rotation, speckle noise), and the local OCR server started once per
// test process.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace sarvel::test {

// A PNG of the lines, one per row, at 200 dpi.
QByteArray renderRegisterPage(const QStringList &lines, double rotationDegrees = 0.6, int noiseDots = 2500);

// A register page in table layout as a typed book has it, drawn at a
// scanner's 300 dpi on A4 landscape with ruled cells, a slight rotation and
// speckles: the title line, the header row, then one act a row (a cell's
// "\n" wraps it onto more lines, each cell's text at its top).
struct TablePage {
  QString title;
  QStringList header;
  std::vector<int> widths;  // the columns' widths in millimetres
  std::vector<QStringList> rows;
};
QByteArray renderTablePage(const TablePage &page, double rotationDegrees = 0.4, int noiseDots = 6000);

// The baptism page of the fixtures: two acts.
QStringList baptismPageLines();

// The address of the one local OCR server of this process; empty when it cannot start.
QUrl localOcrServer();

}  // namespace sarvel::test
