// The register books laid out again in the style chosen in the preview
// dialog: the rows of the previews, the three styles read back from the PDF,
// the dialog's "Styl" offered for books only, and the errors of an empty
// register or a missing parish left in the PDF state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <set>

#include "certificates_fixture.h"
#include "core/composition/feature_registry.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_dialog.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/notifiers/register_book_previews.h"
#include "core/printouts/styled_list_document.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "platform/state/tasks.h"
#include "look_output.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Gives one string of text per page, so index p holds page p + 1. Bytes that do not load give an
// empty list, over which a loop of page checks would pass without checking anything; a test that
// loops over the pages first asserts their number.
QStringList previewPages(const QByteArray &bytes) {
  QBuffer buffer;
  // The data goes in before the buffer is opened, because QBuffer ignores setData() while it is
  // open.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // Declared after the buffer, so it is destroyed before the device it reads from.
  QPdfDocument document;
  document.load(&buffer);
  QStringList pages;
  for (int i = 0; i < document.pageCount(); ++i) pages << document.getAllText(i).text();
  return pages;
}

// The name is the text that the tests search for on the pages to tell whether a style printed its
// parish header.
ParishConfiguration previewParish() {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.diocese = QStringLiteral("krakowska");
  return ParishConfiguration(f);
}

// Replaces the parish and the two registers, so the previews run on known data. A parish of
// std::nullopt leads to the missing-parish error; the funerals are empty whatever the arguments,
// which gives the empty-register error. The count is captured by copy, as the provider's body can
// run after this function has returned.
std::unique_ptr<ProviderContainer> previewContainer(std::optional<ParishConfiguration> parish, int baptisms) {
  return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
      parishConfigurationProvider.overrideWithValue(parish),
      allBaptismsProvider.overrideWith([baptisms](platform::state::Ref) -> QCoro::Task<std::vector<Baptism>> {
        std::vector<Baptism> out;
        for (int i = 0; i < baptisms; ++i) {
          BaptismFields f = certificateBaptism().fields();
          // Numbers are padded to three digits: i = 0 gives Dziecko001 and i = 69 gives
          // Dziecko070. With a fixed width no name is the beginning of another, so a search for
          // one child cannot be met by a different one.
          f.baptizedFirstName = QStringLiteral("Dziecko%1").arg(i + 1, 3, 10, QLatin1Char('0'));
          out.push_back(Baptism(f));
        }
        co_return out;
      }),
      allFuneralsProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<Funeral>> {
        // An empty list and not a failed read: the preview has to notice by itself that there is
        // nothing to print.
        co_return std::vector<Funeral>{};
      })});
}

}  // namespace

// Calls the row builders directly, without a container or a PDF, to pin the texts that stand in
// for missing values. Columns are addressed by index, so a column added or moved in a row builder
// shows up here.
TEST(BookPreviewRows, WhatThePreviewsPrint) {
  Funeral f = certificateFuneral();
  // Two kinds of missing value, an emptied string and a reset optional, must both print as a dash.
  f.deathPlace.clear();
  f.notes.reset();
  const QStringList funeral = RegisterBookPreviews::funeralRow(f, 1);
  EXPECT_EQ(funeral[3], QStringLiteral("-"));
  EXPECT_EQ(funeral[5], QStringLiteral("-"));
  Marriage m;
  EXPECT_EQ(RegisterBookPreviews::marriageRow(m, 1)[3], QStringLiteral("Proboszcz Ks. Proboszcz"));
  EXPECT_EQ(RegisterBookPreviews::marriageRow(m, 1)[4], QStringLiteral("Świadek męża / Świadek żony"));
  // An empty name that was assigned differs from one never set: the untouched record prints the
  // longer text, while this one leaves the title alone, without a trailing space.
  m.priestPerforming = QString();
  EXPECT_EQ(RegisterBookPreviews::marriageRow(m, 1)[3], QStringLiteral("Proboszcz"));
  EXPECT_EQ(RegisterBookPreviews::confirmationRow(Confirmation(), 4)[3], QStringLiteral("Ks. Proboszcz"));
  // The limit itself: 30 characters stay as they are, while 31 are cut to 30 and get three dots,
  // so the shortened text is longer than the limit.
  EXPECT_EQ(RegisterBookPreviews::shortNotes(QString(30, QLatin1Char('x'))), QString(30, QLatin1Char('x')));
  EXPECT_EQ(RegisterBookPreviews::shortNotes(QString(31, QLatin1Char('x'))), QString(30, QLatin1Char('x')) + "...");
  EXPECT_EQ(RegisterBookPreviews::baptismRow(certificateBaptism(), 2)[0], QStringLiteral("2."));
}

