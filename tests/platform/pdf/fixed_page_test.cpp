#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <gtest/gtest.h>

#include "platform/pdf/pdf_page.h"

namespace pdf = sarvel::platform::pdf;

namespace {

QString fixedPageText(const QByteArray &bytes, int page) {
  auto *buffer = new QBuffer;
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(buffer);
  const QString text = doc.getAllText(page).text();
  doc.close();
  delete buffer;
  return text;
}

QSizeF fixedPageSize(const QByteArray &bytes, int page, int *count = nullptr) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  if (count) *count = doc.pageCount();
  const QSizeF size = doc.pagePointSize(page);
  doc.close();
  return size;
}

pdf::TextLook fixedPageLook(qreal size = 11) {
  pdf::TextLook s;
  s.family = QStringLiteral("DejaVu Sans");
  s.pointSize = size;
  return s;
}

}  // namespace

TEST(FixedPage, EachPageHasItsOwnSizeAndTheTwoA5HalvesShareOneSheet) {
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 16, pdf::text(QStringLiteral("Strona A4"), fixedPageLook(), "a4"), {}});
  doc.addPage({pdf::PageFormat::A5HalvesOnA4, 12,
               pdf::text(QStringLiteral("Lewa połowa"), fixedPageLook(), "left"),
               pdf::text(QStringLiteral("Prawa połowa"), fixedPageLook(), "right")});
  doc.addPage({pdf::PageFormat::A5Portrait, 16, pdf::text(QStringLiteral("Strona A5"), fixedPageLook()), {}});
  pdf::PageModel model;
  const QByteArray bytes = doc.render(&model);

  int count = 0;
  const QSizeF a4 = fixedPageSize(bytes, 0, &count);
  ASSERT_EQ(count, 3);
  EXPECT_NEAR(a4.width(), 595.3, 1);
  EXPECT_NEAR(a4.height(), 841.9, 1);
  const QSizeF sheet = fixedPageSize(bytes, 1);
  EXPECT_NEAR(sheet.width(), 841.9, 1);
  EXPECT_NEAR(sheet.height(), 595.3, 1);
  const QSizeF a5 = fixedPageSize(bytes, 2);
  EXPECT_NEAR(a5.width(), 419.5, 1);

  const auto *left = model.find(QStringLiteral("left"));
  const auto *right = model.find(QStringLiteral("right"));
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->page, 1);
  EXPECT_EQ(right->page, 1);
  EXPECT_LT(left->rect.right(), sheet.width() / 2);
  EXPECT_GE(right->rect.left(), sheet.width() / 2);
  EXPECT_LE(right->rect.right(), sheet.width());
  EXPECT_TRUE(fixedPageText(bytes, 1).contains(QStringLiteral("Prawa połowa")));
  EXPECT_FALSE(model.overflowed());
}

TEST(FixedPage, ContentTallerThanThePageIsReportedWithItsExcessNotCut) {
  std::vector<pdf::BoxPtr> lines;
  for (int i = 0; i < 80; ++i) lines.push_back(pdf::text(QStringLiteral("Wiersz %1").arg(i), fixedPageLook()));
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A5Portrait, 16, pdf::column(lines, 2), {}});
  doc.addPage({pdf::PageFormat::A5Portrait, 16, pdf::text(QStringLiteral("Krótko"), fixedPageLook()), {}});
  const pdf::PageModel model = doc.layout();
  ASSERT_EQ(model.overflows.size(), 1u);
  EXPECT_EQ(model.overflows[0].page, 0);
  EXPECT_GT(model.overflows[0].by, 100);
}

TEST(FixedPage, MaxLinesDropsTheRestAndSaysHowMany) {
  const QString longText = QString(QStringLiteral("Słowo ")).repeated(400);
  pdf::TextLook look = fixedPageLook(10);
  look.maxLines = 2;
  look.align = Qt::AlignJustify;
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 16, pdf::text(longText, look, "notes"), {}});
  pdf::PageModel model;
  doc.render(&model);
  ASSERT_EQ(model.dropped.size(), 1u);
  EXPECT_EQ(model.dropped[0].id, QStringLiteral("notes"));
  EXPECT_GT(model.dropped[0].linesDropped, 5);
  const auto *placed = model.find(QStringLiteral("notes"));
  ASSERT_NE(placed, nullptr);
  EXPECT_LT(placed->rect.height(), 40) << "two lines of 10 pt";
  EXPECT_FALSE(model.overflowed());
}

