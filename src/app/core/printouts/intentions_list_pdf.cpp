/*
 * Lays out a list of Mass intentions grouped by day and runs the whole job of producing it. The
 * notifier method publishes a generating state, loads the parish and its images, lays the pages
 * out on a worker and then either shows the bytes as a preview or writes them to the download
 * folder. The generator fills the shared styled list input and supplies a body function that
 * places the days on pages. Since the method waits several times, it checks after each wait that
 * its container still lives before it touches shared state.
 */
#include "core/printouts/intentions_list_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_worker.h"
#include "core/parish/print_parish.h"
#include "core/printouts/print_text_look.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/printouts/styled_list_document.h"
#include "core/utils/cross_platform_file_saver.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/pdf/pdf_page.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace ipdf = platform::pdf;

const QColor kIntentionsListLine(0xE0, 0xE0, 0xE0);

QString intentionsListDay(const QDate &day) {
  // The Polish locale is named outright, so the weekday does not follow the system language: 5
  // March 2024 gives "WTOREK, 05.03.2024".
  return QLocale(QLocale::Polish, QLocale::Poland).toString(day, QStringLiteral("dddd, dd.MM.yyyy")).toUpper();
}

QImage intentionsListImage(const std::optional<QByteArray> &bytes) {
  QImage image;
  if (bytes && !bytes->isEmpty()) image.loadFromData(*bytes);
  return image;
}

ipdf::TextLook intentionsLook(qreal size, bool bold = false, Qt::Alignment align = Qt::AlignLeft) {
  return printTextLook(size, bold, Qt::black, align);
}

// Minutes of the day, or -1 for a text that is no time.
int intentionsMinutes(const QString &text) {
  // Accepts one or two digits, a colon or a dot, and two digits: "7:30" gives 450 and "18.00"
  // gives 1080, while "7:5" and "24:00" give -1.
  static const QRegularExpression clock(QStringLiteral("^(\\d{1,2})[:.](\\d{2})$"));
  const QRegularExpressionMatch m = clock.match(text.trimmed());
  if (!m.hasMatch()) return -1;
  const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
  return h < 24 && min < 60 ? h * 60 + min : -1;
}

ipdf::BoxPtr intentionsCell(const QString &text, Qt::Alignment align) {
  // Half-point edges on every cell: where two meet they make the 1-point grid.
  return ipdf::frame(ipdf::text(text, intentionsLook(10, false, align)), 8, 0.5, kIntentionsListLine);
}

ipdf::BoxPtr intentionsRow(const IntentionItemData &item) {
  ipdf::BoxPtr time = intentionsCell(item.time, Qt::AlignHCenter);
  // Time and orderer have fixed widths of 50 and 100; the weights below leave the remaining width
  // to the description.
  time->width = 50;
  ipdf::BoxPtr by = intentionsCell(item.orderedBy, Qt::AlignLeft);
  by->width = 100;
  return ipdf::row({time, intentionsCell(item.description, Qt::AlignLeft), by}, {0, 1, 0});
}

ipdf::BoxPtr intentionsDayBar(const QDate &day) {
  ipdf::BoxPtr bar = ipdf::frame(ipdf::text(intentionsListDay(day), intentionsLook(10, true)), QMarginsF(8, 4, 8, 4), 1,
                                 kIntentionsListLine);
  bar->fill = QColor(0xEE, 0xEE, 0xEE);
  return bar;
}

}  // namespace

// Orders blank times first, then readable clock times, then other text. It has to stay a strict
// ordering, as std::stable_sort relies on it.
bool IntentionsListPdfGenerator::timeBefore(const QString &a, const QString &b) {
  const bool noneA = a.trimmed().isEmpty(), noneB = b.trimmed().isEmpty();
  if (noneA != noneB) return noneA;
  const int ma = intentionsMinutes(a), mb = intentionsMinutes(b);
  if ((ma < 0) != (mb < 0)) return ma >= 0;
  // Compared as minutes, so "9:00" (540) comes before "10:00" (600), which a text comparison would
  // reverse.
  if (ma != mb) return ma < mb;
  // Reached when the minutes are equal or neither text is a time: "07:30" and "7:30" are both 450,
  // and the text puts "07:30" first.
  return a < b;
}

QString IntentionsListPdfGenerator::subtitle(const IntentionsListData &data) {
  return QStringLiteral("Okres: ") + data.startDate.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
         data.endDate.toString(QStringLiteral("dd.MM.yyyy"));
}

