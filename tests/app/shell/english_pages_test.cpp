// The office's pages and dialogs in each language of the interface: no fixed
// Polish left in the others, no text cut by its widget, no character drawn as
// a box; every screen is drawn to a PNG to be looked at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include "support/widget_input.h"

#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/ocr/presentation/dialogs/batch_ocr_review_dialog.h"
#include "features/ocr/presentation/dialogs/bulk_formula_dialog.h"
#include "features/ocr/presentation/dialogs/inline_edit_record_dialog.h"
#include "features/agent/presentation/widgets/agent_task_dialog.h"
#include "features/analytics/presentation/widgets/analytics_export_dialog.h"
#include "features/audit_logs/presentation/pages/audit_logs_page.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include "features/families/presentation/widgets/family_edit_dialog.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"
#include "features/help/presentation/widgets/support_contact_dialog.h"
#include "features/intentions/notices/daily_reminders_batch_dialog.h"
#include "features/intentions/printouts/print_intentions_dialog.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/presentation/dialogs/masses_management_dialog.h"
#include "features/ocr/presentation/dialogs/uploaded_scans_archive_dialog.h"
#include "features/ocr/presentation/widgets/ocr_upload_sheet.h"
#include "features/settings/presentation/dialogs/priests_management_dialog.h"
#include "features/superadmin/presentation/dialogs/manual_account_creation_dialog.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "shell_fixture.h"
#include "support/interface_language.h"
#include "support/polish_texts.h"
#include "support/shown_texts.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

bool isPolish(const char *language) { return QLatin1String(language) == QLatin1String("pl"); }

// What a shown screen must not have in its language: a fixed Polish text
// outside the records (in any language but Polish), a text cut by its
// widget, a character no installed font draws.
void expectReadable(const QWidget *root, const char *language, const QStringList &records) {
  if (!isPolish(language)) {
    // "Anonimowo" too: an anonymous prayer request is stored with that word.
    const QStringList polish = polishTextsIn(root, records, {QStringLiteral("Anonimowo")});
    EXPECT_TRUE(polish.isEmpty()) << "Polish:\n" << polish.join(QLatin1Char('\n')).toStdString();
  }
  const QStringList cut = cutTextsIn(root);
  EXPECT_TRUE(cut.isEmpty()) << "cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
  const QStringList boxes = undrawableTextsIn(root);
  EXPECT_TRUE(boxes.isEmpty()) << "boxes:\n" << boxes.join(QLatin1Char('\n')).toStdString();
}

QString renderWidget(QWidget *w, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell_renders");
  QDir().mkpath(dir);
  const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  saveWidgetRender(w, file);
  return file;
}

// The parish's names, the account's address and the parish's currency.
const QStringList kOfficeRecords{QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"), QStringLiteral("Św. Jan"),
                                 QStringLiteral("biuro@parafia.pl"), QStringLiteral("zł")};

// Each language is a case of its own, so that the suite's shards share them out.
// The screens are read and drawn as they stand once shown: with reduced motion
// a dialog opens and closes at once instead of fading over 200 ms of frames,
// each drawing the whole window again, and a render is never caught mid-fade.
class EnglishPagesIn : public ::testing::TestWithParam<const char *> {
 protected:
  void SetUp() override { motion::setReduceMotion(true); }
  void TearDown() override { motion::setReduceMotion(std::nullopt); }
};