TEST(FixedPage, RowsShareTheWidthByWeightAndSpaceBetweenReachesBothEdges) {
  auto a = pdf::text(QStringLiteral("A"), fixedPageLook(), "a");
  auto b = pdf::text(QStringLiteral("B"), fixedPageLook(), "b");
  auto c = pdf::text(QStringLiteral("C"), fixedPageLook(), "c");
  auto left = pdf::text(QStringLiteral("Data"), fixedPageLook(), "left");
  auto right = pdf::text(QStringLiteral("Podpis"), fixedPageLook(), "right");
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 20,
               pdf::column({pdf::row({a, b, c}, {1, 2, 1}, 10),
                            pdf::row({left, right}, {}, 0, pdf::MainAxis::SpaceBetween)},
                           8),
               {}});
  const pdf::PageModel model = doc.layout();
  const qreal content = 595.28 - 40;
  const QRectF ra = model.find("a")->rect, rb = model.find("b")->rect, rc = model.find("c")->rect;
  EXPECT_NEAR(ra.width(), (content - 20) / 4, 0.5);
  EXPECT_NEAR(rb.width(), (content - 20) / 2, 0.5);
  EXPECT_NEAR(rb.left(), ra.right() + 10, 0.5);
  EXPECT_NEAR(rc.right(), 20 + content, 0.5);
  EXPECT_NEAR(model.find("left")->rect.left(), 20, 0.5);
  EXPECT_NEAR(model.find("right")->rect.right(), 20 + content, 0.5);
  EXPECT_GT(model.find("left")->rect.top(), ra.bottom());
}

TEST(FixedPage, FramesStacksAndCirclesPlaceTheirContentInsideAndTextStaysPlain) {
  QImage watermark(40, 40, QImage::Format_ARGB32);
  watermark.fill(Qt::darkBlue);
  auto name = pdf::runs({{QStringLiteral("Imię: "), false, {}, {}}, {QStringLiteral("<img src=x> Jan"), true, {}, {}}},
                        fixedPageLook(), "name");
  auto framed = pdf::frame(pdf::column({name, pdf::spacer(20)}), 12, 2, Qt::darkRed, 6, 0, "frame");
  auto seal = pdf::circle(60, Qt::gray, true, pdf::text(QStringLiteral("L.S."), fixedPageLook(8)), "seal");
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 16,
               pdf::stack({pdf::image(watermark, 300, "watermark"), pdf::column({framed, seal}, 10)}, {0.08, 1}), {}});
  pdf::PageModel model;
  const QByteArray bytes = doc.render(&model);
  const QRectF f = model.find("frame")->rect, n = model.find("name")->rect;
  EXPECT_GE(n.left(), f.left() + 14 - 0.1);
  EXPECT_LE(n.right(), f.right() - 14 + 0.1);
  EXPECT_GE(n.top(), f.top() + 14 - 0.1);
  EXPECT_NEAR(model.find("seal")->rect.height(), 60, 0.1);
  EXPECT_NEAR(model.find("watermark")->rect.top(), 16, 0.1);
  // Kept for a look (pdftoppm).
  QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/pdf"));
  QFile out(QCoreApplication::applicationDirPath() + QStringLiteral("/pdf/fixed_page_elements.pdf"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();
  const QString text = fixedPageText(bytes, 0);
  EXPECT_TRUE(text.contains(QStringLiteral("<img src=x> Jan"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("L.S.")));
}

TEST(FixedPage, AFlexibleSpacePushesTheFootDownAndFlexHalvesShareTheSheet) {
  auto head = pdf::text(QStringLiteral("Nagłówek"), fixedPageLook(), "head");
  auto foot = pdf::text(QStringLiteral("Stopka"), fixedPageLook(), "foot");
  auto framed = pdf::frame(pdf::column({head, pdf::flexSpace(), foot}), QMarginsF(10, 20, 10, 30), 1, Qt::black);
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 16, framed, {}});
  const auto model = doc.layout();
  const QSizeF sheet = pdf::sheetSize(pdf::PageFormat::A4Portrait);
  EXPECT_NEAR(model.find("head")->rect.top(), 16 + 1 + 20, 0.01) << "edge paddings";
  EXPECT_NEAR(model.find("foot")->rect.bottom(), sheet.height() - 16 - 1 - 30, 0.01);

  auto upper = pdf::frame(pdf::text(QStringLiteral("Górna"), fixedPageLook()), 4, 1, Qt::black, 0, 0, "upper");
  upper->flex = 1;
  auto lower = pdf::frame(pdf::column({pdf::text(QStringLiteral("Dolna\nz dwiema liniami"), fixedPageLook())}), 4, 1,
                          Qt::black, 0, 0, "lower");
  lower->flex = 1;
  pdf::FixedPageDocument halves;
  halves.addPage({pdf::PageFormat::A4Portrait, 12, pdf::column({upper, pdf::spacer(14), lower}), {}});
  const auto m = halves.layout();
  EXPECT_NEAR(m.find("upper")->rect.height(), m.find("lower")->rect.height(), 20) << "shares of what is left";
  EXPECT_NEAR(m.find("upper")->rect.height() + m.find("lower")->rect.height() + 14, sheet.height() - 24, 0.01);
}