// Lays the same 200 rows out in each style and reads the pages back, so that what a style changes
// (the parish header) is told apart from what it must keep: page number, print time, column titles
// and rows.
TEST(StyledList, ThreeStylesOnThePage) {
  StyledListInput in;
  in.documentTitle = QStringLiteral("Księga Pogrzebów");
  in.pageTitle = QStringLiteral("KSIĘGA POGRZEBÓW");
  in.headers = {QStringLiteral("Lp."), QStringLiteral("Zmarły")};
  for (int i = 1; i <= 200; ++i) in.rows.push_back({QString::number(i), QStringLiteral("Osoba%1").arg(i)});
  in.landscapeA5 = true;
  in.hasParish = true;
  in.parishName = QStringLiteral("Parafia św. Anny");
  // Day, month, hour and minute are all below ten, so the expected "05.03.2024 09:07" also proves
  // the leading zeros. The time is fixed in the input, which keeps the printed text the same on
  // each run.
  in.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
  for (PdfStyle style : {PdfStyle::classic(), PdfStyle::modern(), PdfStyle::minimalist()}) {
    in.style = style;
    const StyledListDocument doc = StyledListLayout::layOut(in);
    st::saveLook(QStringLiteral("funerals_preview_") + pdfStyleTypeName(style.type) + QStringLiteral(".pdf"), doc.bytes);
    const QStringList pages = previewPages(doc.bytes);
    // More than two pages means that there is at least one page between the first and the last, so
    // the repeated elements are tested there too. The assert also protects pages[0] below.
    ASSERT_GT(pages.size(), 2) << style.name.toStdString();
    for (int p = 0; p < pages.size(); ++p) {
      // Compared with the style's own flag, so the test fails both when a header is missing and
      // when one is printed in a style without it.
      EXPECT_EQ(pages[p].contains(QStringLiteral("Parafia św. Anny")), style.showHeader) << p;
      EXPECT_TRUE(pages[p].contains(QStringLiteral("Strona %1").arg(p + 1))) << p;
      EXPECT_TRUE(pages[p].contains(QStringLiteral("Wygenerowano: 05.03.2024 09:07"))) << p;
      EXPECT_TRUE(pages[p].contains(QStringLiteral("Zmarły"))) << "header row on page " << p;
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("KSIĘGA POGRZEBÓW")));
    // A set, so the check is that all 200 different numbers occur; how often each one is printed
    // does not matter here.
    std::set<int> rows;
    // Joining with a line break keeps the end of one page from running into the start of the next
    // and forming a false number.
    const QString all = pages.join('\n');
    for (auto it = QRegularExpression(QStringLiteral("Osoba(\\d+)")).globalMatch(all); it.hasNext();)
      rows.insert(it.next().captured(1).toInt());
    EXPECT_EQ(rows.size(), 200u) << "every row is printed";
  }
}

