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


// ---- The office's further screens and their dialogs in English ----

#include <QApplication>
#include <QAbstractButton>
#include <QTest>

#include "core/presentation/widgets/modal_route.h"
#include "core/scan/batch_ocr_review_dialog.h"
#include "core/scan/bulk_formula_dialog.h"
#include "core/scan/inline_edit_record_dialog.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"
#include "features/settings/presentation/dialogs/priests_management_dialog.h"
#include "features/agent/presentation/widgets/agent_task_dialog.h"
#include "features/ocr/presentation/dialogs/uploaded_scans_archive_dialog.h"
#include "features/ocr/presentation/widgets/ocr_upload_sheet.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"

namespace {

std::vector<ModalRoute *> openRoutes() {
  std::vector<ModalRoute *> out;
  for (QWidget *w : QApplication::allWidgets())
    if (auto *route = qobject_cast<ModalRoute *>(w); route && route->isVisible()) out.push_back(route);
  return out;
}

// Closes the open dialogs and waits for their closing to end, so that the
// next check sees only the dialog it opens.
void closeRoutes(ShellHarness &h) {
  for (ModalRoute *route : openRoutes()) route->pop();
  h.settle();
  EXPECT_TRUE(QTest::qWaitFor([] { return openRoutes().empty(); }, 3000)) << "a dialog stayed open";
}

// What a widget shows that reads as Polish, drawn to a file to be looked at.
QStringList polishInRendered(QWidget *w, const QString &render, const QStringList &records = kOfficeRecords) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell_renders");
  QDir().mkpath(dir);
  w->grab().save(dir + QLatin1Char('/') + render + QStringLiteral(".png"));
  return polishLettersIn(w, records);
}

}  // namespace

// Pages of the office beyond the registers, and the dialogs their buttons
// open, carry no fixed Polish text in English (French is drawn beside it).
TEST(EnglishPages, CommunicationAndSettingsDialogsHoldNoPolishLetters) {
  struct Opening {
    const char *route;
    const char *button;  // empty: the page alone
    const char *render;
    QStringList records = {};  // the dialog's own data: templates, groups, titles
  };
  // The ready newsletters are written for the parish, in its language, as is
  // the e-mail the preview shows.
  QStringList templates{QStringLiteral("zł")};
  for (const MarketingTemplate &t : curatedMarketingTemplates())
    templates << t.title << t.subject << t.description << t.badge << NewsletterTemplatesDialog::contentPreview(t.content).left(24);
  const QStringList email{QStringLiteral("Słowo Proboszcza"), QStringLiteral("Szanowni Parafianie"),
                          QStringLiteral("Zapraszamy na stronę"), QStringLiteral("Wiadomość wygenerowana")};
  const QStringList titles = PriestsManagementDialog::kTitles;
  const Opening openings[] = {
      {"/marketing", "", "marketing"},
      {"/marketing", "heroTemplatesChip", "marketing_templates", templates},
      {"/newsletter-editor", "", "newsletter_editor"},
      {"/newsletter-editor", "announcementsButton", "newsletter_announcements"},
      {"/newsletter-editor", "previewButton", "newsletter_preview", email},
      {"/newsletter-editor", "editorAddRecipient", "newsletter_add_recipient", {QStringLiteral("Żywy Różaniec")}},
      {"/parish/requests", "", "parish_requests"},
      {"/settings", "settingsEntry_priests", "settings_priests", titles},
      {"/settings", "settingsEntry_logo", "settings_logo"},
      {"/settings", "settingsEntry_signature", "settings_signature"},
      {"/settings", "settingsEntry_kiodo", "settings_kiodo"},
      {"/settings", "settingsEntry_backups", "settings_backups"},
      {"/settings", "settingsEntry_accountSettings", "settings_account"},
      {"/settings", "settingsEntry_notifications", "settings_notifications"},
      {"/settings", "settingsEntry_shortcutList", "settings_shortcuts"},
  };
  for (const char *language : {"en", "fr"}) {
    SCOPED_TRACE(language);
    const bool english = QLatin1String(language) == QLatin1String("en");
    ShellOptions o;
    o.storedLanguage = QString::fromLatin1(language);
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    for (const Opening &opening : openings) {
      SCOPED_TRACE(opening.render);
      h.router().go(QString::fromLatin1(opening.route));
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      const QString render = QStringLiteral("office_%1_%2").arg(QLatin1String(language), QLatin1String(opening.render));
      if (!*opening.button) {
        if (english) {
          const QStringList polish = polishLettersIn(shown, kOfficeRecords);
          EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
        }
        h.render(render);
        continue;
      }
      auto *button = shown->findChild<QAbstractButton *>(QString::fromLatin1(opening.button));
      ASSERT_NE(button, nullptr);
      button->click();
      h.settle();
      const std::vector<ModalRoute *> routes = openRoutes();
      ASSERT_FALSE(routes.empty()) << "no dialog opened";
      for (ModalRoute *route : routes) {
        QWidget *dialog = route->dialog() ? route->dialog() : route;
        const QStringList polish = polishInRendered(dialog, render, kOfficeRecords + opening.records);
        if (english) {
          EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
        }
      }
      closeRoutes(h);
    }
  }
}