TEST(FixedPage, CrossAxisPlacesChildrenAndStretchedCellsShareTheRowHeight) {
  auto tall = pdf::text(QStringLiteral("a\nb\nc"), fixedPageLook(), "tall");
  auto low = pdf::frame(pdf::text(QStringLiteral("x"), fixedPageLook()), 2, 1, Qt::black, 0, 0, "cell");
  auto bottom = pdf::text(QStringLiteral("y"), fixedPageLook(), "bottom");
  auto stretched = pdf::row({tall, low}, {1, 1});
  auto ended = pdf::row({pdf::text(QStringLiteral("a\nb\nc"), fixedPageLook()), bottom}, {1, 1});
  ended->crossAxis = pdf::CrossAxis::End;
  auto centred = pdf::column({pdf::text(QStringLiteral("środek"), fixedPageLook(), "centred")}, 0, {},
                             pdf::CrossAxis::Center);
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A5Portrait, 20, pdf::column({stretched, ended, centred}, 10), {}});
  const auto m = doc.layout();
  EXPECT_NEAR(m.find("cell")->rect.height(), m.find("tall")->rect.height(), 0.01);
  EXPECT_GT(m.find("bottom")->rect.top(), m.find("tall")->rect.bottom());  // the next row, at its foot
  const QSizeF sheet = pdf::sheetSize(pdf::PageFormat::A5Portrait);
  EXPECT_NEAR(m.find("centred")->rect.center().x(), sheet.width() / 2, 1);
  EXPECT_LT(m.find("centred")->rect.width(), sheet.width() / 3);
}

TEST(FixedPage, AOneLineTextShrinksToItsFloorBeforeDroppingAndSaysSo) {
  pdf::TextLook look = fixedPageLook(10.5);
  look.maxLines = 1;
  look.minPointSize = 7;
  auto fits = pdf::text(QStringLiteral("rzymskokatolickie"), look, "fits");
  fits->width = 80;
  auto tooLong = pdf::text(QStringLiteral("Bardzo długi tekst ").repeated(20), look, "long");
  pdf::FixedPageDocument doc;
  doc.addPage({pdf::PageFormat::A4Portrait, 16, pdf::column({fits, tooLong}), {}});
  pdf::PageModel model;
  const QByteArray bytes = doc.render(&model);
  ASSERT_EQ(model.dropped.size(), 1u);
  EXPECT_EQ(model.dropped[0].id, QStringLiteral("long"));
  // The word that fits once smaller keeps its one line at a smaller size.
  EXPECT_LT(model.find("fits")->rect.height(), 12) << "one line of 10.5 pt is 12.2 high";
  EXPECT_FALSE(bytes.isEmpty());
}
