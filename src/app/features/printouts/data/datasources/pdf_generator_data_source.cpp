/*
 * Turns register book and family card input into PDF bytes, wrapping failures raised on the way in
 * a PdfGenerationException. The book methods differ only in generator and error prefix and meet in
 * book(), which loads the fonts, takes a snapshot of the options and awaits the layout on a
 * worker. The family card shares the fonts but is laid out in place. The registered family name is
 * the state kept between calls, so loadFonts() has to run before options().
 */
#include "features/printouts/data/datasources/pdf_generator_data_source.h"

#include <QFile>
#include <QFontDatabase>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "core/printouts/pdf_worker.h"
#include "features/printouts/data/datasources/generators/register_book_generators.h"
#include "features/printouts/presentation/services/family_parish_card_generator.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Registers one font file and returns the first family name Qt finds in it. A file that cannot be
// opened and one that holds no usable font raise different messages.
QString registerBookFont(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(("Nie można odczytać czcionki " + path).toStdString());
  const QByteArray bytes = file.readAll();
  const int id = QFontDatabase::addApplicationFontFromData(bytes);
  // Qt answers -1 for data it cannot load; that becomes an empty list, so both bad cases end in
  // the throw below.
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) throw std::runtime_error(("Nieprawidłowy plik czcionki " + path).toStdString());
  return families.front();
}

}  // namespace

// what_ is built from toString(), which reads message_, so message_ must stay declared before
// what_ in the class.
PdfGenerationException::PdfGenerationException(QString message)
    : message_(std::move(message)), what_(toString().toUtf8()) {}

QString PdfGenerationException::toString() const { return QStringLiteral("Błąd generowania PDF: ") + message_; }

PdfGeneratorDataSourceImpl::PdfGeneratorDataSourceImpl(QString regularFontPath, QString boldFontPath)
    : regularPath_(std::move(regularFontPath)), boldPath_(std::move(boldFontPath)) {}

void PdfGeneratorDataSourceImpl::loadFonts() {
  if (family_) return;
  const QString regular = registerBookFont(regularPath_);
  // The bold face's family name is dropped; the call is made to register the face and to throw if
  // it cannot.
  registerBookFont(boldPath_);
  // Set last: if either face fails, family_ stays empty and the next call tries again.
  family_ = regular;
}

RegisterBookOptions PdfGeneratorDataSourceImpl::options() const {
  RegisterBookOptions o;
  o.fontFamily = family_.value_or(QString());
  o.repeatHeaderRow = repeatHeaderRow_;
  // The local day, not the UTC one: 23:30 UTC on 4 May is printed as 5 May at UTC+2.
  o.printedOn = platform::system::nowUtc().toLocalTime().date();
  return o;
}

template <typename Data, typename Generate>
QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::book(Data data, Generate generate, QString failurePrefix) {
  QString failure;
  QByteArray bytes;
  try {
    // The font database is filled here, on the interface thread; the worker
    // gets the family and a copy of the input, nothing it shares.
    loadFonts();
    // Fixed before the worker starts, so a later setRepeatHeaderRow() affects only later books. No
    // member is read after the await.
    const RegisterBookOptions o = options();
    auto laying = layOutOnWorker([data = std::move(data), o, generate] { return generate(data, o).bytes; });
    bytes = co_await laying;
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  // Null means no error was caught; an empty but non-null description still throws. For an error
  // "x" in the baptisms book, message() is "Błąd generowania księgi chrztów: x", and what() puts
  // "Błąd generowania PDF: " before it.
  if (!failure.isNull()) throw PdfGenerationException(failurePrefix + failure);
  co_return bytes;
}

QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateBaptismsBook(BaptismsListData data, PdfStyle) {
  return book(std::move(data), &BaptismsBookGenerator::generateInIsolate,
              QStringLiteral("Błąd generowania księgi chrztów: "));
}

QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateMarriagesBook(MarriagesListData data, PdfStyle) {
  return book(std::move(data), &MarriagesBookGenerator::generateInIsolate,
              QStringLiteral("Błąd generowania księgi zaślubionych: "));
}

QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateFuneralsBook(FuneralsListData data, PdfStyle) {
  return book(std::move(data), &FuneralsBookGenerator::generateInIsolate,
              QStringLiteral("Błąd generowania księgi zmarłych: "));
}

QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateConfirmationsBook(ConfirmationsListData data) {
  return book(std::move(data), &ConfirmationsBookGenerator::generateInIsolate,
              QStringLiteral("Błąd generowania księgi bierzmowanych: "));
}

QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateFirstCommunionsBook(FirstCommunionsListData data) {
  return book(std::move(data), &FirstCommunionsBookGenerator::generateInIsolate,
              QStringLiteral("Błąd generowania księgi I Komunii Świętej: "));
}

// Has no co_await, so the whole layout is finished, and the calling thread held, before the task
// is returned.
QCoro::Task<QByteArray> PdfGeneratorDataSourceImpl::generateFamilyCard(QVariantMap card, PdfStyle style) {
  QString failure;
  QByteArray bytes;
  try {
    loadFonts();
    bytes = FamilyParishCardGenerator::generate(card, style).bytes;
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (!failure.isNull()) throw PdfGenerationException(familyCardGenerationErrorText(failure));
  co_return bytes;
}

// 5 March 2024 gives "05.03.2024"; an invalid date, whose fields are all 0, gives "00.00.0".
QString PdfGeneratorDataSourceImpl::formatDate(const QDateTime &date) {
  const QDate d = date.date();
  return QStringLiteral("%1.%2.%3")
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.year());
}

}  // namespace sarvel