// Follows one notifier through a successful run and then a failed one, and a second container
// through the missing parish. The order matters: the failed run has to clear what the successful
// one left behind.
TEST(BookPreviews, BaptismsListInTheChosenStyleAndItsErrors) {
  auto c = previewContainer(previewParish(), 3);
  auto &holder = c->notifier(pdfGeneratorNotifierProvider);
  // The preview receives nothing but the container, so the style has to be in the notifier's state
  // before the run starts.
  holder.updateSelectedStyle(PdfStyle::minimalist());
  st::await(RegisterBookPreviews::previewBaptismBook(c.get()));
  // The status is waited for separately, as the end of the awaited task is not taken to mean that
  // the PDF is finished.
  ASSERT_TRUE(st::processEventsUntil([&] { return holder.state().status != PdfGenerationStatus::generating; }, 20000));
  ASSERT_EQ(holder.state().status, PdfGenerationStatus::success) << holder.state().errorMessage.value_or("").toStdString();
  EXPECT_EQ(holder.state().title, QStringLiteral("Lista Chrztów"));
  EXPECT_EQ(holder.state().subtitle, QStringLiteral("Podgląd Wszystkie rekordy"));
  // A finished run leaves no progress value behind, otherwise the state would still look like work
  // under way.
  EXPECT_FALSE(holder.state().progress.has_value());
  const QString text = previewPages(holder.state().pdfBytes).join('\n');
  EXPECT_TRUE(text.contains(QStringLiteral("Dziecko003")));
  EXPECT_FALSE(text.contains(QStringLiteral("Parafia św. Anny"))) << "no header in the minimalist style";

  st::await(RegisterBookPreviews::previewFuneralBook(c.get()));
  // Waits for the error itself. The state still says success from the baptisms run, so a wait for
  // "not generating" could end at once on the old result.
  ASSERT_TRUE(st::processEventsUntil([&] { return holder.state().status == PdfGenerationStatus::error; }));
  EXPECT_EQ(holder.state().errorMessage, QStringLiteral("Brak danych pogrzebów w bazie danych"));
  // The baptisms PDF of the run before must be gone, so that an old book is not shown beside the
  // new error.
  EXPECT_TRUE(holder.state().pdfBytes.isEmpty());

  // Three baptisms are there, so the error can come from the missing parish alone and not from an
  // empty register.
  auto none = previewContainer(std::nullopt, 3);
  st::await(RegisterBookPreviews::previewBaptismBook(none.get()));
  EXPECT_EQ(none->read(pdfGeneratorNotifierProvider).errorMessage,
            QStringLiteral("Brak konfiguracji parafii. Skonfiguruj parafię w ustawieniach."));
}

// The baptisms list's own page elements in each style: the header title and
// the footer with the notice and the signature place where the style has
// them, the two-line title block and the closing time line where it has not.
TEST(BookPreviews, BaptismsListPageElementsFollowTheStyle) {
  // What is expected of a style: header stands for the running title, footer for the notice and
  // signature place. Classic has both, modern has the header without the footer, minimalist has
  // neither.
  struct Case {
    PdfStyle style;
    bool header, footer;
  };
  const Case cases[] = {{PdfStyle::classic(), true, true}, {PdfStyle::modern(), true, false},
                        {PdfStyle::minimalist(), false, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(pdfStyleTypeName(k.style.type).toStdString());
    // Enough baptisms for a second page, since the checks below concern what is repeated on each
    // page.
    auto c = previewContainer(previewParish(), 70);
    auto &holder = c->notifier(pdfGeneratorNotifierProvider);
    holder.updateSelectedStyle(k.style);
    std::vector<double> progress;
    QStringList messages;
    // Notes a message only when the progress value differs from the last one noted, so repeated
    // notifications of one step count once, and states without progress are skipped. The handle is
    // declared after the container and the two lists that the callback writes to, and is therefore
    // destroyed before them.
    auto watching = c->listen(pdfGeneratorNotifierProvider, [&](const auto &, const PdfGeneratorState &s) {
      if (s.progress && (progress.empty() || progress.back() != *s.progress)) {
        progress.push_back(*s.progress);
        messages << s.progressMessage;
      }
    });
    st::await(RegisterBookPreviews::previewBaptismBook(c.get()));
    ASSERT_TRUE(st::processEventsUntil([&] { return holder.state().status != PdfGenerationStatus::generating; }, 20000));
    ASSERT_EQ(holder.state().status, PdfGenerationStatus::success);
    // The whole list is compared, so a step that is missing, added or out of order fails the test.
    EXPECT_EQ(messages, (QStringList{"Inicjalizacja...", "Pobieranie danych chrztów...", "Przetwarzanie danych...",
                                     "Generowanie PDF..."}));
    st::saveLook(QStringLiteral("baptisms_list_") + pdfStyleTypeName(k.style.type) + QStringLiteral(".pdf"),
                 holder.state().pdfBytes);
    const QStringList pages = previewPages(holder.state().pdfBytes);
    ASSERT_GT(pages.size(), 1) << "70 baptisms run over one page";
    for (int p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].contains(QStringLiteral("LISTA CHRZTÓW")), k.header) << p;
      EXPECT_EQ(pages[p].contains(QStringLiteral("podpis duszpasterza")), k.footer) << p;
      EXPECT_EQ(pages[p].contains(QStringLiteral("System Sarvel - Zarządzanie Parafią")), k.footer) << p;
      // The column's title may take two lines.
      EXPECT_TRUE(pages[p].simplified().contains(QStringLiteral("Chrzest święty dnia"))) << "header row on page " << p;
    }
    // The line left for the act's number is looked for in all three styles, with at least 65 dots
    // in a row.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Nr aktu chrztu: ") + QString(65, QLatin1Char('.'))));
    // The title block is expected exactly where there is no running header. Its two lines are
    // searched separately, as the extracted text has a break between them.
    EXPECT_EQ(pages[0].contains(QStringLiteral("KANCELARYJNA KARTA")), !k.header);
    EXPECT_EQ(pages[0].contains(QStringLiteral("CHRZTÓW ŚWIĘTEGO")), !k.header);
    // Looked for on the last page, since the time line closes the list.
    EXPECT_EQ(pages.back().contains(QStringLiteral("Wygenerowano: ")), true);
    if (k.footer) {
      EXPECT_TRUE(pages[0].contains(QStringLiteral("Prosimy o przybycie do kościoła")));
    }
    const QString all = pages.join('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Dziecko070"))) << "every row is printed";
  }
}