QByteArray IntentionsListPdfGenerator::generate(const IntentionsListPdfInput &input) {
  StyledListInput in;
  in.documentTitle = QStringLiteral("Lista Intencji");
  in.pageTitle = QStringLiteral("LISTA INTENCJI MSZALNYCH");
  in.style = input.style;
  // A non-blank name is enough to count as a parish, even with the flag unset.
  in.hasParish = input.hasParish || !input.parishName.trimmed().isEmpty();
  in.parishName = input.parishName;
  in.address = input.parishAddress;
  in.diocese = input.diocese;
  in.phone = input.phone;
  in.email = input.email;
  in.footerOnEveryStyle = false;
  in.logo = intentionsListImage(input.logo);
  in.signature = intentionsListImage(input.signature);
  in.printedAt = input.printedAt;
  const IntentionsListData data = input.data;
  // The height left for content, in the layout's units: margins of 40 at top and bottom leave
  // 761.89. It must agree with the real page, because the page-break choice below depends on it.
  const qreal pageBody = 841.89 - input.style.marginTop - input.style.marginBottom;
  const qreal width = 595.28 - input.style.marginLeft - input.style.marginRight;
  // The body captures copies, so it holds no reference to the caller's input.
  in.body = [data, pageBody, width](ipdf::PdfLayout &layout) {
    ipdf::TextLook period = intentionsLook(12, true, Qt::AlignHCenter);
    layout.addBox(ipdf::column({ipdf::frame(ipdf::text(QStringLiteral("Intencje mszalne w dniach ") +
                                                          data.startDate.toString(QStringLiteral("dd.MM.yyyy")) +
                                                          QStringLiteral(" - ") +
                                                          data.endDate.toString(QStringLiteral("dd.MM.yyyy")),
                                                      period),
                                            QMarginsF(16, 0, 16, 0), 0, Qt::transparent),
                                ipdf::spacer(16)}));
    // Days in date order; a day's intentions in the order of their times.
    std::map<QDate, std::vector<IntentionItemData>> days;
    // Grouping uses the local date, so an intention stored at 23:30 UTC on 4 March belongs to 5
    // March in Polish winter time. A day without intentions gets no entry and no bar. Items are
    // not checked against the period, so the caller's list decides what is printed.
    for (const auto &item : data.intentions) days[item.date.toLocalTime().date()].push_back(item);
    QImage probe(1, 1, QImage::Format_ARGB32);
    // Gives the measuring image about 72 dots an inch (2835 x 0.0254 = 72.009), so measured
    // heights are in points and comparable with pageBody. Another resolution would shift the
    // choice between whole and split days.
    probe.setDotsPerMeterX(2835);
    probe.setDotsPerMeterY(2835);
    for (auto &[day, items] : days) {
      // The stable sort keeps intentions with the same time text in the order they came in.
      std::stable_sort(items.begin(), items.end(), [](const IntentionItemData &a, const IntentionItemData &b) {
        return IntentionsListPdfGenerator::timeBefore(a.time, b.time);
      });
      std::vector<ipdf::BoxPtr> rows;
      for (const auto &item : items) rows.push_back(intentionsRow(item));
      std::vector<ipdf::BoxPtr> whole{intentionsDayBar(day)};
      // The rows are copied, not moved, since the split form further down needs them again.
      whole.insert(whole.end(), rows.begin(), rows.end());
      whole.push_back(ipdf::spacer(12));
      const ipdf::BoxPtr block = ipdf::column(whole);
      // With a page body of 761.89 the limit is 380.945: a day 300 high is added as one block, one
      // 400 high is split. The limit of half a page bounds the empty space a moved day can leave
      // behind.
      if (ipdf::measureBox(*block, width, &probe) <= pageBody / 2) {
        layout.addBox(block);  // the day moves whole to the next page
        continue;
      }
      // A day taller than half a page runs over pages, its bar kept with its first row.
      layout.addBox(intentionsDayBar(day), true);
      for (const auto &r : rows) layout.addBox(r);
      layout.addBox(ipdf::spacer(12));
    }
  };
  return StyledListLayout::layOut(in).bytes;
}

