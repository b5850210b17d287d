/*
 * Draws register pages as PNG bytes with a scanned look, and starts the OCR server for the tests.
 * Both page functions draw upright, rotate, lay the result on white, add grey dots, set the
 * density and encode. The dots come from a fixed seed, so the same input puts them in the same
 * places on each run. localOcrServer shares nothing with them and keeps its state in statics for
 * the whole process.
 */
#include "support/ocr_page_fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTransform>
#include <csignal>
#include <cstdlib>
#include <sys/types.h>

namespace sarvel::test {

// The page grows with its lines: 18 lines give a height of 120 + 56 * 18 = 1128 pixels, the last
// baseline at 80 + 17 * 56 = 1032. The width is fixed, so a line that is too long is cut at the
// right edge.
QByteArray renderRegisterPage(const QStringList &lines, double rotationDegrees, int noiseDots) {
  constexpr int dpi = 200;
  const int width = 1400;
  const int lineHeight = 56;
  QImage page(width, 120 + lineHeight * int(lines.size()), QImage::Format_RGB32);
  page.fill(Qt::white);
  page.setDotsPerMeterX(int(dpi / 0.0254));
  page.setDotsPerMeterY(int(dpi / 0.0254));
  {
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(QColor(30, 30, 40));
    int y = 80;
    for (const QString &line : lines) {
      p.drawText(70, y, line);
      y += lineHeight;
    }
  }
  // Rotation enlarges the image to the box around the turned page and leaves the new corners
  // transparent; painting it on white gives them the colour of the paper.
  QImage scanned = page.transformed(QTransform().rotate(rotationDegrees), Qt::SmoothTransformation);
  QImage out(scanned.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  {
    QPainter p(&out);
    p.drawImage(0, 0, scanned);
  }
  QRandomGenerator noise(44);
  for (int i = 0; i < noiseDots; ++i) {
    const int x = int(noise.bounded(out.width()));
    const int y = int(noise.bounded(out.height()));
    const int shade = int(noise.bounded(120, 220));
    out.setPixel(x, y, qRgb(shade, shade, shade));
  }
  // out is a new image that did not take over the page's density, so it must be set before saving.
  out.setDotsPerMeterX(page.dotsPerMeterX());
  out.setDotsPerMeterY(page.dotsPerMeterY());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  out.save(&buffer, "PNG");
  return png;
}

QByteArray renderTablePage(const TablePage &table, double rotationDegrees, int noiseDots) {
  constexpr int dpi = 300;
  // Cuts down to whole pixels: 5 mm is 59.05 and gives 59, and the page becomes 3507 by 2480.
  const auto mm = [](double v) { return int(v * dpi / 25.4); };
  QImage page(mm(297), mm(210), QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(mm(3.4));
    QFont bold = font;
    bold.setBold(true);
    p.setPen(QColor(25, 25, 35));
    p.setFont(bold);
    p.drawText(mm(12), mm(16), table.title);
    const int lineHeight = mm(5);
    int y = mm(24);
    // The cell with the most lines sets the height of its row: two lines give 2 * 59 + 29 = 147
    // pixels. The page does not grow, so rows past its bottom are cut off.
    auto drawRow = [&](const QStringList &cells, bool header) {
      int lines = 1;
      for (const QString &c : cells) lines = std::max(lines, int(c.count(QLatin1Char('\n'))) + 1);
      const int height = lines * lineHeight + mm(2.5);
      int x = mm(12);
      p.setFont(header ? bold : font);
      for (qsizetype c = 0; c < cells.size(); ++c) {
        // at throws when a row has more cells than there are widths; a shorter row just ends
        // early.
        const int w = mm(table.widths.at(std::size_t(c)));
        // The clip of the cell before has to go first, or it would hide this cell's frame.
        p.setClipping(false);
        p.drawRect(x, y, w, height);
        p.setClipRect(x, y, w, height);  // a cell's text never runs into the next
        int ty = y + mm(1.2) + lineHeight - mm(1.3);
        for (const QString &part : cells[c].split(QLatin1Char('\n'))) {
          p.drawText(x + mm(1.5), ty, part);
          ty += lineHeight;
        }
        x += w;
      }
      p.setClipping(false);
      y += height;
    };
    drawRow(table.header, true);
    for (const QStringList &row : table.rows) drawRow(row, false);
  }
  QImage scanned = page.transformed(QTransform().rotate(rotationDegrees), Qt::SmoothTransformation);
  QImage out(scanned.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  {
    QPainter p(&out);
    p.drawImage(0, 0, scanned);
  }
  QRandomGenerator noise(76);
  for (int i = 0; i < noiseDots; ++i) {
    const int x = int(noise.bounded(out.width()));
    const int y = int(noise.bounded(out.height()));
    const int shade = int(noise.bounded(100, 220));
    out.setPixel(x, y, qRgb(shade, shade, shade));
  }
  out.setDotsPerMeterX(int(dpi / 0.0254));
  out.setDotsPerMeterY(int(dpi / 0.0254));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  out.save(&buffer, "PNG");
  return png;
}

QStringList baptismPageLines() {
  return {
      QStringLiteral("Księga ochrzczonych parafii św. Anny w Krakowie 1950"),
      QStringLiteral("Akt nr 12/1950"),
      QStringLiteral("Imię: Jan"),
      QStringLiteral("Nazwisko: Kowalski"),
      QStringLiteral("Data urodzenia: 01.03.1950"),
      QStringLiteral("Data chrztu: 12.03.1950"),
      QStringLiteral("Ojciec: Piotr Kowalski"),
      QStringLiteral("Matka: Anna Kowalska z domu Nowak"),
      QStringLiteral("Chrzestni: Adam Wiśniewski, Maria Zielińska"),
      QStringLiteral("Szafarz: ks. Józef Malinowski"),
      QStringLiteral("Uwagi: bierzmowany 1964"),
      QStringLiteral("Akt nr 13/1950"),
      QStringLiteral("Imię: Zofia"),
      QStringLiteral("Nazwisko: Nowak"),
      QStringLiteral("Data urodzenia: 20.03.1950"),
      QStringLiteral("Data chrztu: 02.04.1950"),
      QStringLiteral("Ojciec: Stanisław Nowak"),
      QStringLiteral("Matka: Helena Nowak z domu Lis"),
  };
}

QUrl localOcrServer() {
  static QProcess *server = nullptr;  // left to the end of the process, stopped by its pid
  static QUrl url;
  static qint64 pid = 0;
  // server is set on the first call even when the start fails, so later calls return the empty
  // address and do not try again.
  if (server) return url;
  server = new QProcess;
  server->setProgram(QStringLiteral(SARVEL_OCR_SERVER_BIN));
  server->setArguments({QStringLiteral("--port"), QStringLiteral("0")});
  server->setProcessChannelMode(QProcess::SeparateChannels);
  server->start();
  if (!server->waitForStarted(10000)) return url;
  pid = server->processId();
  // The QProcess is never deleted, so no destructor stops the server. The exit handler does, and
  // can read pid without a capture because it is static.
  std::atexit([] {
    if (pid > 0) ::kill(pid_t(pid), SIGKILL);
  });
  // The port is known only from the server's first line: "listening on 8123" gives 8123 after the
  // 13 characters of the prefix. The wait ends at the newline, or once 20 seconds pass without
  // output.
  QByteArray out;
  while (!out.contains('\n') && server->waitForReadyRead(20000)) out += server->readAllStandardOutput();
  if (out.startsWith("listening on "))
    url = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(out.mid(13).trimmed().toInt()));
  return url;
}

}  // namespace sarvel::test
