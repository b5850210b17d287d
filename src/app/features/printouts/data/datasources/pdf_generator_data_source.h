#pragma once

// The source of the heavy or shared printed documents, the register books
// and the family parish card: it loads the document fonts once (the regular
// and the bold face; a missing file is an error, not a fallback), copies a
// book's input to a thread of its own, lays the book out there and gives back
// the bytes. The family card is laid out on the calling thread, in the style
// given. Every failure is a PdfGenerationException naming the document. A
// book's style is accepted and not used: a register book has one fixed look.

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/printouts/pdf_style.h"
#include "features/printouts/domain/entities/register_book_inputs.h"

namespace sarvel {

struct RegisterBookOptions;

class PdfGenerationException : public std::exception {
 public:
  explicit PdfGenerationException(QString message);
  const QString &message() const { return message_; }
  // "Błąd generowania PDF: " and the message.
  QString toString() const;
  const char *what() const noexcept override { return what_.constData(); }

 private:
  QString message_;
  QByteArray what_;
};

class PdfGeneratorDataSource {
 public:
  virtual ~PdfGeneratorDataSource() = default;
  virtual QCoro::Task<QByteArray> generateBaptismsBook(BaptismsListData data, PdfStyle style) = 0;
  virtual QCoro::Task<QByteArray> generateMarriagesBook(MarriagesListData data, PdfStyle style) = 0;
  virtual QCoro::Task<QByteArray> generateFuneralsBook(FuneralsListData data, PdfStyle style) = 0;
  virtual QCoro::Task<QByteArray> generateConfirmationsBook(ConfirmationsListData data) = 0;
  virtual QCoro::Task<QByteArray> generateFirstCommunionsBook(FirstCommunionsListData data) = 0;
  // The family parish card of one household's card input.
  virtual QCoro::Task<QByteArray> generateFamilyCard(QVariantMap card, PdfStyle style) = 0;
};

class PdfGeneratorDataSourceImpl : public PdfGeneratorDataSource {
 public:
  // The two font files; the bundled faces by default.
  explicit PdfGeneratorDataSourceImpl(QString regularFontPath = QStringLiteral(":/fonts/DejaVuSans.ttf"),
                                      QString boldFontPath = QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));

  QCoro::Task<QByteArray> generateBaptismsBook(BaptismsListData data, PdfStyle style) override;
  QCoro::Task<QByteArray> generateMarriagesBook(MarriagesListData data, PdfStyle style) override;
  QCoro::Task<QByteArray> generateFuneralsBook(FuneralsListData data, PdfStyle style) override;
  QCoro::Task<QByteArray> generateConfirmationsBook(ConfirmationsListData data) override;
  QCoro::Task<QByteArray> generateFirstCommunionsBook(FirstCommunionsListData data) override;
  QCoro::Task<QByteArray> generateFamilyCard(QVariantMap card, PdfStyle style) override;

  // The header row of every book page; off: once, at the top of the table.
  void setRepeatHeaderRow(bool on) { repeatHeaderRow_ = on; }

  // Day and month in two digits, the year unpadded, from the date's own fields.
  static QString formatDate(const QDateTime &date);

 private:
  // Reads and registers both faces when not loaded yet; throws when a file cannot be read.
  void loadFonts();
  RegisterBookOptions options() const;
  template <typename Data, typename Generate>
  QCoro::Task<QByteArray> book(Data data, Generate generate, QString failurePrefix);

  QString regularPath_;
  QString boldPath_;
  std::optional<QString> family_;
  bool repeatHeaderRow_ = true;
};

}  // namespace sarvel
