#pragma once

// The light mark-up of the assistant's answers: one block per line
// (headings, quotations, table rows, numbered and bullet items, gaps,
// paragraphs) and bold or italic runs inside a line.

#include <QString>
#include <QStringList>
#include <vector>

namespace sarvel {

struct MarkupSpan {
  QString text;
  bool bold = false;
  bool italic = false;
  bool operator==(const MarkupSpan &) const = default;
};

struct MarkupBlock {
  enum class Kind { smallHeading, heading, quote, tableRow, tableSeparator, numbered, bullet, gap, paragraph };
  Kind kind = Kind::paragraph;
  QString text;          // the rest of the line (headings, quotes, items, paragraphs)
  QString number;        // numbered items
  QStringList cells;     // table rows
  bool headerRow = false;
};

std::vector<MarkupBlock> parseMarkupBlocks(const QString &content);
std::vector<MarkupSpan> parseSpans(const QString &text, bool boldOverride = false);
// The spans as escaped rich text.
QString spansToHtml(const std::vector<MarkupSpan> &spans);

}  // namespace sarvel