// The same for a case of its own.
struct ReducedMotion {
  ReducedMotion() { motion::setReduceMotion(true); }
  ~ReducedMotion() { motion::setReduceMotion(std::nullopt); }
  ReducedMotion(const ReducedMotion &) = delete;
  ReducedMotion &operator=(const ReducedMotion &) = delete;
};
INSTANTIATE_TEST_SUITE_P(Languages, EnglishPagesIn, ::testing::ValuesIn(kTestedLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace

// The main pages of the office and the menu beside them.
TEST_P(EnglishPagesIn, MainPagesReadInEachLanguage) {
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
  // The parish's names as stored, in the menu's tile and the page headers.
  const QStringList records{QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"), QStringLiteral("Św. Jan"),
                            QStringLiteral("biuro@parafia.pl")};
  {
    const char *language = GetParam();
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = QString::fromLatin1(language);
    ShellHarness h(o);
    SarvelApp &app = h.start(QSize(1440, 900));
    for (const Page &page : pages) {
      SCOPED_TRACE(page.route);
      h.router().go(QString::fromLatin1(page.route));
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      expectReadable(shown, language, records);
      h.render(QStringLiteral("pages_%1_%2").arg(QLatin1String(language), QLatin1String(page.render)));
    }
    expectReadable(h.find<QWidget>(QStringLiteral("sideMenu")), language, records);
    // The smaller office screen: the menu and the dashboard once more.
    app.resize(1366, 768);
    h.router().go(QStringLiteral("/"));
    h.settle();
    expectReadable(h.find<QWidget>(QStringLiteral("sideMenu")), language, records);
    expectReadable(h.router().currentPage(), language, records);
    h.render(QStringLiteral("pages_%1_dashboard_1366x768").arg(QLatin1String(language)));
  }
}

// The checks themselves: a fixed Polish text is caught by its letters or by a
// plain-ASCII word of the interface, whole and in any case, a record's word is
// not; a text wider than its label and a character no font has are caught.
TEST(EnglishPages, TheChecksTellFixedTextsFromRecordsAndFindCutTextsAndBoxes) {
  QWidget root;
  const std::pair<const char *, const char *> labels[] = {
      {"fixed", "Wgrane skany ksiąg"},        {"ascii", "Dodaj"},              {"loading", "Wczytywanie..."},
      {"sentence", "Brak danych"},            {"upper", "ZAPISZ"},             {"record", "Parafia św. Jakuba"},
      {"address", "e.g. kancelaria@parafia.pl"},
      {"english", "Uploaded register scans"}, {"surname", "Anna Nowak"},       {"within", "Cofnijowski Street"},
  };
  for (const auto &[name, text] : labels) {
    auto *label = new QLabel(QString::fromUtf8(text), &root);
    label->setObjectName(QString::fromLatin1(name));
  }
  EXPECT_EQ(polishTextsIn(&root, {QStringLiteral("Parafia św. Jakuba")}),
            (QStringList{QStringLiteral("fixed: Wgrane skany ksiąg"), QStringLiteral("ascii: Dodaj"),
                         QStringLiteral("loading: Wczytywanie..."), QStringLiteral("sentence: Brak danych"),
                         QStringLiteral("upper: ZAPISZ")}));

  QWidget frame;
  frame.resize(400, 200);
  auto *narrow = new QLabel(QStringLiteral("Chancellerie paroissiale"), &frame);
  narrow->setObjectName(QStringLiteral("narrow"));
  narrow->setGeometry(0, 0, narrow->sizeHint().width() / 2, narrow->sizeHint().height());
  auto *whole = new QLabel(QStringLiteral("Chancery"), &frame);
  whole->setObjectName(QStringLiteral("whole"));
  whole->setGeometry(0, 40, whole->sizeHint().width(), whole->sizeHint().height());
  const char32_t privateUse = 0x10FFFD;
  auto *box = new QLabel(QStringLiteral("12/1950 ") + QString::fromUcs4(&privateUse, 1), &frame);
  box->setObjectName(QStringLiteral("box"));
  box->setGeometry(0, 80, 200, 30);
  frame.show();
  EXPECT_EQ(cutTextsIn(&frame), QStringList{QStringLiteral("narrow: \"Chancellerie paroissiale\" is wider than its label")});
  EXPECT_EQ(undrawableTextsIn(&frame).size(), 1);
  EXPECT_TRUE(undrawableTextsIn(&frame).value(0).startsWith(QStringLiteral("box: 12/1950")));
}

// The assistant's greeting above its button is written again when the
// language changes, title and line both.
TEST(EnglishPages, TheAssistantGreetingFollowsTheLanguage) {
  ShellOptions o;
  o.drawOnceSettled = true;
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

// ---- The office's tools, the operator console and the sign-in pages ----

namespace {

// Each route shown in the language, checked and drawn.
void walkRoutes(ShellHarness &h, const char *language, const std::vector<std::pair<const char *, const char *>> &routes,
                const QStringList &records) {
  for (const auto &[route, render] : routes) {
    SCOPED_TRACE(route);
    h.router().go(QString::fromLatin1(route));
    h.settle();
    QWidget *shown = h.router().currentPage();
    ASSERT_NE(shown, nullptr);
    expectReadable(shown, language, records);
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
  expectReadable(w, language, records);
  renderWidget(w, QStringLiteral("tools_%1_%2").arg(QLatin1String(language), QLatin1String(name)));
  delete w;
}

}  // namespace

TEST_P(EnglishPagesIn, OfficeToolsAndTheirDialogsReadInEachLanguage) {
  {
    const char *language = GetParam();
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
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
        {new FamilyEditDialog(c, Family{}, true), "family_edit"},
        {new FamilyMemberEditDialog(QStringLiteral("f1"), FamilyMember{}, nullptr), "family_member_edit"},
        {new PrintIntentionsDialog(c), "print_intentions"},
        {new DailyRemindersBatchDialog(c, QDateTime(QDate(2026, 3, 4), QTime(9, 0))), "daily_reminders"},
    };
    for (const auto &[dialog, name] : dialogs) checkAlone(h, dialog, language, name, kOfficeRecords, QSize(1100, 800));

    // The preview of a register book: its title is the book's key, shown in the language.
    QByteArray pdf;
    {
      QBuffer buffer(&pdf);
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      QPainter painter(&writer);
      painter.drawText(400, 400, QStringLiteral("Kowalski"));
    }
    auto &holder = c.notifier(pdfGeneratorNotifierProvider);
    holder.enablePreviewMode();
    holder.setPdfBytes(pdf, QStringLiteral("2024"), QStringLiteral("Księga ochrzczonych"));
    checkAlone(h, new PdfPreviewDialog(c, nullptr), language, "pdf_preview", kOfficeRecords, QSize(1100, 800));
    holder.disablePreviewMode();
  }
}

TEST_P(EnglishPagesIn, OperatorConsoleReadsInEachLanguage) {
  {
    const char *language = GetParam();
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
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

TEST(EnglishPages, SignInPagesReadInEachLanguage) {
  const ReducedMotion still;
  for (const char *language : kTestedLanguages) {
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = QString::fromLatin1(language);
    o.user = std::nullopt;
    ShellHarness h(o);
    h.start(QSize(1366, 768));
    // The sign-up examples name real Polish parishes and streets.
    walkRoutes(h, language, {{"/auth/sign-in", "sign_in"}, {"/auth/sign-up", "sign_up"}},
               {QStringLiteral("Kraków"), QStringLiteral("Przedmieście"), QStringLiteral("Śródmieście")});
  }
}

// ---- The office's further screens and their dialogs ----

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
  EXPECT_TRUE(TestInput::qWaitFor([] { return openRoutes().empty(); }, 3000)) << "a dialog stayed open";
}

// The dialogs the routes show, each checked and drawn.
void expectOpenDialogsReadable(const char *language, const QString &render, const QStringList &records) {
  const std::vector<ModalRoute *> routes = openRoutes();
  ASSERT_FALSE(routes.empty()) << "no dialog opened";
  for (ModalRoute *route : routes) {
    QWidget *dialog = route->dialog() ? route->dialog() : route;
    expectReadable(dialog, language, records);
    renderWidget(dialog, render);
  }
}

}  // namespace

// Pages of the office beyond the registers, the registers' forms, and the dialogs their buttons open.
TEST_P(EnglishPagesIn, CommunicationAndSettingsDialogsReadInEachLanguage) {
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
      // The registers' forms for a new entry (the baptism form has its own look at office sizes); their examples
      // name Polish towns.
      {"/confirmations", "confirmationAddButton", "form_confirmation"},
      {"/first-communions", "firstCommunionAddButton", "form_first_communion", {QStringLiteral("Kraków")}},
      {"/marriages", "marriageAddButton", "form_marriage"},
      {"/funerals", "funeralAddButton", "form_funeral", {QStringLiteral("Gdańsk")}},
  };
  {
    const char *language = GetParam();
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = QString::fromLatin1(language);
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    for (const Opening &opening : openings) {
      SCOPED_TRACE(opening.render);
      h.router().go(QString::fromLatin1(opening.route));
      h.settle();
      // The requests' page says it is loading in its heading, which the harness does not know.
      processEventsUntil([&] {
        auto *heading = h.find<QLabel>(QStringLiteral("officeRequestsHeading"));
        return !heading || !heading->text().startsWith(QStringLiteral("Wczytywanie"));
      }, 5000);
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      const QString render = QStringLiteral("office_%1_%2").arg(QLatin1String(language), QLatin1String(opening.render));
      if (!*opening.button) {
        expectReadable(shown, language, kOfficeRecords);
        h.render(render);
        continue;
      }
      auto *button = shown->findChild<QAbstractButton *>(QString::fromLatin1(opening.button));
      ASSERT_NE(button, nullptr);
      button->click();
      h.settle();
      // Some forms read their choices (the priests) before they open.
      (void)TestInput::qWaitFor([] { return !openRoutes().empty(); }, 3000);
      h.settle();
      expectOpenDialogsReadable(language, render, kOfficeRecords + opening.records);
      closeRoutes(h);
    }
  }
}

// The scan review, its editors and the task list, built as the office opens them.
TEST_P(EnglishPagesIn, ScanReviewEditorsAndTasksReadInEachLanguage) {
  // The records' own words stand as they were read.
  const QStringList read{QStringLiteral("Nowak"), QStringLiteral("Łucja"), QStringLiteral("Kraków"), QStringLiteral("Parafia św. Anny")};
  ParishRecordDto unsure;
  unsure.actNumber = QStringLiteral("12/1950");
  unsure.firstName = QStringLiteral("Łucja");
  unsure.lastName = QStringLiteral("Nowak");
  unsure.placeOrParish = QStringLiteral("Kraków");
  unsure.confidence = 0.6;
  unsure.validationWarnings = {QStringLiteral("1950 > 1949")};
  ParishRecordDto sure = unsure;
  sure.actNumber = QStringLiteral("13/1950");
  sure.dateOfSacrament = QStringLiteral("12.03.1950");
  sure.confidence = 0.97;
  sure.validationWarnings.clear();

  {
    const char *language = GetParam();
    SCOPED_TRACE(language);
    const QString lang = QLatin1String(language);
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = lang;
    ShellHarness h(o);
    SarvelApp &app = h.start(QSize(1440, 900));
    // The scan archive and the single-scan sheet, as the settings and the forms open them.
    const std::pair<std::function<QCoro::Task<>()>, const char *> sheets[] = {
        {[&] { return UploadedScansArchiveDialog::show(&app, h.container()); }, "scan_archive"},
        {[&] { return OcrUploadSheet::show(&app, h.container()); }, "upload_sheet"},
    };
    for (const auto &[open, render] : sheets) {
      SCOPED_TRACE(render);
      platform::state::detach(open());
      h.settle();
      expectOpenDialogsReadable(language, QStringLiteral("office_%1_%2").arg(lang, QLatin1String(render)), kOfficeRecords);
      closeRoutes(h);
    }

    BatchReviewInputs in;
    in.registerCode = QStringLiteral("chrzest");
    in.parishId = QStringLiteral("p1");
    in.parishName = QStringLiteral("Parafia św. Anny");
    in.records = {unsure, sure};
    in.preferences = std::make_shared<platform::storage::InMemoryPreferences>();
    in.onSave = [](std::vector<ParishRecordDto>) -> QCoro::Task<> { co_return; };
    BatchOcrReviewDialog review(in, [](bool) {});
    review.resize(1080, 640);
    review.show();
    h.settle();
    expectReadable(&review, language, read);
    renderWidget(&review, QStringLiteral("office_%1_scan_review").arg(lang));

    for (const char *layout : {"chrzest", "slub", "zgon", "rodzina", "inne"}) {
      SCOPED_TRACE(layout);
      InlineEditRecordDialog editor(unsure, QString::fromLatin1(layout));
      editor.resize(620, 900);
      editor.show();
      h.settle();
      expectReadable(&editor, language, read);
      renderWidget(&editor, QStringLiteral("office_%1_inline_edit_%2").arg(lang, QLatin1String(layout)));
    }

    // The formulas are the register's own Polish words; the frame around them is not.
    BulkFormulaDialog bulk(2, QStringLiteral("chrzest"), {});
    bulk.resize(620, 520);
    bulk.show();
    h.settle();
    expectReadable(&bulk, language, BulkFormulaDialog::presetFormulas(QStringLiteral("chrzest")));
    renderWidget(&bulk, QStringLiteral("office_%1_bulk_formula").arg(lang));

    AgentTaskDialog tasks(h.container());
    tasks.resize(760, 640);
    tasks.setVisible(true);
    h.settle();
    expectReadable(&tasks, language, kOfficeRecords);
    renderWidget(&tasks, QStringLiteral("office_%1_agent_tasks").arg(lang));
  }
}

// The parishioner's portal, each page drawn whole with no trace of the one before.
TEST(EnglishPages, ParishionerPortalReadsInEachLanguage) {
  const ReducedMotion still;
  // The visited parish and the intentions parishioners wrote are theirs.
  const QStringList records = kOfficeRecords + QStringList{QStringLiteral("Parafia Narodzenia"),
                                                           QStringLiteral("modlitwę o zdrowie"), QStringLiteral("nawrócenia"),
                                                           QStringLiteral("małżeństwa"), QStringLiteral("Józefa"),
                                                           QStringLiteral("Tomasz")};
  for (const char *language : kTestedLanguages) {
    SCOPED_TRACE(language);
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = QString::fromLatin1(language);
    o.metadata = {{"role", "parishioner"}};
    ShellHarness h(o);
    h.start(QSize(1440, 900));
    for (const char *route : {"/parishioner/prayer-wall", "/parishioner/sacraments"}) {
      SCOPED_TRACE(route);
      h.router().go(QString::fromLatin1(route));
      h.settle();
      QWidget *shown = h.router().currentPage();
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(h.router().location(), QString::fromLatin1(route));
      // Nothing of the pages shown before shows through its header: the window draws there what the page draws alone.
      QWidget *window = shown->window();
      const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
      const QImage alone = shown->grab(QRect(0, 0, shown->width(), 90)).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_TRUE(whole.copy(QRect(shown->mapTo(window, QPoint(0, 0)), alone.size())) == alone)
          << "an earlier page shows through the header";
      expectReadable(shown, language, records);
      h.render(QStringLiteral("portal_%1_%2").arg(QLatin1String(language), QString::fromLatin1(route).section(QLatin1Char('/'), -1)));
    }
  }
}