// The scan review, its editors and the task list, built as the office opens
// them, in English.
TEST(EnglishPages, ScanReviewEditorsAndTasksHoldNoPolishLetters) {
  ShellOptions o;
  o.storedLanguage = QStringLiteral("en");
  ShellHarness h(o);
  SarvelApp &app = h.start(QSize(1440, 900));
  // The scan archive and the single-scan sheet, as the settings and the forms open them.
  const std::pair<std::function<QCoro::Task<>()>, const char *> sheets[] = {
      {[&] { return UploadedScansArchiveDialog::show(&app, h.container()); }, "office_en_scan_archive"},
      {[&] { return OcrUploadSheet::show(&app, h.container()); }, "office_en_upload_sheet"},
  };
  for (const auto &[open, render] : sheets) {
    SCOPED_TRACE(render);
    platform::state::detach(open());
    h.settle();
    const std::vector<ModalRoute *> routes = openRoutes();
    ASSERT_FALSE(routes.empty()) << "no dialog opened";
    for (ModalRoute *route : routes) {
      const QStringList polish = polishInRendered(route->dialog() ? route->dialog() : route, QString::fromLatin1(render));
      EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
    }
    closeRoutes(h);
  }
  // The records' own words stand as they were read.
  const QStringList read{QStringLiteral("Nowak"), QStringLiteral("Łucja"), QStringLiteral("Kraków")};
  ParishRecordDto unsure;
  unsure.actNumber = QStringLiteral("12/1950");
  unsure.firstName = QStringLiteral("Łucja");
  unsure.lastName = QStringLiteral("Nowak");
  unsure.placeOrParish = QStringLiteral("Kraków");
  unsure.confidence = 0.6;
  ParishRecordDto sure = unsure;
  sure.actNumber = QStringLiteral("13/1950");
  sure.dateOfSacrament = QStringLiteral("12.03.1950");
  sure.confidence = 0.97;

  BatchReviewInputs in;
  in.registerCode = QStringLiteral("chrzest");
  in.parishId = QStringLiteral("p1");
  in.parishName = QStringLiteral("Parafia");
  in.records = {unsure, sure};
  in.preferences = std::make_shared<platform::storage::InMemoryPreferences>();
  in.onSave = [](std::vector<ParishRecordDto>) -> QCoro::Task<> { co_return; };
  BatchOcrReviewDialog review(in, [](bool) {});
  review.resize(1080, 640);
  review.show();
  h.settle();
  EXPECT_TRUE(polishInRendered(&review, QStringLiteral("office_en_scan_review"), read).isEmpty())
      << polishLettersIn(&review, read).join(QLatin1Char('\n')).toStdString();

  for (const char *layout : {"chrzest", "slub", "zgon", "rodzina", "inne"}) {
    SCOPED_TRACE(layout);
    InlineEditRecordDialog editor(unsure, QString::fromLatin1(layout));
    editor.resize(620, 900);
    editor.show();
    const QStringList polish = polishInRendered(&editor, QStringLiteral("office_en_inline_edit_%1").arg(QLatin1String(layout)), read);
    EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
  }

  // The formulas are the register's own Polish words; the frame around them is not.
  BulkFormulaDialog bulk(2, QStringLiteral("chrzest"), {});
  bulk.resize(620, 520);
  bulk.show();
  QStringList formulas = BulkFormulaDialog::presetFormulas(QStringLiteral("chrzest"));
  EXPECT_TRUE(polishInRendered(&bulk, QStringLiteral("office_en_bulk_formula"), formulas).isEmpty())
      << polishLettersIn(&bulk, formulas).join(QLatin1Char('\n')).toStdString();

  AgentTaskDialog tasks(h.container());
  tasks.resize(760, 640);
  tasks.setVisible(true);
  h.settle();
  EXPECT_TRUE(polishInRendered(&tasks, QStringLiteral("office_en_agent_tasks")).isEmpty())
      << polishLettersIn(&tasks, kOfficeRecords).join(QLatin1Char('\n')).toStdString();
}

// The parishioner's portal reads in English as well.
TEST(EnglishPages, ParishionerPortalHoldsNoPolishLetters) {
  ShellOptions o;
  o.storedLanguage = QStringLiteral("en");
  o.metadata = {{"role", "parishioner"}};
  ShellHarness h(o);
  // The visited parish and the intentions parishioners wrote are theirs.
  const QStringList records = kOfficeRecords + QStringList{QStringLiteral("Parafia Narodzenia Najświętszej Maryi"),
                                                           QStringLiteral("modlitwę o zdrowie"), QStringLiteral("nawrócenia"),
                                                           QStringLiteral("małżeństwa"), QStringLiteral("Józefa")};
  h.start(QSize(1440, 900));
  for (const char *route : {"/parishioner/prayer-wall", "/parishioner/sacraments"}) {
    SCOPED_TRACE(route);
    h.router().go(QString::fromLatin1(route));
    h.settle();
    QWidget *shown = h.router().currentPage();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(h.router().location(), QString::fromLatin1(route));
    const QStringList polish = polishLettersIn(shown, records);
    EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
    h.render(QStringLiteral("portal_en_%1").arg(QString::fromLatin1(route).section(QLatin1Char('/'), -1)));
  }
}