// Each register's preview in each style: made from the register as it is,
// every entry printed once, the pages numbered.
TEST(BookPreviews, EveryRegisterInEveryStyleKeepsItsRows) {
  // Enough entries to check the order over a long list, and few enough for the three-digit numbers
  // used in the names.
  constexpr int entries = 45;
  // Three digits, so that entry 7 becomes Wpis007 and the pattern \d{3} below reads back exactly
  // the number written here.
  const auto named = [](int i) { return QStringLiteral("Wpis%1").arg(i, 3, 10, QLatin1Char('0')); };
  std::vector<Marriage> marriages;
  std::vector<Funeral> funerals;
  std::vector<Confirmation> confirmations;
  // The three lists are built once, before the loop over styles, and stay unchanged; the number
  // goes into the last name, a field that each of these registers prints.
  for (int i = 1; i <= entries; ++i) {
    Marriage m = certificateMarriage();
    m.husbandLastName = named(i);
    marriages.push_back(m);
    Funeral f = certificateFuneral();
    f.deceasedLastName = named(i);
    funerals.push_back(f);
    Confirmation c = certificateConfirmation();
    c.lastName = named(i);
    confirmations.push_back(c);
  }
  for (PdfStyle style : {PdfStyle::classic(), PdfStyle::modern(), PdfStyle::minimalist()}) {
    // Copies of the lists: each container reads the register anew.
    using Ref = platform::state::Ref;
    // A new container for each style, so no state passes from one style to the next. The overrides
    // capture the lists by reference, which holds because the lists are declared outside the loop
    // and outlive the container.
    ProviderContainer c(
        {parishConfigurationProvider.overrideWithValue(std::optional(previewParish())),
         allBaptismsProvider.overrideWith([&](Ref) -> QCoro::Task<std::vector<Baptism>> {
           std::vector<Baptism> out;
           for (int i = 1; i <= entries; ++i) {
             BaptismFields f = certificateBaptism().fields();
             f.baptizedLastName = named(i);
             out.push_back(Baptism(f));
           }
           co_return out;
         }),
         allMarriagesProvider.overrideWith(
             [&](Ref) -> QCoro::Task<std::vector<Marriage>> { co_return std::vector<Marriage>(marriages); }),
         allFuneralsProvider.overrideWith(
             [&](Ref) -> QCoro::Task<std::vector<Funeral>> { co_return std::vector<Funeral>(funerals); }),
         allConfirmationsProvider.overrideWith([&](Ref) -> QCoro::Task<std::vector<Confirmation>> {
           co_return std::vector<Confirmation>(confirmations);
         })});
    auto &holder = c.notifier(pdfGeneratorNotifierProvider);
    holder.updateSelectedStyle(style);
    // The four previews have one signature, so a table of function pointers can run them through
    // the same checks. They share the container, so each starts from the state the one before it
    // left.
    const std::pair<const char *, QCoro::Task<> (*)(ProviderContainer *)> previews[] = {
        {"baptisms", &RegisterBookPreviews::previewBaptismBook},
        {"marriages", &RegisterBookPreviews::previewMarriageBook},
        {"funerals", &RegisterBookPreviews::previewFuneralBook},
        {"confirmations", &RegisterBookPreviews::previewConfirmationBook}};
    for (const auto &[name, preview] : previews) {
      SCOPED_TRACE(std::string(name) + " " + pdfStyleTypeName(style.type).toStdString());
      // Taken before the run. From the second book on, the status is already success, and without
      // a newer revision to wait for, the test could read the previous book's bytes as this one's.
      const int revision = holder.state().revision;
      st::await(preview(&c));
      ASSERT_TRUE(st::processEventsUntil(
          [&] { return holder.state().status != PdfGenerationStatus::generating && holder.state().revision > revision; },
          20000))
          << int(holder.state().status) << " " << holder.state().errorMessage.value_or("").toStdString();
      ASSERT_EQ(holder.state().status, PdfGenerationStatus::success);
      st::saveLook(QStringLiteral("preview_%1_%2.pdf").arg(QLatin1String(name), pdfStyleTypeName(style.type)),
                   holder.state().pdfBytes);
      const QStringList pages = previewPages(holder.state().pdfBytes);
      ASSERT_FALSE(pages.isEmpty());
      // The baptisms list has a layout of its own, without page numbers.
      if (QLatin1String(name) != QLatin1String("baptisms")) {
        for (int p = 0; p < pages.size(); ++p) {
          EXPECT_TRUE(pages[p].contains(QStringLiteral("Strona %1").arg(p + 1))) << p;
        }
      }
      // A vector and not a set, so an entry printed twice is counted twice.
      std::vector<int> seen;
      for (auto it = QRegularExpression(QStringLiteral("Wpis(\\d{3})")).globalMatch(pages.join('\n')); it.hasNext();)
        seen.push_back(it.next().captured(1).toInt());
      // An assert, because the loop below indexes by the expected count. Together they prove that
      // the 45 entries come once each and in the register's order, Wpis001 first.
      ASSERT_EQ(seen.size(), std::size_t(entries));
      for (int i = 0; i < entries; ++i) EXPECT_EQ(seen[std::size_t(i)], i + 1);
    }
  }
}

