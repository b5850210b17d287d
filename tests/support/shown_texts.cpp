/*
 * Walks the widgets under a root to gather the texts they show, and reports those that a user
 * could not read properly. The font check works on the gathered list, looking up each character in
 * the installed fonts. The fit check makes its own walk, because it needs each widget's size, font
 * and visible part as well as its text. Both give one line per distinct problem, and an empty list
 * when nothing was found.
 */
#include "support/shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace sarvel::test {

namespace {

// Markup is removed so that tags are not taken for words on screen: "<b>Total</b>" becomes
// "Total".
QString plainOf(const QString &text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument doc;
  doc.setHtml(text);
  return doc.toPlainText();
}

QString nameOf(const QWidget *w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A button's text as drawn: "&" marks a mnemonic and is not drawn.
QString drawnButtonText(const QAbstractButton *b) {
  QString t = b->text();
  // A doubled "&" stands for one that is drawn, so it is parked as a control character while the
  // single ones are removed: "Save && &Close" ends as "Save & Close".
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

// The search begins at the parent and ends before root, so neither a scroll area's own widget nor
// one that holds root counts.
bool insideScrollArea(const QWidget *w, const QWidget *root) {
  for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea *>(p)) return true;
  return false;
}

// Shortened on purpose: the whole text is in the tooltip.
bool elidedOnPurpose(const QWidget *w, const QString &text) {
  // Either the text ends in an ellipsis, or the tooltip holds its first 8 characters and is
  // longer. "Quarterl" with the tooltip "Quarterly report" counts as shortened; a tooltip that
  // merely repeats the text does not.
  return text.endsWith(QChar(0x2026)) || (!w->toolTip().isEmpty() && w->toolTip().contains(text.left(8)) &&
                                           w->toolTip().size() > text.size());
}

}  // namespace

std::vector<ShownText> shownTextsIn(const QWidget *root) {
  std::vector<ShownText> out;
  if (!root) return out;
  // Blank texts are dropped here, so the calls below can pass whatever a widget returns, empty or
  // not.
  const auto add = [&](const QWidget *w, const QString &where, const QString &raw) {
    const QString text = plainOf(raw).trimmed();
    if (!text.isEmpty()) out.push_back({w, where, text});
  };
  // findChildren does not return root itself, so the list starts with it.
  QList<const QWidget *> widgets{root};
  for (const QWidget *w : root->findChildren<QWidget *>()) widgets << w;
  for (const QWidget *w : widgets) {
    // Visibility is asked relative to root, so the texts are found even while root itself is not
    // shown. Hidden children, such as the pages behind the current tab, are passed over.
    if (w != root && !w->isVisibleTo(root)) continue;
    const QString name = nameOf(w);
    add(w, name + QStringLiteral(" tooltip"), w->toolTip());
    if (w->isWindow()) add(w, name + QStringLiteral(" title"), w->windowTitle());
    if (auto *label = qobject_cast<const QLabel *>(w)) add(w, name, label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) add(w, name, button->text());
    if (auto *line = qobject_cast<const QLineEdit *>(w)) add(w, name, line->placeholderText());
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w)) add(w, name, plain->placeholderText());
    if (auto *rich = qobject_cast<const QTextEdit *>(w)) add(w, name, rich->placeholderText());
    if (auto *group = qobject_cast<const QGroupBox *>(w)) add(w, name, group->title());
    if (auto *tabs = qobject_cast<const QTabWidget *>(w))
      for (int i = 0; i < tabs->count(); ++i) add(w, name, tabs->tabText(i));
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
      add(w, name, combo->placeholderText());
      // A closed combo box draws one entry, but the user can open it, so all entries are read.
      for (int i = 0; i < combo->count(); ++i) add(w, name, combo->itemText(i));
    }
    // A header view is also an item view, so it must be tested first; otherwise its model's cells
    // would be read as if they were its own rows.
    if (auto *header = qobject_cast<const QHeaderView *>(w); header && header->model()) {
      for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
          add(w, name + QStringLiteral(" header"), header->model()->headerData(i, header->orientation()).toString());
    } else if (auto *view = qobject_cast<const QAbstractItemView *>(w); view && view->model()) {
      // The first rows of a list or table: their fixed words ("No number") and their marks.
      const QAbstractItemModel *model = view->model();
      // Rows and columns are counted under the view's root index, as a view may show just one
      // branch of its model. At most 40 rows are read, so a long list stays quick to check.
      for (int row = 0; row < qMin(model->rowCount(view->rootIndex()), 40); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
          const QModelIndex cell = model->index(row, column, view->rootIndex());
          add(w, name + QStringLiteral(" cell"), cell.data(Qt::DisplayRole).toString());
          add(w, name + QStringLiteral(" cell tooltip"), cell.data(Qt::ToolTipRole).toString());
        }
    }
  }
  // Menus are hidden until opened and the visibility test above would skip them, so their entries
  // are read here in any case.
  for (const QMenu *menu : root->findChildren<QMenu *>())
    for (const QAction *a : menu->actions()) add(menu, nameOf(menu), a->text());
  return out;
}

