#pragma once

// The one print standard of the parish's official documents: the header with
// the logo (or the drawn emblem), the parish block, the number badge and the
// two title lines; labelled field rows; the signature section with the place
// and date, the seal place and the pastor's signature; the footer; and the
// frames. Every builder takes the document's own context, so that a document
// never reads another one's language.

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QImage>
#include <QMarginsF>
#include <QString>
#include <optional>

#include "core/printouts/pdf_style.h"
#include "features/printouts/presentation/utils/printout_assets_loader.h"
#include "platform/pdf/pdf_page.h"

namespace sarvel {

class ParishConfiguration;

// What one document is made with.
struct DocumentContext {
  // "pl", "la", "en", "fr" or "it"; any other code prints Polish.
  QString language = QStringLiteral("pl");
  PdfStyle style = PdfStyle::modern();
  // The day of issue in the place-and-date line; today when empty.
  QDate issued;
  PrintoutAssets assets;

  QString lang() const { return language.toLower(); }
  QDate issuedOn() const;
};

// Where a register keeps one act: its number, the year of its main date and,
// where the register has them, its book, page and entry.
struct ActReference {
  QString number;
  int year = 0;
  QString book;
  QString page;
  QString entry;
};

// The finished document and where its boxes landed.
struct GeneratedDocument {
  QByteArray bytes;
  platform::pdf::PageModel model;
};

// The images of the configuration's logo and signature with the given language and style.
QCoro::Task<DocumentContext> loadDocumentContext(ParishConfiguration configuration, QString language, PdfStyle style);

namespace printout {

// The document colours.
inline const QColor kSlate = QColor(0x1E, 0x29, 0x3B);
inline const QColor kInk = QColor(0x21, 0x21, 0x21);
inline const QColor kGrey61 = QColor(0x61, 0x61, 0x61);
inline const QColor kGrey75 = QColor(0x75, 0x75, 0x75);
inline const QColor kGrey9E = QColor(0x9E, 0x9E, 0x9E);
inline const QColor kGreyBD = QColor(0xBD, 0xBD, 0xBD);
inline const QColor kPanelFill = QColor(0xF8, 0xFA, 0xFC);
inline const QColor kPanelBorder = QColor(0xCB, 0xD5, 0xE1);
inline const QColor kSlate33 = QColor(0x33, 0x41, 0x55);
// A paragraph's line spacing of 1.35 and 1.25 times its size, over the font's own line height.
inline constexpr qreal kParagraphSpacing = 1.16;
inline constexpr qreal kNoteSpacing = 1.08;
// The smallest size a one-line value is set in before its end is left out.
inline constexpr qreal kMinValueSize = 7;

// A text of the document family.
platform::pdf::TextLook look(qreal size, bool bold = false, QColor colour = Qt::black,
                             Qt::Alignment align = Qt::AlignLeft, qreal letterSpacing = 0, int maxLines = 0);
platform::pdf::BoxPtr label(const QString &text, const platform::pdf::TextLook &look, QString id = {});
// A box with a light fill and a thin border: declarations, attestations.
platform::pdf::BoxPtr panel(platform::pdf::BoxPtr content, QMarginsF padding, qreal border, qreal radius,
                            QString id = {});
// The watermark layer under a framed column, and the page of one sheet.
platform::pdf::BoxPtr watermarked(const QImage &watermark, qreal size, qreal opacity, platform::pdf::BoxPtr content);
// Trimmed; `empty` when nothing is left.
QString valueOr(const QString &value, const QString &empty);
QString valueOr(const std::optional<QString> &value, const QString &empty);
// First and last name joined by a blank and trimmed.
QString joinName(const QString &first, const QString &last);
QString formatDate(const QDateTime &date);
QString formatDate(const std::optional<QDateTime> &date, const QString &absent);
// The page laid out and written.
GeneratedDocument render(platform::pdf::FixedPageDocument &document);
// One official sheet: the watermark (when the context has one) under the
// content, on a page of the format with the same margin on every side.
GeneratedDocument singleSheet(const QString &title, platform::pdf::PageFormat format, qreal margin,
                              const QImage &watermark, qreal watermarkSize, qreal watermarkOpacity,
                              platform::pdf::BoxPtr framedContent);
// The act number as the header's badge shows it: the number, followed by
// "/" and the act's year when the number does not hold it; empty without a number.
QString actNumber(const ActReference &act);
// The book, page and entry of the act in the language ("Ks. III, s. 45,
// poz. 12"); empty when the register keeps none of them.
QString actPlace(const ActReference &act, const QString &language);
// The notes field of the certificates: the trimmed notes, or the empty-notes
// text of the language, on at most four lines.
platform::pdf::BoxPtr notesField(const std::optional<QString> &notes, const QString &language);
// The standard certificate page of one register record: the header, the
// field lines (with their gaps) after `headerGap`, the notes when given, and
// at the foot the signature section and the footer, in the certificate frame
// over a 400-point watermark.
GeneratedDocument standardCertificate(const ParishConfiguration &configuration, const DocumentContext &context,
                                      const QString &latinTitle, const QString &polishTitle, qreal headerGap,
                                      std::vector<platform::pdf::BoxPtr> lines,
                                      std::optional<platform::pdf::BoxPtr> notes, const ActReference &act = {});
// The field style of the small sheets: the label left and the italic
// sub-label right on one line, then a value box of one line (or of
// `minHeight` and growing when `wraps`).
platform::pdf::BoxPtr smallField(const QString &label, const QString &subLabel, const QString &value,
                                 qreal labelSize, qreal valueSize, QMarginsF valuePadding, qreal minHeight = 0,
                                 bool wraps = false, qreal labelGap = 1.5);
// A field's words in the five document languages: its label in each and the
// line under it, Latin under the Polish, English, French and Italian label and
// Polish under the Latin one.
struct FieldWords {
  const char *pl;
  const char *latinSub;
  const char *la;
  const char *polishSub;
  const char *en;
  const char *fr;
  const char *it;
};
// The label and the line under it in the language (Polish for any other code).
std::pair<QString, QString> fieldWords(const FieldWords &words, const QString &language);
// A text in the five languages: "la", "en", "fr", "it", else Polish.
QString inLanguage(const QString &language, const char *pl, const char *la, const char *en, const char *fr,
                   const char *it);
// A cutting line: "✂" and `dashes` times " -", with an optional caption in the middle.
platform::pdf::BoxPtr scissorLine(int dashes, qreal size, const QString &caption = {}, QString id = {});
// An A4 portrait sheet (margins 14 left and right, 12 top and bottom) cut
// into two A5 halves by a scissor line; each half in the certificate frame.
platform::pdf::FixedPage halvesSheet(platform::pdf::BoxPtr upper, platform::pdf::BoxPtr lower);
// A justified paragraph in a panel, with an optional bold heading.
platform::pdf::BoxPtr declaration(const QString &heading, const QString &paragraph, QMarginsF padding,
                                  qreal border, qreal radius, qreal size, bool boldText = false);

}  // namespace printout

class PrintoutHeaderStyles {
 public:
  static platform::pdf::BoxPtr buildDocumentHeader(const ParishConfiguration &configuration,
                                                   const DocumentContext &context, const QString &latinTitle,
                                                   const QString &polishTitle,
                                                   const std::optional<QString> &documentNumber = std::nullopt,
                                                   qreal logoSize = 58, const QString &documentPlace = {});
  // The header of a document that names its act: the act number (with its
  // year) in the badge and the book, page and entry under it; no badge when
  // the act has no number.
  static platform::pdf::BoxPtr buildActHeader(const ParishConfiguration &configuration, const DocumentContext &context,
                                              const QString &latinTitle, const QString &polishTitle,
                                              const ActReference &act, qreal logoSize = 58);
  static platform::pdf::BoxPtr buildEmblemOrLogo(const QImage &logo, qreal size);
  // The two title lines of a header in a language: the large one and the one under it.
  static std::pair<QString, QString> titles(const QString &language, const QString &latinTitle,
                                            const QString &polishTitle);
};

class PrintoutFieldStyles {
 public:
  // The label translated by the field-label table, the Latin line under it
  // and the trimmed value in a rounded box (a blank when empty), cut after
  // `maxLines` lines (the page model reports what was dropped).
  static platform::pdf::BoxPtr buildField(const QString &label, const QString &subLabel, const QString &value,
                                          const QString &language, int maxLines = 1);
};

class PrintoutSignatureStyles {
 public:
  static platform::pdf::BoxPtr buildSignatureSection(const ParishConfiguration &configuration,
                                                     const DocumentContext &context, const QImage &signature,
                                                     const QString *priestRole = nullptr);
};

class PrintoutStampStyles {
 public:
  static platform::pdf::BoxPtr lsStamp(qreal fontSize = 9.5, const QString &language = QStringLiteral("pl"));
};

class PrintoutFooterStyles {
 public:
  static platform::pdf::BoxPtr buildOfficialSarvelFooter(const ParishConfiguration &configuration,
                                                         const QString &language);
};

class PrintoutFrameStyles {
 public:
  static platform::pdf::BoxPtr buildCertificateFrame(platform::pdf::BoxPtr content,
                                                     QMarginsF contentPadding = QMarginsF(22, 18, 22, 16));
  static platform::pdf::BoxPtr buildGoldCommunionFrame(platform::pdf::BoxPtr content);
};

}  // namespace sarvel