// Changes the notifier's state under an open dialog: first a document without a choice of style,
// then a book, then two choices in a row of which only the second may produce a PDF.
TEST(PdfPreviewDialogStyles, StyleOfferedForBooksAndTheLastChoiceWins) {
  (void)appFeatures();  // the printouts feature installs the restyling of books
  auto c = previewContainer(previewParish(), 2);
  auto &holder = c->notifier(pdfGeneratorNotifierProvider);
  holder.enablePreviewMode();
  // A bare PDF marker is enough here, as this part of the test looks at the style control and not
  // at the pages.
  holder.setPdfBytes(QByteArray("%PDF-1.4"), QStringLiteral("Jan Kowalski"), QStringLiteral("Karta rodziny"));
  // Both the window and the dialog are shown before the checks, because isVisible() is false for a
  // widget whose parent is hidden, whatever its own setting.
  QWidget window;
  window.resize(1200, 800);
  window.show();
  auto *dialog = new PdfPreviewDialog(*c, nullptr, &window);
  dialog->resize(1200, 800);
  dialog->show();
  QApplication::processEvents();
  EXPECT_FALSE(dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogStyle"))->isVisible())
      << "a family card keeps its own layout";
  // The bytes stay the same and the names change, so it is the kind of document that brings the
  // style control back, in the dialog already open.
  holder.setPdfBytes(QByteArray("%PDF-1.4"), QStringLiteral("x"), QStringLiteral("Lista Chrztów"));
  QApplication::processEvents();
  EXPECT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogStyle"))->isVisible());
  // Taken after both setPdfBytes() calls, so that only the runs started by chooseStyle() can raise
  // it.
  const int revision = holder.state().revision;
  // No events are processed by the test between the two calls, so the second choice arrives before
  // the first one's result has been waited for.
  dialog->chooseStyle(QStringLiteral("modern"));
  dialog->chooseStyle(QStringLiteral("classic"));
  ASSERT_TRUE(st::processEventsUntil([&] { return holder.state().status == PdfGenerationStatus::success && holder.state().revision > revision; }, 20000));
  EXPECT_EQ(holder.state().selectedStyle, PdfStyle::classic());
  // Exactly one step: a first run that still wrote its result would make it two.
  EXPECT_EQ(holder.state().revision, revision + 1) << "only the last run wrote its book";
  const QString text = previewPages(holder.state().pdfBytes).join('\n');
  EXPECT_TRUE(text.contains(QStringLiteral("Parafia św. Anny")));
  // Deleting the dialog takes it out of the window's children, so the window does not delete it a
  // second time.
  delete dialog;
}

// Steps through the opening animation on a virtual clock, with no real waiting. The header fades
// from 0 to 350 ms and the document from 100 to 500 ms.
TEST(PdfPreviewDialogStyles, OpensWithTheHeaderFadingInBeforeTheDocument) {
  auto c = previewContainer(previewParish(), 1);
  auto &holder = c->notifier(pdfGeneratorNotifierProvider);
  holder.enablePreviewMode();
  holder.setPdfBytes(QByteArray("%PDF-1.4"), QStringLiteral("x"), QStringLiteral("Lista Chrztów"));
  QWidget window;
  window.resize(1000, 700);
  window.show();
  // In place before the dialog exists, so that the dialog's animations start under the virtual
  // clock.
  st::VirtualTime time;
  // The dialog has two owners, this pointer and its parent window. It has to go first, or the
  // window would delete it and the pointer would delete it again.
  auto dialog = std::make_unique<PdfPreviewDialog>(*c, nullptr, &window);
  dialog->show();
  EXPECT_EQ(dialog->headerOpacity(), 0.0);
  EXPECT_EQ(dialog->documentOpacity(), 0.0);
  // The argument is a step and not a point in time. The calls below add up: 80, then 200, 400 and
  // 550 ms after opening.
  const auto at = [&](int ms) {
    time.advance(ms);
    QApplication::processEvents();
  };
  at(80);
  EXPECT_GT(dialog->headerOpacity(), 0.0);
  EXPECT_EQ(dialog->documentOpacity(), 0.0) << "the document waits 100 ms";
  at(120);
  EXPECT_GT(dialog->documentOpacity(), 0.0);
  // At 200 ms both are fading, and the document, which started 100 ms later, must be behind the
  // header.
  EXPECT_LT(dialog->documentOpacity(), dialog->headerOpacity());
  at(200);
  // At 400 ms the header's 350 ms are over while the document still has 100 ms to go.
  EXPECT_EQ(dialog->headerOpacity(), 1.0) << "the header is in after 350 ms";
  EXPECT_LT(dialog->documentOpacity(), 1.0);
  at(150);
  EXPECT_EQ(dialog->documentOpacity(), 1.0) << "the document is in after 500 ms";
  dialog.reset();
}

// The document pane says so when the bytes held are no PDF it can display.
TEST(PdfPreviewDialogStyles, BytesThatAreNoPdfShowTheDisplayError) {
  // The dialog swaps between two widgets, the error and the document view. The test goes from bad
  // bytes to good ones in one dialog, to show that the error is not final.
  auto c = previewContainer(previewParish(), 1);
  auto &holder = c->notifier(pdfGeneratorNotifierProvider);
  holder.enablePreviewMode();
  holder.setPdfBytes(QByteArray("no document here"), QStringLiteral("x"), QStringLiteral("Lista Chrztów"));
  QWidget window;
  window.resize(1000, 700);
  window.show();
  auto dialog = std::make_unique<PdfPreviewDialog>(*c, nullptr, &window);
  dialog->show();
  QWidget *error = dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogDisplayError"));
  // The error widget is expected to exist before it is needed; afterwards only its visibility is
  // tested.
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(st::processEventsUntil([&] { return error->isVisible(); }, 3000));
  EXPECT_FALSE(dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogView"))->isVisible());

  // A list with one column and one row is the smallest input used here that gives a real document;
  // the other fields keep their defaults.
  StyledListInput in;
  in.pageTitle = QStringLiteral("LISTA");
  in.headers = {QStringLiteral("Lp.")};
  in.rows = {{QStringLiteral("1.")}};
  // Given to the same dialog, which must load the new bytes and hide the error without being
  // opened again.
  holder.setPdfBytes(StyledListLayout::layOut(in).bytes, QStringLiteral("x"), QStringLiteral("Lista Chrztów"));
  QWidget *view = dialog->findChild<QWidget *>(QStringLiteral("pdfPreviewDialogView"));
  EXPECT_TRUE(st::processEventsUntil([&] { return view->isVisible(); }, 3000)) << "a document it can show";
  EXPECT_FALSE(error->isVisible());
}
