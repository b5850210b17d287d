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

// ---- The office's tools, the operator console and the sign-in pages in English ----

#include <QDir>

#include "features/analytics/presentation/widgets/analytics_export_dialog.h"
#include "features/audit_logs/presentation/pages/audit_logs_page.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include "features/help/presentation/widgets/support_contact_dialog.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/presentation/dialogs/masses_management_dialog.h"
#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"

namespace {

// The parish's names, the account's address and the parish's currency.
const QStringList kOfficeRecords{QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"), QStringLiteral("Św. Jan"),
                                 QStringLiteral("biuro@parafia.pl"), QStringLiteral("zł")};

QString renderWidget(QWidget *w, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell_renders");
  QDir().mkpath(dir);
  const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  w->grab().save(file);
  return file;
}

// Each route shown in the language, checked for Polish letters in English and
// drawn in English and French to be looked at.
void walkRoutes(ShellHarness &h, const char *language, const std::vector<std::pair<const char *, const char *>> &routes,
                const QStringList &records) {
  const bool english = QLatin1String(language) == QLatin1String("en");
  for (const auto &[route, render] : routes) {
    SCOPED_TRACE(route);
    h.router().go(QString::fromLatin1(route));
    h.settle();
    QWidget *shown = h.router().currentPage();
    ASSERT_NE(shown, nullptr);
    if (english) {
      const QStringList polish = polishLettersIn(shown, records);
      EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
    }
    h.render(QStringLiteral("tools_%1_%2").arg(QLatin1String(language), QLatin1String(render)));
  }
}

// A dialog or page opened by itself: shown, checked like a route, drawn, then closed.
void checkAlone(ShellHarness &h, QWidget *w, const char *language, const char *name, const QStringList &records,
                const QSize &size = {}) {
  SCOPED_TRACE(name);
  if (size.isValid()) w->resize(size);
  w->show();
  h.settle();
  if (QLatin1String(language) == QLatin1String("en")) {
    const QStringList polish = polishLettersIn(w, records);
    EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  }
  renderWidget(w, QStringLiteral("tools_%1_%2").arg(QLatin1String(language), QLatin1String(name)));
  delete w;
}

}  // namespace

TEST(EnglishPages, OfficeToolsAndTheirDialogsHoldNoPolishLetters) {
  for (const char *language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    ShellOptions o;
    o.storedLanguage = QString::fromLatin1(language);
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    walkRoutes(h, language,
               {{"/analytics", "analytics"},
                {"/help", "help"},
                {"/fundraising", "fundraising"},
                {"/settings/masses", "masses"},
                {"/settings/masses/add", "mass_form_page"},
                {"/security/settings", "security"},
                {"/full-sync", "full_sync"}},
               kOfficeRecords);

    // The dialogs and pages opened from these, on the same providers.
    platform::state::ProviderContainer &c = h.container();
    const std::vector<std::pair<QWidget *, const char *>> dialogs{
        {new MassesManagementDialog(c), "masses_management"},
        {new MassFormDialog(c, std::nullopt), "mass_form"},
        {new FundraisingWizardDialog(QStringLiteral("p1"), {}, nullptr), "fundraising_wizard"},
        {new AnalyticsExportDialog(c, nullptr), "analytics_export"},
        {new SupportContactDialog(c, nullptr), "support_contact"},
        {new DataQualityRepairDialog(c), "data_quality"},
        {new AuditLogsPage(c), "audit_logs"},
    };
    for (const auto &[dialog, name] : dialogs) checkAlone(h, dialog, language, name, kOfficeRecords, QSize(1100, 800));
  }
}

TEST(EnglishPages, OperatorConsoleHoldsNoPolishLetters) {
  for (const char *language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    ShellOptions o;
    o.storedLanguage = QString::fromLatin1(language);
    o.user = User{QStringLiteral("op"), QStringLiteral("op@sarvel.pl"), QStringLiteral("superadmin")};
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    walkRoutes(h, language,
               {{"/admin/core?tab=0", "console_overview"},
                {"/admin/core?tab=1", "console_dioceses"},
                {"/admin/core?tab=2", "console_parishes"},
                {"/admin/core?tab=3", "console_accounts"},
                {"/admin/core?tab=4", "console_finances"},
                {"/admin/core?tab=5", "console_backups"},
                {"/admin/parish/p1", "console_parish"}},
               {QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"), QStringLiteral("Św. Jan"),
                QStringLiteral("op@sarvel.pl")});
    // The dioceses are listed under their own names.
    checkAlone(h, new ManualAccountCreationDialog(h.container(), nullptr, QStringLiteral("pastor"), QString()), language,
               "new_account", {QStringLiteral("Diecezja"), QStringLiteral("Archidiecezja")});
  }
}

TEST(EnglishPages, SignInPagesHoldNoPolishLetters) {
  for (const char *language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    ShellOptions o;
    o.storedLanguage = QString::fromLatin1(language);
    o.user = std::nullopt;
    ShellHarness h(o);
    h.start(QSize(1366, 768));
    // The sign-up examples name real Polish parishes and streets.
    walkRoutes(h, language, {{"/auth/sign-in", "sign_in"}, {"/auth/sign-up", "sign_up"}},
               {QStringLiteral("Kraków"), QStringLiteral("Przedmieście"), QStringLiteral("Śródmieście")});
  }
}
