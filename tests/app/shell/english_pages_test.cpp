#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>

#include "shell_fixture.h"
#include "support/polish_texts.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Letters that only Polish writes: in the English interface they can come
// only from a record (the parish's name, a surname), never from a fixed text.
const QRegularExpression kPolishLetters(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));

QStringList polishLettersIn(const QWidget *root, const QStringList &recordWords) {
  QStringList found;
  for (const QString &hit : polishTextsIn(root, recordWords))
    if (kPolishLetters.match(hit.section(QStringLiteral(": "), 1)).hasMatch()) found << hit;
  return found;
}

}  // namespace

// The main pages of the office in English hold no Polish letter outside the
// parish's own name and the account's address; each page is drawn in English
// and in Polish to be looked at.
TEST(EnglishPages, MainPagesHoldNoPolishLettersOutsideRecords) {
  struct Page {
    const char *route;
    const char *render;
  };
  const Page pages[] = {
      {"/", "dashboard"},           {"/families", "families"},         {"/baptisms", "baptisms"},
      {"/confirmations", "confirmations"}, {"/first-communions", "first_communions"}, {"/marriages", "marriages"},
      {"/funerals", "funerals"},    {"/intentions", "intentions"},     {"/offerings", "offerings"},
      {"/printouts", "printouts"},  {"/settings", "settings"},         {"/parish-setup", "parish_setup"},
  };
  for (const char *language : {"en", "pl"}) {
    SCOPED_TRACE(language);
    const bool english = QLatin1String(language) == QLatin1String("en");
    ShellOptions o;
    o.storedLanguage = QString::fromLatin1(language);
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    // The parish's names as stored, in the menu's tile and the page headers.
    const QStringList records{QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"), QStringLiteral("Św. Jan"),
                              QStringLiteral("biuro@parafia.pl")};
    for (const Page &page : pages) {
      SCOPED_TRACE(page.route);
      h.router().go(QString::fromLatin1(page.route));
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      if (english) {
        const QStringList polish = polishLettersIn(shown, records);
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
      }
      h.render(QStringLiteral("pages_%1_%2").arg(QLatin1String(language), QLatin1String(page.render)));
    }
    if (english) {
      const QStringList menu = polishLettersIn(h.find<QWidget>(QStringLiteral("sideMenu")), records);
      EXPECT_TRUE(menu.isEmpty()) << menu.join(QLatin1Char('\n')).toStdString();
    }
  }
}

// The check itself: a fixed Polish text is caught, a record's word is not.
TEST(EnglishPages, TheCheckTellsFixedTextsFromRecords) {
  QWidget root;
  auto *fixed = new QLabel(QStringLiteral("Wgrane skany ksiąg"), &root);
  auto *record = new QLabel(QStringLiteral("Parafia św. Jakuba"), &root);
  auto *english = new QLabel(QStringLiteral("Uploaded register scans"), &root);
  fixed->setObjectName(QStringLiteral("fixed"));
  record->setObjectName(QStringLiteral("record"));
  english->setObjectName(QStringLiteral("english"));
  EXPECT_EQ(polishLettersIn(&root, {QStringLiteral("Parafia św. Jakuba")}),
            QStringList{QStringLiteral("fixed: Wgrane skany ksiąg")});
}

// The assistant's greeting above its button is written again when the
// language changes, title and line both.
TEST(EnglishPages, TheAssistantGreetingFollowsTheLanguage) {
  ShellOptions o;
  o.storedLanguage = QStringLiteral("pl");
  ShellHarness h(o);
  SarvelApp &app = h.start(QSize(1440, 900));
  h.router().go(QStringLiteral("/"));
  h.settle();
  const auto shownLine = [&app]() -> QString {
    for (QLabel *line : app.findChildren<QLabel *>(QStringLiteral("agentGreetingLine")))
      if (line->isVisible()) return line->text();
    return {};
  };
  ASSERT_TRUE(shownLine().startsWith(QStringLiteral("Dzień dobry!"))) << shownLine().toStdString();
  h.container().notifier(localeNotifierProvider).setLocale(QStringLiteral("en"));
  h.settle();
  EXPECT_EQ(shownLine(), QStringLiteral("Here to help with canon law, registers & parish office."));
  h.container().notifier(localeNotifierProvider).setLocale(QStringLiteral("pl"));
  h.settle();
  EXPECT_TRUE(shownLine().startsWith(QStringLiteral("Dzień dobry!"))) << shownLine().toStdString();
}
