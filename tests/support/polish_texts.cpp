#include "support/polish_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace sarvel::test {

bool looksPolish(const QString &text, const QStringList &extraWords) {
  static const QRegularExpression polish(QStringLiteral(
      "[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|\\b(Dodaj|Cofnij|Anuluj|Zapisz|Wybierz|Zamknij|Usuń|Szukaj|Brak|Wpisz|Edytuj|Drukuj|"
      "Imię|Nazwisko|Miejsce|Godzina|Ksiądz|Kapłan|Dalej|Wstecz|Krok|lub|oraz|jest|wymagane|Tak|Nie|np|Msza|Mszy|"
      "Intencj\\w*|Rodzaj|Inne|Inny|Wiek|Adres|Uwagi|UWAGI|Parafia|Dane|Kontakt|Konto|Podpis|Witaj|Zapisano|Wczytaj)\\b"));
  if (polish.match(text).hasMatch()) return true;
  for (const QString &word : extraWords)
    if (QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"))
            .match(text)
            .hasMatch())
      return true;
  return false;
}

namespace {

QString plainOf(const QString &text) {
  if (!Qt::mightBeRichText(text)) return text;
  QTextDocument doc;
  doc.setHtml(text);
  return doc.toPlainText();
}

bool insideUndoPair(const QWidget *w) {
  for (const QWidget *p = w; p; p = p->parentWidget())
    if (p->objectName() == QLatin1String("undoRedoBar")) return true;
  return false;
}

}  // namespace

QStringList polishTextsIn(const QWidget *root, const QStringList &recordWords, const QStringList &extraWords) {
  QStringList found;
  if (!root) return found;
  const auto check = [&](const QString &where, const QString &raw) {
    const QString text = plainOf(raw).trimmed();
    if (text.isEmpty()) return;
    for (const QString &word : recordWords)
      if (text.contains(word)) return;
    if (looksPolish(text, extraWords)) found << where + QStringLiteral(": ") + text;
  };
  QList<const QWidget *> widgets{root};
  for (const QWidget *w : root->findChildren<QWidget *>()) widgets << w;
  for (const QWidget *w : widgets) {
    if (w != root && !w->isVisibleTo(root)) continue;
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!insideUndoPair(w)) check(name + QStringLiteral(" tooltip"), w->toolTip());
    if (w->isWindow()) check(name + QStringLiteral(" title"), w->windowTitle());
    if (auto *label = qobject_cast<const QLabel *>(w)) check(name, label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(w)) check(name, button->text());
    if (auto *line = qobject_cast<const QLineEdit *>(w)) check(name, line->placeholderText());
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w)) check(name, plain->placeholderText());
    if (auto *rich = qobject_cast<const QTextEdit *>(w)) check(name, rich->placeholderText());
    if (auto *group = qobject_cast<const QGroupBox *>(w)) check(name, group->title());
    if (auto *tabs = qobject_cast<const QTabWidget *>(w))
      for (int i = 0; i < tabs->count(); ++i) check(name, tabs->tabText(i));
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
      check(name, combo->placeholderText());
      for (int i = 0; i < combo->count(); ++i) check(name, combo->itemText(i));
    }
  }
  for (const QMenu *menu : root->findChildren<QMenu *>())
    for (const QAction *a : menu->actions()) check(menu->objectName(), a->text());
  found.removeDuplicates();
  return found;
}

}  // namespace sarvel::test
