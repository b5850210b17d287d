/*
 * Splits an answer into one block per line, and a line's text into bold and italic runs, which can
 * also be written as HTML. The two parsers do not call each other: a block keeps its asterisks,
 * and the caller decides whether to pass its text to parseSpans. No input is rejected, since a
 * line that fits no rule becomes a paragraph.
 */
#include "features/agent/presentation/agent_markup.h"

#include <QRegularExpression>

namespace sarvel {

std::vector<MarkupBlock> parseMarkupBlocks(const QString &content) {
  std::vector<MarkupBlock> out;
  static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s+"));
  static const QRegularExpression separatorChars(QStringLiteral("[:|\\-\\s]"));
  for (const QString &raw : content.split(QLatin1Char('\n'))) {
    // Indented marks count too, and a mark with nothing after it, such as "- ", loses its space
    // here and ends as a paragraph.
    const QString line = raw.trimmed();
    MarkupBlock b;
    if (line.startsWith(QLatin1String("### "))) {
      b.kind = MarkupBlock::Kind::smallHeading;
      b.text = line.mid(4);
    } else if (line.startsWith(QLatin1String("## "))) {
      b.kind = MarkupBlock::Kind::heading;
      b.text = line.mid(3);
    } else if (line.startsWith(QLatin1String("> "))) {
      b.kind = MarkupBlock::Kind::quote;
      b.text = line.mid(2);
    } else if (line.startsWith(QLatin1Char('|'))) {
      QString rest = line;
      rest.remove(separatorChars);
      if (rest.isEmpty()) {
        b.kind = MarkupBlock::Kind::tableSeparator;
      } else {
        b.kind = MarkupBlock::Kind::tableRow;
        // Blank cells are dropped, so "| a | | b |" gives two cells and columns may not line up
        // between rows.
        for (const QString &cell : line.split(QLatin1Char('|')))
          if (!cell.trimmed().isEmpty()) b.cells << cell.trimmed();
        b.headerRow = line.contains(QLatin1String("Lp.")) || line.contains(QLatin1String("Termin")) ||
                      line.contains(QLatin1String("Status"));
      }
    } else if (const auto m = numbered.match(line); m.hasMatch()) {
      b.kind = MarkupBlock::Kind::numbered;
      b.number = m.captured(1);
      b.text = line.mid(m.capturedEnd());
    } else if (line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1String("* "))) {
      b.kind = MarkupBlock::Kind::bullet;
      b.text = line.mid(2);
    } else if (line.isEmpty()) {
      b.kind = MarkupBlock::Kind::gap;
    } else {
      b.text = line;
    }
    out.push_back(std::move(b));
  }
  return out;
}

std::vector<MarkupSpan> parseSpans(const QString &text, bool boldOverride) {
  if (!text.contains(QLatin1Char('*'))) return {{text, boldOverride, false}};
  std::vector<MarkupSpan> out;
  const QStringList pieces = text.split(QStringLiteral("**"));
  for (int i = 0; i < pieces.size(); ++i) {
    QString piece = pieces[i];
    if (piece.isEmpty()) continue;
    MarkupSpan s;
    // Odd pieces lie inside a pair of "**": "a **b** c" splits into "a ", "b", " c" and piece 1 is
    // bold. Empty pieces are skipped but still counted, which keeps "**b**" bold.
    s.bold = boldOverride || i % 2 == 1;
    // Italic needs the asterisks at both ends of the piece, so "a *b* c" keeps them as plain text.
    if (piece.contains(QLatin1Char('*')) && piece.startsWith(QLatin1Char('*')) && piece.endsWith(QLatin1Char('*'))) {
      piece.remove(QLatin1Char('*'));
      s.italic = true;
    }
    s.text = piece;
    out.push_back(std::move(s));
  }
  return out;
}

QString spansToHtml(const std::vector<MarkupSpan> &spans) {
  QString html;
  for (const auto &s : spans) {
    // Escaping comes before the tags are added, or the tags would be escaped as well.
    QString t = s.text.toHtmlEscaped();
    if (s.italic) t = QStringLiteral("<i>") + t + QStringLiteral("</i>");
    if (s.bold) t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
    html += t;
  }
  return html;
}

}  // namespace sarvel
