// The light mark-up of the assistant's answers: what each line and each run
// within a line becomes, and the one widget that draws it: its parts at a
// width, its selection and copy, and what it reads out. Shots go to the
// temporary folder "agent_panel".

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include "support/widget_input.h"

#include "features/agent/presentation/agent_markup.h"
#include "features/agent/presentation/agent_markup_view.h"
#include "support/render_file.h"

namespace sarvel {
namespace {

using Kind = MarkupBlock::Kind;

TEST(AgentMarkupTest, EachLineIsOneBlock) {
  struct Case {
    const char *line;
    Kind kind;
    QString text;
    QString number = {};
    QStringList cells = {};
    bool header = false;
  };
  const std::vector<Case> cases = {
      {"## Intencje", Kind::heading, QStringLiteral("Intencje")},
      {"### Niedziela", Kind::smallHeading, QStringLiteral("Niedziela")},
      {"# Jeden krzyżyk", Kind::paragraph, QStringLiteral("# Jeden krzyżyk")},
      {"> Cytat z kanonu", Kind::quote, QStringLiteral("Cytat z kanonu")},
      {"|---|:---:|", Kind::tableSeparator, {}},
      {"| Lp. | Termin |", Kind::tableRow, {}, {}, {QStringLiteral("Lp."), QStringLiteral("Termin")}, true},
      {"| 1 |  | 7:00 |", Kind::tableRow, {}, {}, {QStringLiteral("1"), QStringLiteral("7:00")}, false},
      {"12. Za śp. Jana", Kind::numbered, QStringLiteral("Za śp. Jana"), QStringLiteral("12")},
      {"1.5 litra", Kind::paragraph, QStringLiteral("1.5 litra")},
      {"- punkt", Kind::bullet, QStringLiteral("punkt")},
      {"* punkt", Kind::bullet, QStringLiteral("punkt")},
      {"-bez odstępu", Kind::paragraph, QStringLiteral("-bez odstępu")},
      {"   ", Kind::gap, {}},
      {"  zwykły tekst  ", Kind::paragraph, QStringLiteral("zwykły tekst")},
  };
  for (const Case &c : cases) {
    const auto blocks = parseMarkupBlocks(QString::fromUtf8(c.line));
    ASSERT_EQ(blocks.size(), 1u) << c.line;
    EXPECT_EQ(blocks[0].kind, c.kind) << c.line;
    EXPECT_EQ(blocks[0].text, c.text) << c.line;
    EXPECT_EQ(blocks[0].number, c.number) << c.line;
    EXPECT_EQ(blocks[0].cells, c.cells) << c.line;
    EXPECT_EQ(blocks[0].headerRow, c.header) << c.line;
  }
  EXPECT_EQ(parseMarkupBlocks(QStringLiteral("a\n\nb")).size(), 3u);
}

TEST(AgentMarkupTest, RunsWithinALine) {
  struct Case {
    const char *text;
    bool boldAll;
    std::vector<MarkupSpan> spans;
  };
  const std::vector<Case> cases = {
      {"bez gwiazdek", false, {{QStringLiteral("bez gwiazdek"), false, false}}},
      {"bez gwiazdek", true, {{QStringLiteral("bez gwiazdek"), true, false}}},
      {"a **b** c", false, {{QStringLiteral("a "), false, false}, {QStringLiteral("b"), true, false}, {QStringLiteral(" c"), false, false}}},
      {"**b**", false, {{QStringLiteral("b"), true, false}}},
      {"*kursywa*", false, {{QStringLiteral("kursywa"), false, true}}},
      {"**a***b*", false, {{QStringLiteral("a"), true, false}, {QStringLiteral("b"), false, true}}},
      // Italic only when the whole piece is starred; otherwise the stars stay.
      {"**a** *b*", false, {{QStringLiteral("a"), true, false}, {QStringLiteral(" *b*"), false, false}}},
      {"2*3=6", false, {{QStringLiteral("2*3=6"), false, false}}},
      {"**niedomknięte", false, {{QStringLiteral("niedomknięte"), true, false}}},
  };
  for (const Case &c : cases) {
    const auto spans = parseSpans(QString::fromUtf8(c.text), c.boldAll);
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text << " " << i;
      EXPECT_EQ(spans[i].bold, c.spans[i].bold) << c.text << " " << i;
      EXPECT_EQ(spans[i].italic, c.spans[i].italic) << c.text << " " << i;
    }
  }
  EXPECT_EQ(spansToHtml(parseSpans(QStringLiteral("<b>x</b> **y**"))), QStringLiteral("&lt;b&gt;x&lt;/b&gt; <b>y</b>"));
}

const QString kAnswer = QStringLiteral(
    "## Terminy\n> Kanon 945\n| Lp. | Termin | Intencja |\n|---|---|---|\n| 1 | 14.01.2027 | Za śp. Jana Kowalskiego |\n"
    "| 2 | 15.01.2027 | O zdrowie |\n\n1. Pierwsza **ważna** sprawa\n2. Druga\n- punkt");

void markupShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("agent_panel"));
  QDir().mkpath(dir);
  sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Rows stack one under another inside the width, their cells side by side