QCoro::Task<> PdfGeneratorNotifier::generateIntentionsListPdf(IntentionsListData data) {
  platform::state::ProviderContainer *container = &ref().container();
  // The notifier may be gone after a wait, so the container and a weak token of its lifetime are
  // taken now, while ref() can still be used.
  const std::weak_ptr<bool> life = container->lifetime();
  const QString title = QStringLiteral("Lista Intencji");
  const QString subtitle = IntentionsListPdfGenerator::subtitle(data);
  // One reading of the clock serves both the metadata and the printed time, so the two agree.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  QVariantMap metadata;
  metadata.insert(QStringLiteral("generatedAt"), now);
  metadata.insert(QStringLiteral("recordsCount"), qlonglong(data.intentions.size()));
  // No language switch; preview mode, the chosen style and language stay.
  replaceCallback({}, false);
  // The earlier bytes, error and file path are cleared together, so the state does not show an old
  // result while the new list is being made.
  setState(state().copyWith({.status = PdfGenerationStatus::generating,
                             .title = title,
                             .subtitle = subtitle,
                             .metadata = metadata,
                             .isSacramentDocument = false,
                             .clearBytes = true,
                             .clearErrorMessage = true,
                             .clearGeneratedFilePath = true}));
  IntentionsListPdfInput input;
  // The data is moved from here on; the subtitle and the record count had to be taken before this.
  input.data = std::move(data);
  input.printedAt = now;
  const PrintParishLoader loader = container->read(printParishProvider);
  std::optional<PrintParish> parish;
  try {
    if (loader) {
      auto loading = loader();
      parish = co_await loading;
    }
  } catch (...) {
    parish.reset();  // the list prints under "PARAFIA"
  }
  // Nothing may be read through the container once its token has expired, so the method ends
  // silently, with neither a result nor an error.
  if (life.expired()) co_return;
  if (parish) {
    input.hasParish = true;
    input.parishName = parish->name;
    input.parishAddress = printedParishAddress(*parish);
    input.diocese = parish->diocese.value_or(QString());
    input.phone = parish->phone.value_or(QString());
    input.email = parish->email.value_or(QString());
    // A parish without a stored preference prints in the modern style.
    input.style = parish->stylePreference ? PdfStyle::fromString(*parish->stylePreference) : PdfStyle::modern();
    auto reading = loadPrintParishImages(*parish);
    const PrintParishImages images = co_await reading;
    if (life.expired()) co_return;
    input.logo = images.logo;
    input.signature = images.signature;
  }
  SafePdfFontHelper::family();  // the font database is filled on this thread
  QByteArray bytes;
  QString error;
  try {
    // The job carries its own copy of the input to the worker thread.
    auto job = [input] { return IntentionsListPdfGenerator::generate(input); };
    auto laying = layOutOnWorker(job);
    bytes = co_await laying;
  } catch (...) {
    error = describeError(std::current_exception());
    // An empty error means success below, so a failure without a description must be given some
    // text.
    if (error.isEmpty()) error = QCoreApplication::translate("IntentionsListPdf", "nieznany błąd");
  }
  if (life.expired()) co_return;
  // The notifier is fetched again from the container instead of using this, which may have been
  // replaced during the waits.
  auto &self = container->notifier(pdfGeneratorNotifierProvider);
  // A failure is reported twice: in the state for the screen, and as an exception for the caller.
  if (!error.isEmpty()) {
    self.setError(QCoreApplication::translate("IntentionsListPdf", "Błąd generowania PDF: %1").arg(error));
    self.setState(self.state().copyWith({.clearBytes = true}));
    throw std::runtime_error(error.toStdString());
  }
  // In preview mode the bytes go only to the state; nothing is written to disk.
  if (self.previewMode()) {
    self.setPdfBytes(bytes, QCoreApplication::translate("IntentionsListPdf", "Podgląd %1").arg(subtitle), title);
    co_return;
  }
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // The name is fixed, so each saved list goes to the same path.
  const QString path = QDir(folder).filePath(QStringLiteral("intencje.pdf"));
  try {
    QDir().mkpath(folder);
    CrossPlatformFileSaver::writeFile(path, bytes);
  } catch (const std::exception &e) {
    const QString why = QString::fromUtf8(e.what());
    self.setError(QCoreApplication::translate("IntentionsListPdf", "Błąd generowania PDF: %1").arg(why));
    // Rethrows the same exception, so the caller still sees its original type.
    throw;
  }
  // Reached only after the write has succeeded, so outside preview the bytes are not published for
  // a file that could not be saved.
  self.setPdfBytes(bytes, subtitle, title);
}

}  // namespace sarvel