// Each character's answer is kept for the rest of the process, because asking every font family is
// slow. Fonts a test adds itself must therefore be loaded before the first call.
QString undrawableIn(const QString &text) {
  static QHash<char32_t, bool> drawable;
  QString missing;
  // Whole code points are checked, so a character stored as two UTF-16 units is looked up once and
  // not as two halves.
  for (const char32_t c : text.toUcs4()) {
    const auto category = QChar::category(c);
    // Spaces, control and format characters and combining marks are not looked up, so a font's
    // lack of them is not reported.
    if (QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control ||
        category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
      continue;
    auto it = drawable.find(c);
    if (it == drawable.end()) {
      bool any = false;
      for (const QString &family : QFontDatabase::families())
        if ((any = QFontMetrics(QFont(family)).inFontUcs4(c))) break;
      it = drawable.insert(c, any);
    }
    // A character is listed once, at its first appearance, however often the text repeats it.
    if (!*it && !missing.contains(QString::fromUcs4(&c, 1))) missing += QString::fromUcs4(&c, 1);
  }
  return missing;
}

QStringList undrawableTextsIn(const QWidget *root) {
  QStringList found;
  for (const ShownText &t : shownTextsIn(root))
    if (const QString missing = undrawableIn(t.text); !missing.isEmpty())
      found << QStringLiteral("%1: %2 (no font draws \"%3\")").arg(t.where, t.text, missing);
  // The same text in many cells under one name gives the same line; one is enough.
  found.removeDuplicates();
  return found;
}

QStringList cutTextsIn(const QWidget *root) {
  QStringList found;
  if (!root) return found;
  // A text changed by a late delivery has its layout pass still posted: sizes
  // are read once the layouts have taken it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QList<const QWidget *> widgets{root};
  for (const QWidget *w : root->findChildren<QWidget *>()) widgets << w;
  for (const QWidget *w : widgets) {
    if (w != root && !w->isVisibleTo(root)) continue;
    // A widget without any area draws nothing that could be cut.
    if (w->width() <= 0 || w->height() <= 0) continue;
    const auto fault = [&](const QString &text, const char *how) {
      found << QStringLiteral("%1: \"%2\" %3").arg(nameOf(w), text, QLatin1String(how));
    };
    // What its parents leave of it on screen; a list scrolled under its frame is not cut.
    const QRect shown = insideScrollArea(w, root) ? w->rect() : w->visibleRegion().boundingRect();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
      const QString text = label->text();
      // A label that cuts its text to its lines with an ellipsis, on purpose: it must only be tall enough for them.
      if (label->inherits("sarvel::ElidedLabel")) {
        if (label->heightForWidth(label->width()) > label->height() + 1) fault(text, "is taller than its label");
        continue;
      }
      if (text.trimmed().isEmpty() || elidedOnPurpose(w, plainOf(text))) continue;
      // An indent that was never set is -1; without the qMax it would widen the space. With
      // contents 200 wide, an indent of -1 leaves 200 and one of 10 leaves 180.
      const int space = label->contentsRect().width() - 2 * qMax(0, label->indent());
      if (!label->wordWrap()) {
        // One pixel of slack absorbs rounding: in a label 120 wide, a hint of 121 passes and 122
        // is reported. The chain reports at most one problem per label, first its own width, then
        // what its parents hide, then its height.
        if (label->sizeHint().width() > label->width() + 1)
          fault(plainOf(text), "is wider than its label");
        else if (!shown.isEmpty() && label->sizeHint().width() > shown.width() + 2 && shown.width() < label->width())
          fault(plainOf(text), "is cut by what holds its label");
        else if (label->fontMetrics().height() > label->contentsRect().height() + 1)
          fault(plainOf(text), "is taller than its label");
      } else {
        // Words are measured in plain text alone, since splitting markup would measure the tags
        // too.
        if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(text)) {
          // Wrapping breaks between words, so the longest word sets the least width. Words of 60
          // and 95 pixels in a space of 80 are a fault even when the label is tall enough.
          int longest = 0;
          for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longest = qMax(longest, label->fontMetrics().horizontalAdvance(word));
          if (longest > space + 1) {
            fault(text, "has a word wider than its label");
            continue;
          }
        }
        if (label->heightForWidth(label->width()) > label->height() + 1) fault(plainOf(text), "is taller than its label");
      }
      continue;
    }
    auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || button->text().trimmed().isEmpty()) continue;
    const QString text = drawnButtonText(button);
    if (elidedOnPurpose(w, text)) continue;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    // Buttons other than tool buttons are treated as having their icon beside the text, so the
    // icon's width is added below.
    Qt::ToolButtonStyle toolStyle = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
    if (toolStyle == Qt::ToolButtonFollowStyle)
      toolStyle = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button));
    if (tool && toolStyle == Qt::ToolButtonIconOnly && !tool->icon().isNull()) continue;  // its text is not drawn
    // These kinds draw their text in their own font, so it can be measured directly; other classes
    // are judged by their size hint.
    const bool standard = qobject_cast<const QPushButton *>(button) || tool || qobject_cast<const QCheckBox *>(button) ||
                          qobject_cast<const QRadioButton *>(button);
    int needed = 0;
    if (standard) {
      // A text may hold line breaks, and then its widest line decides.
      for (const QString &line : text.split(QLatin1Char('\n')))
        needed = qMax(needed, button->fontMetrics().horizontalAdvance(line));
      // Only an icon beside the text takes width from it: 70 pixels of text and a 16 pixel icon
      // need 88.
      if (!button->icon().isNull() && toolStyle == Qt::ToolButtonTextBesideIcon) needed += button->iconSize().width() + 2;
    } else {
      // A button that paints itself sizes itself to what it shows (a pill showing only its icon at rest).
      needed = button->sizeHint().width() - 1;
    }
    // The button's own width comes first, then the part its parents leave visible, then its
    // height. Two lines in a font 17 high need 34, so a button 30 high is reported.
    if (needed > button->width())
      fault(text, "is cut by its button");
    else if (!shown.isEmpty() && shown.width() < button->width() && needed > shown.width())
      fault(text, "is cut by what holds its button");
    else if (standard && button->fontMetrics().height() * int(text.count(QLatin1Char('\n')) + 1) > button->height())
      fault(text, "is taller than its button");
  }
  found.removeDuplicates();
  return found;
}

}  // namespace sarvel::test