// while they fit and on further runs of the same row when not; the badges
// stand at the start of their lines.
TEST(AgentMarkupViewTest, PartsStayInsideTheWidthAndRowsStack) {
  for (const int width : {380, 150}) {
    AgentMarkupView view(kAnswer);
    view.resize(width, view.heightForWidth(width));
    const QList<QRect> rows = view.parts(QStringLiteral("agentTableRow"));
    ASSERT_EQ(rows.size(), 3) << width;
    for (int i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].top(), rows[i - 1].bottom()) << width;
    const QList<QRect> badges = view.parts(QStringLiteral("agentNumberBadge"));
    ASSERT_EQ(badges.size(), 2) << width;
    EXPECT_GT(badges[0].top(), rows.back().bottom()) << width;
    EXPECT_EQ(view.parts(QStringLiteral("agentQuote")).size(), 1) << width;
    const QList<QRect> cells = view.parts(QStringLiteral("agentTableCell"));
    ASSERT_EQ(cells.size(), 9) << width;
    for (const QRect &r : cells + rows + badges) {
      EXPECT_GE(r.left(), 0) << width;
      EXPECT_LE(r.right(), width - 1) << width;
      EXPECT_LE(r.bottom(), view.height()) << width;
    }
    // Each cell within its row.
    for (int i = 0; i < cells.size(); ++i) EXPECT_TRUE(rows[i / 3].contains(cells[i])) << width << " " << i;
    if (width == 380) {
      EXPECT_EQ(cells[1].top(), cells[0].top());
      EXPECT_GT(cells[1].left(), cells[0].right());
    } else {
      // Too narrow for a row's cells on one run: the last goes below.
      EXPECT_GT(cells[5].top(), cells[3].bottom());
    }
    markupShot(&view, QStringLiteral("markup_view_%1").arg(width));
  }
}

TEST(AgentMarkupViewTest, SelectsAcrossBlocksAndCopies) {
  AgentMarkupView view(kAnswer);
  view.resize(380, view.heightForWidth(380));
  view.show();
  // Not selectable until asked: a press selects nothing.
  const QPoint heading(2, 4);
  const QPoint lastLine(view.width() - 2, view.height() - 2);
  TestInput::mousePress(&view, Qt::LeftButton, {}, heading);
  TestInput::mouseMove(&view, lastLine);
  TestInput::mouseRelease(&view, Qt::LeftButton, {}, lastLine);
  EXPECT_TRUE(view.selectedText().isEmpty());

  view.setSelectable(true);
  TestInput::mousePress(&view, Qt::LeftButton, {}, heading);
  TestInput::mouseMove(&view, lastLine);
  TestInput::mouseRelease(&view, Qt::LeftButton, {}, lastLine);
  const QString all = QStringLiteral(
      "Terminy\nKanon 945\nLp.\tTermin\tIntencja\n1\t14.01.2027\tZa śp. Jana Kowalskiego\n2\t15.01.2027\tO zdrowie\n"
      "1. Pierwsza ważna sprawa\n2. Druga\n• punkt");
  EXPECT_EQ(view.selectedText(), all);
  EXPECT_EQ(view.plainText(), all);

  QApplication::clipboard()->clear();
  view.setFocus();
  TestInput::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), all);

  // A part of one line: from the start of the heading to within it.
  const QRect firstCell = view.parts(QStringLiteral("agentTableCell")).at(3);
  TestInput::mousePress(&view, Qt::LeftButton, {}, firstCell.topLeft() + QPoint(0, 2));
  TestInput::mouseMove(&view, firstCell.topRight() + QPoint(0, 2));
  TestInput::mouseRelease(&view, Qt::LeftButton, {}, firstCell.topRight() + QPoint(0, 2));
  EXPECT_EQ(view.selectedText(), QStringLiteral("1"));

  // Select all takes everything again; another widget taking the focus ends it.
  TestInput::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(view.selectedText(), all);
  QWidget other;
  other.setFocusPolicy(Qt::StrongFocus);
  other.show();
  QApplication::setActiveWindow(&view);
  view.setFocus();
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(&view, &out);
  EXPECT_TRUE(view.selectedText().isEmpty());
}

// The drawing is kept between paints: what shows after a selection, a new
// width or a new font is what a view made that way shows.
TEST(AgentMarkupViewTest, TheDrawingFollowsWidthSelectionAndFont) {
  const auto shown = [](AgentMarkupView &v, int width) {
    v.resize(width, v.heightForWidth(width));
    return v.grab().toImage();
  };
  AgentMarkupView view(kAnswer);
  view.setSelectable(true);
  const QImage plain = shown(view, 380);
  view.selectAll();
  const QImage selected = view.grab().toImage();
  EXPECT_NE(selected, plain);
  view.setSelectable(false);
  EXPECT_EQ(view.grab().toImage(), plain);

  AgentMarkupView narrow(kAnswer);
  EXPECT_EQ(shown(view, 150), shown(narrow, 150));

  // The blocks take their sizes from the mark-up and the rest from the font.
  QFont bold = view.font();
  bold.setBold(true);
  AgentMarkupView made(kAnswer);
  made.setFont(bold);
  view.setFont(bold);
  EXPECT_EQ(shown(view, 380), shown(made, 380));
  EXPECT_NE(shown(view, 380), plain);
}

// Only separators and gaps: nothing to draw or select, and a click or a
// double click on it is harmless.
TEST(AgentMarkupViewTest, AnAnswerWithoutTextSelectsNothing) {
  AgentMarkupView view(QStringLiteral("|---|\n\n|:-:|"));
  view.setSelectable(true);
  view.resize(200, view.heightForWidth(200));
  EXPECT_EQ(view.height(), 2 + 4 + 2);
  TestInput::mouseDClick(&view, Qt::LeftButton, {}, QPoint(5, 2));
  TestInput::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(view.selectedText().isEmpty());
  EXPECT_TRUE(view.plainText().isEmpty());
}

TEST(AgentMarkupViewTest, ReadsOutAsOneStaticText) {
  AgentMarkupView view(QStringLiteral("**Odpowiedź**\n1. *Za śp. Jana*"));
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::StaticText);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Odpowiedź\n1. Za śp. Jana"));
}

}  // namespace
}  // namespace sarvel
