/*
 * Draws a family as rows of boxes, one row for each generation, in the order
 * GenealogicalTreeLayout gives. That class also decides each member's shade and figure; the
 * helpers here turn its answers into colours and signs. The constructor builds everything once: no
 * members give a single notice, otherwise a scroll area holds the rows, and a click on a box
 * passes its member to onTap. treeLines fits each box text to the fixed width before a label gets
 * it.
 */
#include "features/families/presentation/widgets/genealogical_tree_widget.h"
#include "features/families/presentation/widgets/family_form_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/families/domain/services/family_card_rules.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include "core/theme/app_theme.h"

namespace sarvel {

namespace {

// The text broken at spaces into at most `lines` lines of `room` pixels; a
// word wider than a line and the rest after the last line end in an ellipsis.
// A wrapped label breaks no word, and cut a long surname on both sides.
QString treeLines(const QString &text, const QFontMetrics &fm, int room, int lines) {
  // The loop fills all lines but the last, and the last takes whatever remains, cut to fit. With
  // room 100, a space of 5, words of 60, 70 and 40 and two lines, the first word stands alone
  // because 60 + 5 + 70 is 135; the other two need 115 and end in an ellipsis. With one line the
  // loop never runs.
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList out;
  QString current;
  int i = 0;
  for (; i < words.size() && int(out.size()) < lines - 1; ++i) {
    const QString candidate = current.isEmpty() ? words[i] : current + QLatin1Char(' ') + words[i];
    if (fm.horizontalAdvance(candidate) <= room) {
      current = candidate;
      continue;
    }
    if (current.isEmpty()) {
      out << fm.elidedText(words[i], Qt::ElideRight, room);
      continue;
    }
    out << current;
    current.clear();
    // Steps back so that the word that did not fit is tried again on a new line; without it the
    // word would be lost. The loop still ends, because current is now empty and the word then
    // either fits or is cut.
    --i;
  }
  QStringList rest(words.mid(i));
  if (!current.isEmpty()) rest.prepend(current);
  if (!rest.isEmpty()) out << fm.elidedText(rest.join(QLatin1Char(' ')), Qt::ElideRight, room);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

namespace {

QString treeFill(GenealogicalTreeLayout::Shade s) {
  switch (s) {
    case GenealogicalTreeLayout::Shade::deceased: return QStringLiteral("#F9DEDC");
    case GenealogicalTreeLayout::Shade::parent: return QStringLiteral("#D6E3FF");
    case GenealogicalTreeLayout::Shade::grandparent: return QStringLiteral("#FFD8E4");
    case GenealogicalTreeLayout::Shade::child: return QStringLiteral("#F1E3C6");
    case GenealogicalTreeLayout::Shade::neutral: break;
  }
  return QStringLiteral("#E6E1E5");
}

QString treeFigure(GenealogicalTreeLayout::Figure f) {
  switch (f) {
    case GenealogicalTreeLayout::Figure::male: return QStringLiteral("♂");
    case GenealogicalTreeLayout::Figure::female: return QStringLiteral("♀");
    case GenealogicalTreeLayout::Figure::face: return QStringLiteral("☺");
    case GenealogicalTreeLayout::Figure::elderly: return QStringLiteral("⚲");
    case GenealogicalTreeLayout::Figure::baby: return QStringLiteral("✿");
    case GenealogicalTreeLayout::Figure::person: break;
  }
  return QStringLiteral("●");
}

}  // namespace

GenealogicalTreeWidget::GenealogicalTreeWidget(std::vector<FamilyMember> members,
                                               std::function<void(const FamilyMember &)> onTap, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QLatin1StringView("genealogicalTree"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  if (members.empty()) {
    auto *empty = new QLabel(QCoreApplication::translate("GenealogicalTreeWidget", "Brak danych do wyświetlenia drzewa genealogicznego"), this);
    empty->setObjectName(QLatin1StringView("treeEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    outer->addWidget(empty);
    return;
  }
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto *inner = new QWidget(scroll);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(24);
  const auto generations = GenealogicalTreeLayout::generations(members);
  for (std::size_t g = 0; g < generations.size(); ++g) {
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *label = new QLabel(QStringLiteral("<b>") + QCoreApplication::translate("GenealogicalTreeWidget", "Pokolenie %1").arg(QString::number(g + 1)) + QStringLiteral("</b>"), inner);
    label->setObjectName(QStringLiteral("treeGeneration_") + QString::number(g + 1));
    // 80 pixels, wider where the language's word needs it.
    label->setMinimumWidth(80);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(label);
    for (const FamilyMember &m : generations[g]) {
      // The texts are labels inside the node: a button's own text is not
      // wrapped and was cut on both sides in the 140-pixel box.
      auto *node = new QPushButton(inner);
      node->setObjectName(QStringLiteral("treeNode_") + m.id);
      node->setProperty("generation", int(g + 1));
      node->setFixedWidth(140);
      node->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #79747E; border-radius: 12px; "
                                         "padding: 0px; } QLabel { color: %2; background: transparent; border: none; }")
                              .arg(treeFill(GenealogicalTreeLayout::shade(m)),
                                   m.isDeceased ? QStringLiteral("#8C1D18") : QStringLiteral("#1D1B20")));
      auto *texts = new QVBoxLayout(node);
      texts->setContentsMargins(12, 12, 12, 12);
      texts->setSpacing(2);
      // The box width less its two side margins of 12, so 116 pixels; width, margins and this
      // value have to change together.
      const int room = 140 - 24;
      const auto addLine = [&](const QString &text, const char *name, bool bold, bool small, int lines) {
        auto *l = new QLabel(node);
        l->setObjectName(QString::fromLatin1(name));
        QFont f = l->font();
        f.setBold(bold);
        f.setItalic(small && !bold && QLatin1String(name) == QLatin1String("treeNodeFunction"));
        if (small) f = scaledFont(f, 0.85);
        // Only the name line is bold, so bold here picks out the name, which is struck through for
        // the deceased.
        f.setStrikeOut(m.isDeceased && bold);
        l->setFont(f);
        // Measured with the finished font: bold or scaled text has other widths, and lines broken
        // by the wrong metrics could overrun the box.
        const QFontMetrics fm(f);
        // At most the given lines, the rest elided: the whole text is in the tooltip.
        const QString shown = treeLines(text, fm, room, lines);
        l->setText(shown);
        // Turning the line breaks back into spaces restores the text unless something was cut, so
        // a difference means the tooltip is needed.
        if (QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')) != text) node->setToolTip(text);
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignHCenter);
        // Lets a click on the label reach the button beneath it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(l);
      };
      addLine(treeFigure(GenealogicalTreeLayout::figure(m)), "treeNodeFigure", false, false, 1);
      addLine((m.firstName + QLatin1Char(' ') + m.lastName).trimmed(), "treeNodeName", true, false, 2);
      // The year is taken in local time: a birth stored as 31 December 1980, 23:00 UTC gives 1981
      // in a zone one hour ahead.
      if (m.dateOfBirth)
        addLine(QStringLiteral("*") + QString::number(m.dateOfBirth->toLocalTime().date().year()), "treeNodeBirth", false, true, 1);
      if (!m.function.isEmpty()) addLine(familyFunctionLabel(m.function), "treeNodeFunction", false, true, 1);
      // Has to follow the last addLine. A push button computes its size from its own text and
      // icon, not from a layout inside it, so without this the lines would be cut.
      node->setFixedHeight(texts->sizeHint().height());
      node->setProperty("shade", int(GenealogicalTreeLayout::shade(m)));
      // m refers into generations, which is gone once the constructor returns, so the click
      // handler keeps its own copy.
      const FamilyMember tapped = m;
      connect(node, &QPushButton::clicked, this, [onTap, tapped] {
        if (onTap) onTap(tapped);
      });
      row->addWidget(node);
    }
    row->addStretch();
    column->addLayout(row);
  }
  column->addStretch();
  scroll->setWidget(inner);
  outer->addWidget(scroll);
}

}  // namespace sarvel
