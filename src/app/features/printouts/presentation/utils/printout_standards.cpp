/*
 * Builds the boxes that parish documents share (headers, fields, seal, signature block, footer,
 * frames) and sets them on pages. A caller awaits loadDocumentContext for the language, style and
 * images, then hands that context to the builders. standardCertificate shows the whole path:
 * header, the caller's fields, notes, signature and footer go into one column, the column into a
 * double frame, and singleSheet adds the watermark and renders the page. The builders keep no
 * changing state between calls; the parish data and the context come in as arguments.
 */
#include "features/printouts/presentation/utils/printout_standards.h"

#include "core/printouts/print_text_look.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace pdf = platform::pdf;

// A valid issued date wins, which lets a document carry a chosen day. Otherwise the clock is read
// in UTC and turned into local time before the date is taken: at 23:30 UTC in a zone two hours
// ahead, the document gets the next day's date. The clock is read again on each such call.
QDate DocumentContext::issuedOn() const {
  return issued.isValid() ? issued : platform::system::nowUtc().toLocalTime().date();
}

// The arguments are taken by value because this is a coroutine: references could dangle once it is
// suspended at the co_await and the caller's objects are gone. The issued field is not set here,
// so a caller who wants a fixed date sets it on the result.
QCoro::Task<DocumentContext> loadDocumentContext(ParishConfiguration configuration, QString language, PdfStyle style) {
  DocumentContext context;
  context.language = language;
  context.style = style;
  auto loading = PrintoutAssetsLoader::load(configuration.logoPath(), configuration.signaturePath());
  context.assets = co_await loading;
  co_return context;
}

namespace printout {

pdf::TextLook look(qreal size, bool bold, QColor colour, Qt::Alignment align, qreal letterSpacing, int maxLines) {
  return printTextLook(size, bold, colour, align, letterSpacing, maxLines);
}

pdf::BoxPtr label(const QString &text, const pdf::TextLook &l, QString id) { return pdf::text(text, l, std::move(id)); }

pdf::BoxPtr panel(pdf::BoxPtr content, QMarginsF padding, qreal border, qreal radius, QString id) {
  auto box = pdf::frame(std::move(content), padding, border, kPanelBorder, radius, 0, std::move(id));
  // The fill is set on the finished box, since the frame call carries just the border's colour.
  box->fill = kPanelFill;
  return box;
}

// Without a watermark the content still comes back inside a stack, so callers get the same kind of
// box either way. With one, the image is held to a square of the given size.
pdf::BoxPtr watermarked(const QImage &watermark, qreal size, qreal opacity, pdf::BoxPtr content) {
  if (watermark.isNull()) return pdf::stack({std::move(content)});
  auto mark = pdf::image(watermark, size, QStringLiteral("watermark"));
  mark->width = size;
  mark->height = size;
  // The opacities pair with the layers by position: the faint one belongs to the mark and 1.0 to
  // the content. Swapping the layers without swapping the numbers would fade the document's text.
  return pdf::stack({mark, std::move(content)}, {opacity, 1.0});
}

// Blank counts as empty: "  Jan " gives "Jan", while "   " gives the fallback. The fallback itself
// is returned untrimmed, so it may hold spaces on purpose.
QString valueOr(const QString &value, const QString &empty) {
  const QString t = value.trimmed();
  return t.isEmpty() ? empty : t;
}

// An absent value becomes an empty string and so takes the same path to the fallback as a blank
// one.
QString valueOr(const std::optional<QString> &value, const QString &empty) {
  return valueOr(value.value_or(QString()), empty);
}

// The outer trim removes the joining space when one part is empty: "Anna" and "" give "Anna", and
// two empty parts give an empty string.
QString joinName(const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); }

// The day is taken in the time zone the value itself carries, with no conversion. An invalid date
// gives an empty string; the overload for optional dates prints its own text instead.
QString formatDate(const QDateTime &date) { return date.date().toString(QStringLiteral("dd.MM.yyyy")); }

// Both a missing and an invalid date give the absent text, so the plain overload is reached from
// here with valid dates only.
QString formatDate(const std::optional<QDateTime> &date, const QString &absent) {
  return date && date->isValid() ? formatDate(*date) : absent;
}

// One call yields both the bytes and the page model, so the two describe the same layout.
GeneratedDocument render(pdf::FixedPageDocument &document) {
  GeneratedDocument out;
  out.bytes = document.render(&out.model);
  return out;
}

// Expects content that already has its frame. The watermark is stacked with that whole frame and
// not with the text inside it, so the frame's padding does not shift the mark. The title given
// here goes to the document's properties and is not printed by this method.
GeneratedDocument singleSheet(const QString &title, pdf::PageFormat format, qreal margin, const QImage &watermark,
                              qreal watermarkSize, qreal watermarkOpacity, pdf::BoxPtr framedContent) {
  pdf::FixedPageDocument document;
  document.setTitle(title);
  pdf::FixedPage page;
  page.format = format;
  page.margin = margin;
  page.content = watermarked(watermark, watermarkSize, watermarkOpacity, std::move(framedContent));
  document.addPage(std::move(page));
  return render(document);
}

// Joins number and year: "12" with 2024 gives "12/2024". An empty result means the act has no
// number, which buildActHeader uses to leave out the badge.
QString actNumber(const ActReference &act) {
  const QString number = act.number.trimmed();
  if (number.isEmpty()) return {};
  const QString year = QString::number(act.year);
  // A number that already holds the year's digits, such as "12/2024", is kept as it stands so that
  // the year is not printed twice. A year of zero or less counts as unknown and is not added.
  if (act.year <= 0 || number.contains(year)) return number;
  return number + QLatin1Char('/') + year;
}

// Parts that are blank drop out together with their word, so no lone "p." or stray comma is left:
// book "III", a blank page and entry "12" in English give "Book III, no. 12". With all three blank
// the result is empty.
QString actPlace(const ActReference &act, const QString &language) {
  struct Words {
    const char *lang, *book, *page, *entry;
  };
  static const Words words[] = {{"la", "Lib.", "p.", "n."},      {"en", "Book", "p.", "no."},
                                {"fr", "Livre", "p.", "n°"},     {"it", "Libro", "p.", "n."},
                                {"pl", "Ks.", "s.", "poz."}};
  // The Polish row is the default for unmatched codes and is found by its index, so a row added or
  // moved in the table must keep this index on it. The codes are compared exactly, in lower case.
  const Words *w = &words[4];
  for (const Words &candidate : words)
    if (language == QLatin1String(candidate.lang)) w = &candidate;
  QStringList parts;
  const auto add = [&parts](const char *word, const QString &value) {
    // The words pass through fromUtf8 because one of them, "n°", is not plain ASCII.
    if (!value.trimmed().isEmpty()) parts << QString::fromUtf8(word) + QLatin1Char(' ') + value.trimmed();
  };
  add(w->book, act.book);
  add(w->page, act.page);
  add(w->entry, act.entry);
  return parts.join(QStringLiteral(", "));
}

// The Polish label doubles as the key by which buildField looks up the translation, so it is
// passed untranslated. The fallback text is already in the document's language. Notes are limited
// to four lines.
pdf::BoxPtr notesField(const std::optional<QString> &notes, const QString &language) {
  const QString text = valueOr(notes, PrintoutI18n::getEmptyNotesText(language));
  return PrintoutFieldStyles::buildField(QStringLiteral("Uwagi z księgi parafialnej"), {}, text, language, 4);
}

// The lines are placed in the order given, between the header and the notes; absent notes take no
// room. The Polish title also becomes the document's title property, even when the sheet is
// printed in another language.
GeneratedDocument standardCertificate(const ParishConfiguration &configuration, const DocumentContext &context,
                                      const QString &latinTitle, const QString &polishTitle, qreal headerGap,
                                      std::vector<pdf::BoxPtr> lines, std::optional<pdf::BoxPtr> notes,
                                      const ActReference &act) {
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildActHeader(configuration, context, latinTitle, polishTitle, act),
      pdf::spacer(headerGap)};
  for (auto &l : lines) column.push_back(std::move(l));
  if (notes) column.push_back(*notes);
  // This flexible gap takes up the height left over, so the signature and footer stay at the
  // bottom of the frame however few fields come before them.
  column.push_back(pdf::flexSpace());
  column.push_back(PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature));
  column.push_back(pdf::spacer(14));
  column.push_back(PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language));
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return singleSheet(polishTitle, pdf::PageFormat::A4Portrait, 16, context.assets.watermark, 400, 0.08, framed);
}

// A compact field with its two captions side by side. Unlike buildField it translates and trims
// nothing: the caller passes words already chosen, for instance by fieldWords, and the box ids
// carry the label just as given.
pdf::BoxPtr smallField(const QString &fieldLabel, const QString &subLabel, const QString &value, qreal labelSize,
                       qreal valueSize, QMarginsF valuePadding, qreal minHeight, bool wraps, qreal labelGap) {
  pdf::TextLook sub = look(6.5, false, kGrey75, Qt::AlignRight);
  sub.italic = true;
  // Both share the width, so that a long label or line under it wraps inside the frame.
  auto top = pdf::row({label(fieldLabel, look(labelSize, true, kSlate)), label(subLabel, sub)}, {3, 2}, 6,
                      pdf::MainAxis::SpaceBetween);
  top->crossAxis = pdf::CrossAxis::Center;
  // A limit of 0 lets a wrapping value take as many lines as it needs; otherwise it stays on one
  // line.
  pdf::TextLook valueLook = look(valueSize, false, Qt::black, Qt::AlignLeft, 0, wraps ? 0 : 1);
  // A one-line value may shrink to fit. The smaller of the two sizes is the floor, so that a field
  // already set below kMinValueSize does not get a minimum above its own size.
  if (!wraps) valueLook.minPointSize = std::min(valueSize, kMinValueSize);
  auto box = pdf::frame(label(value, valueLook, QStringLiteral("value:") + fieldLabel),
                        valuePadding, 0.5, kGreyBD, 3);
  box->height = minHeight;
  return pdf::column({top, pdf::spacer(labelGap), box}, 0, QStringLiteral("field:") + fieldLabel);
}

// The five texts are plain strings of one type, so a wrong order at the call compiles silently and
// prints the wrong language: Polish, Latin, English, French, Italian. The code's case is ignored,
// and an unknown code gives Polish.
QString inLanguage(const QString &language, const char *pl, const char *la, const char *en, const char *fr,
                   const char *it) {
  const QString l = language.toLower();
  if (l == QLatin1String("la")) return QString::fromUtf8(la);
  if (l == QLatin1String("en")) return QString::fromUtf8(en);
  if (l == QLatin1String("fr")) return QString::fromUtf8(fr);
  if (l == QLatin1String("it")) return QString::fromUtf8(it);
  return QString::fromUtf8(pl);
}

// Returns the label and the smaller line that goes with it. A Latin label takes the Polish words
// as its second line, since Latin under Latin would say the same twice; the other languages take
// the Latin ones. An unknown code such as "de" gives the Polish label with the Latin line.
std::pair<QString, QString> fieldWords(const FieldWords &w, const QString &language) {
  if (language.toLower() == QLatin1String("la")) return {QString::fromUtf8(w.la), QString::fromUtf8(w.polishSub)};
  return {inLanguage(language, w.pl, w.la, w.en, w.fr, w.it), QString::fromUtf8(w.latinSub)};
}

// The run of dashes is repeated after a caption, so the caption sits in the middle: 3 dashes and
// "A" give "✂ - - - A - - -". Without a caption there is one run, and a count of zero leaves the
// scissors alone. The text is held to one line.
pdf::BoxPtr scissorLine(int dashes, qreal size, const QString &caption, QString id) {
  QString dash;
  for (int i = 0; i < dashes; ++i) dash += QStringLiteral(" -");
  QString text = QStringLiteral("✂") + dash;
  if (!caption.isEmpty()) text += QLatin1Char(' ') + caption + dash;
  pdf::TextLook l = look(size, false, kGrey9E, Qt::AlignLeft, 0, 1);
  auto line = pdf::row({label(text, l)}, {1}, 0, pdf::MainAxis::Start, std::move(id));
  line->height = 14;
  line->crossAxis = pdf::CrossAxis::Center;
  return line;
}

// Both halves get the same flex, so they share equally the height that the cutting line leaves,
// whatever their contents.
pdf::FixedPage halvesSheet(pdf::BoxPtr upper, pdf::BoxPtr lower) {
  const QMarginsF padding(16, 10, 16, 8);
  auto top = PrintoutFrameStyles::buildCertificateFrame(std::move(upper), padding);
  // Replaces the id "frame" set by buildCertificateFrame, so that the two halves can be told
  // apart.
  top->id = QStringLiteral("half:0");
  top->flex = 1;
  auto bottom = PrintoutFrameStyles::buildCertificateFrame(std::move(lower), padding);
  bottom->id = QStringLiteral("half:1");
  bottom->flex = 1;
  pdf::FixedPage page;
  page.format = pdf::PageFormat::A4Portrait;
  page.margin = 12;
  // The outer frame has no border and a transparent colour; it is there for the inset of 2 at the
  // left and right.
  page.content = pdf::frame(pdf::column({top, scissorLine(83, 6.5, {}, QStringLiteral("scissors")), bottom}),
                            QMarginsF(2, 0, 2, 0), 0, Qt::transparent);
  return page;
}

pdf::BoxPtr declaration(const QString &heading, const QString &paragraph, QMarginsF padding, qreal border,
                        qreal radius, qreal size, bool boldText) {
  pdf::TextLook body = look(size, boldText, kSlate, Qt::AlignJustify);
  body.lineHeight = kParagraphSpacing;
  std::vector<pdf::BoxPtr> parts;
  // Without a heading its gap is left out too, so the paragraph starts right at the panel's
  // padding.
  if (!heading.isEmpty()) {
    parts.push_back(label(heading, look(10, true, kSlate, Qt::AlignLeft, 0.5)));
    parts.push_back(pdf::spacer(6));
  }
  parts.push_back(label(paragraph, body, QStringLiteral("declaration")));
  return panel(pdf::column(std::move(parts)), padding, border, radius);
}

}  // namespace printout

using printout::label;
using printout::look;

// Returns the main title in capitals and the subtitle as given. For "la", "Testimonium Baptismi"
// and "Świadectwo Chrztu" give "TESTIMONIUM BAPTISMI" over the Polish title; for "pl" the two
// change places. If the Latin title is missing in a Latin document, the Polish one serves as both
// lines.
std::pair<QString, QString> PrintoutHeaderStyles::titles(const QString &language, const QString &latinTitle,
                                                         const QString &polishTitle) {
  if (language == QLatin1String("la")) {
    const QString main = (latinTitle.isEmpty() ? polishTitle : latinTitle).toUpper();
    return {main, polishTitle.isEmpty() ? QStringLiteral("Ex Actis Paroecialibus") : polishTitle};
  }
  return {PrintoutI18n::getTitle(polishTitle, language).toUpper(),
          latinTitle.isEmpty() ? QStringLiteral("Testimonium Paroeciale") : latinTitle};
}

// The drawn emblem stands in when there is no logo and has the same width, so the header's layout
// does not depend on which is used. Its parts scale with the size: at 50 the inner circle is 42
// across, the cross 17.5 points and the letters 7. The size must be above 8 for the inner circle
// to exist.
pdf::BoxPtr PrintoutHeaderStyles::buildEmblemOrLogo(const QImage &logo, qreal size) {
  if (!logo.isNull()) {
    auto picture = pdf::image(logo, size, QStringLiteral("logo"));
    picture->width = size;
    return picture;
  }
  auto mark = pdf::column({label(QStringLiteral("†"), look(size * 0.35, true, printout::kSlate, Qt::AlignHCenter)),
                           label(QStringLiteral("IHS"), look(size * 0.14, true, printout::kSlate, Qt::AlignHCenter, 1.5))},
                          0, {}, pdf::CrossAxis::Center);
  auto inner = pdf::circle(size - 8, printout::kSlate, false, mark);
  inner->borderWidth = 0.5;
  auto outer = pdf::circle(size, printout::kSlate, false, inner, QStringLiteral("emblem"));
  outer->borderWidth = 1.2;
  outer->width = size;
  return outer;
}

// The address and the contacts are printed with a gap before them, and both gap and line go when
// the text is empty. A document number that is present but empty would still draw a badge, so
// callers pass nullopt for none. The place is printed inside the badge and is ignored without a
// number.
pdf::BoxPtr PrintoutHeaderStyles::buildDocumentHeader(const ParishConfiguration &configuration,
                                                      const DocumentContext &context, const QString &latinTitle,
                                                      const QString &polishTitle,
                                                      const std::optional<QString> &documentNumber, qreal logoSize,
                                                      const QString &documentPlace) {
  const auto [mainTitle, subtitle] = titles(context.language, latinTitle, polishTitle);
  std::vector<pdf::BoxPtr> parish{label(configuration.name().toUpper(),
                                        look(10.5, true, printout::kSlate, Qt::AlignHCenter, 0.5),
                                        QStringLiteral("parishName"))};
  const QString address = PrintoutFormatter::formatParishAddress(configuration);
  if (!address.isEmpty()) {
    parish.push_back(pdf::spacer(2));
    parish.push_back(label(address, look(8, false, printout::kGrey61, Qt::AlignHCenter)));
  }
  const QString contacts = PrintoutFormatter::formatParishContacts(configuration);
  if (!contacts.isEmpty()) {
    parish.push_back(pdf::spacer(2));
    parish.push_back(label(contacts, look(7.5, false, printout::kGrey75, Qt::AlignHCenter)));
  }
  pdf::BoxPtr badgeContent = pdf::spacer(0);
  if (documentNumber) {
    const QString lang = context.lang();
    const QString caption = lang == QLatin1String("en")   ? QStringLiteral("No.")
                            : lang == QLatin1String("fr") ? QStringLiteral("N°")
                            : lang == QLatin1String("it") ? QStringLiteral("N.")
                                                          : QStringLiteral("Nr");
    std::vector<pdf::BoxPtr> numberLines{label(caption, look(6.5, false, printout::kGrey75, Qt::AlignHCenter)),
                                         label(*documentNumber, look(9, true, printout::kInk, Qt::AlignHCenter),
                                               QStringLiteral("actNumber"))};
    if (!documentPlace.isEmpty())
      numberLines.push_back(
          label(documentPlace, look(6.5, false, printout::kGrey61, Qt::AlignHCenter), QStringLiteral("actPlace")));
    auto numberColumn = pdf::column(std::move(numberLines), 0, {}, pdf::CrossAxis::Center);
    auto badge = pdf::frame(numberColumn, QMarginsF(6, 4, 6, 4), 0.5, printout::kGreyBD, 3, 0,
                            QStringLiteral("numberBadge"));
    // As wide as the number needs, at least the logo's square, so that a long number never wraps.
    badgeContent = pdf::column({badge}, 0, {}, pdf::CrossAxis::End);
    badgeContent->width = 0;
  } else {
    // An empty space as wide as the logo balances it on the other side, so the parish name stays
    // centred on the page.
    badgeContent->width = logoSize;
  }
  auto top = pdf::row({buildEmblemOrLogo(context.assets.logo, logoSize), pdf::column(std::move(parish)), badgeContent},
                      {0, 1, 0}, 12);
  top->crossAxis = pdf::CrossAxis::Center;
  // The two rules are empty frames with one drawn edge, each as high as its line is thick.
  auto thick = pdf::frame({}, 0, 1.2, printout::kSlate, 0, Qt::TopEdge);
  thick->height = 1.2;
  auto thin = pdf::frame({}, 0, 0.4, printout::kSlate, 0, Qt::TopEdge);
  thin->height = 0.4;
  pdf::TextLook under = look(9, false, printout::kGrey75, Qt::AlignHCenter, 1);
  under.italic = true;
  return pdf::column({top, pdf::spacer(10), thick, pdf::spacer(2.5), thin, pdf::spacer(10),
                      label(mainTitle, look(18, true, printout::kSlate, Qt::AlignHCenter, 2), QStringLiteral("title")),
                      pdf::spacer(2), label(subtitle, under, QStringLiteral("subtitle"))},
                     0, QStringLiteral("header"));
}

// The number decides for both: without it the place in the book is dropped as well. Act "12" of
// 2024 in book "III", page "45", entry "12" prints in Polish as "12/2024" over "Ks. III, s. 45,
// poz. 12".
pdf::BoxPtr PrintoutHeaderStyles::buildActHeader(const ParishConfiguration &configuration,
                                                 const DocumentContext &context, const QString &latinTitle,
                                                 const QString &polishTitle, const ActReference &act, qreal logoSize) {
  const QString number = printout::actNumber(act);
  return buildDocumentHeader(configuration, context, latinTitle, polishTitle,
                             number.isEmpty() ? std::nullopt : std::optional(number), logoSize,
                             number.isEmpty() ? QString() : printout::actPlace(act, context.lang()));
}

// The label comes in Polish, since it is the key for the translated label and the line under it.
// The ids are built from that untranslated label, so a field keeps its id in whatever language it
// is printed.
pdf::BoxPtr PrintoutFieldStyles::buildField(const QString &fieldLabel, const QString &subLabel, const QString &value,
                                            const QString &language, int maxLines) {
  const QString trimmed = value.trimmed();
  // The limit is raised to at least 1, because 0 would mean no limit, as in smallField.
  pdf::TextLook valueLook = look(10.5, false, Qt::black, Qt::AlignLeft, 0, std::max(1, maxLines));
  // A value a little too long is set smaller before anything is left out.
  valueLook.minPointSize = printout::kMinValueSize;
  // A blank value is set as a single space, so the box still holds a line and does not shrink to
  // its padding.
  auto box = pdf::frame(label(trimmed.isEmpty() ? QStringLiteral(" ") : trimmed, valueLook,
                              QStringLiteral("value:") + fieldLabel.trimmed()),
                        QMarginsF(8, 5.5, 8, 5.5), 0.5, printout::kGreyBD, 4);
  return pdf::column({label(PrintoutI18n::getFieldLabel(fieldLabel, language), look(9.5, true, printout::kInk)),
                      pdf::spacer(1.5),
                      label(PrintoutI18n::getFieldSubLabel(fieldLabel, subLabel, language),
                            look(7, false, printout::kGrey75)),
                      pdf::spacer(3.5), box},
                     0, QStringLiteral("field:") + fieldLabel.trimmed());
}

pdf::BoxPtr PrintoutStampStyles::lsStamp(qreal fontSize, const QString &language) {
  const QString l = language.toLower();
  const QString text = l == QLatin1String("la")   ? QStringLiteral("Locus sigilli paroeciae")
                       : l == QLatin1String("en") ? QStringLiteral("Place for the parish seal")
                       : l == QLatin1String("fr") ? QStringLiteral("Place du sceau de la paroisse")
                       : l == QLatin1String("it") ? QStringLiteral("Spazio per il sigillo parrocchiale")
                                                  : QStringLiteral("Miejsce na pieczęć okrągłą parafii");
  auto caption = pdf::frame(label(text,
                                  look(5.5, false, printout::kGrey9E, Qt::AlignHCenter)),
                            QMarginsF(4, 0, 4, 0), 0, Qt::transparent);
  caption->width = 64;
  auto inside = pdf::column({label(QStringLiteral("M.P. / L.S."),
                                   look(fontSize, true, printout::kGrey61, Qt::AlignHCenter, 2)),
                             pdf::spacer(3), caption},
                            0, {}, pdf::CrossAxis::Center);
  auto seal = pdf::circle(80, printout::kGrey9E, true, inside, QStringLiteral("seal"));
  seal->borderWidth = 1.2;
  seal->width = 80;
  return seal;
}

// The signature image comes from its own parameter and not from the context, so a caller can pass
// a null image to leave room for a signature by hand. A null role leads to the default caption in
// the document's language.
pdf::BoxPtr PrintoutSignatureStyles::buildSignatureSection(const ParishConfiguration &configuration,
                                                           const DocumentContext &context, const QImage &signature,
                                                           const QString *priestRole) {
  const QString lang = context.language;
  const QString city = configuration.addressCity() ? configuration.addressCity()->trimmed()
                                                   : DocumentDefaults::placeHolderCity();
  const QString date = context.issuedOn().toString(QStringLiteral("dd.MM.yyyy"));
  auto placeCaption = pdf::frame(label(PrintoutI18n::getPlaceAndDateLabel(lang),
                                       look(7.5, false, printout::kGrey75, Qt::AlignHCenter)),
                                 QMarginsF(0, 2, 0, 2), 0.5, printout::kGrey75, 0, Qt::BottomEdge);
  placeCaption->width = 155;
  auto left = pdf::column({label(PrintoutI18n::formatCityAndDate(city, date, lang), look(10, false, printout::kInk),
                                 QStringLiteral("placeAndDate")),
                           pdf::spacer(4), placeCaption},
                          0, {}, pdf::CrossAxis::Start);
  pdf::BoxPtr picture;
  if (!signature.isNull()) {
    picture = pdf::image(signature, 52, QStringLiteral("signatureImage"));
    picture->width = 130;
  } else {
    // Takes the same height of 52 as the image, so the role caption stands at the same level with
    // or without a signature.
    picture = pdf::spacer(52);
  }
  auto roleCaption = pdf::frame(label(PrintoutI18n::getPriestRoleLabel(priestRole, lang),
                                      look(7.5, false, printout::kGrey75, Qt::AlignHCenter), QStringLiteral("priestRole")),
                                QMarginsF(0, 2, 0, 2), 0.5, printout::kGrey75, 0, Qt::BottomEdge);
  roleCaption->width = 165;
  auto right = pdf::column({picture, roleCaption}, 0, {}, pdf::CrossAxis::End);
  // The two sides share what the seal leaves, so that an A5 card keeps them on its page.
  auto section = pdf::row({left, PrintoutStampStyles::lsStamp(9.5, lang), right}, {1, 0, 1}, 8, pdf::MainAxis::SpaceBetween,
                          QStringLiteral("signature"));
  // Lines the three parts up at their lower ends, so the captions and the foot of the seal share
  // one level though their heights differ.
  section->crossAxis = pdf::CrossAxis::End;
  return section;
}

// Address and contacts are skipped when empty, while the parish name and the generated-by line are
// printed in every case. Only that last line depends on the language.
pdf::BoxPtr PrintoutFooterStyles::buildOfficialSarvelFooter(const ParishConfiguration &configuration,
                                                            const QString &language) {
  std::vector<pdf::BoxPtr> lines{label(configuration.name(), look(9, true, printout::kInk, Qt::AlignHCenter))};
  const QString address = PrintoutFormatter::formatParishAddress(configuration);
  if (!address.isEmpty()) lines.push_back(label(address, look(8, false, printout::kGrey61, Qt::AlignHCenter)));
  const QString contacts = PrintoutFormatter::formatParishContacts(configuration);
  if (!contacts.isEmpty()) lines.push_back(label(contacts, look(8, false, printout::kGrey61, Qt::AlignHCenter)));
  lines.push_back(pdf::spacer(5));
  lines.push_back(label(PrintoutI18n::getOfficialFooter(language),
                        look(7, false, printout::kGrey9E, Qt::AlignHCenter, 0.4), QStringLiteral("generatedBy")));
  return pdf::column(std::move(lines), 0, QStringLiteral("footer"));
}

// Draws two nested frames: a thin inner line around the content and a thicker outer one 3 away
// from it. The padding applies inside the inner line. The id sits on the outer frame, which is the
// box returned, so halvesSheet can rename it and set its flex.
pdf::BoxPtr PrintoutFrameStyles::buildCertificateFrame(pdf::BoxPtr content, QMarginsF contentPadding) {
  auto inner = pdf::frame(std::move(content), contentPadding, 0.6, printout::kSlate, 3);
  return pdf::frame(inner, 3, 1.4, printout::kSlate, 4, 0, QStringLiteral("frame"));
}

// The same double frame in fixed gold tones with rounder corners and its own padding. It shares
// the id "frame" with the plain one, so a search by id finds either.
pdf::BoxPtr PrintoutFrameStyles::buildGoldCommunionFrame(pdf::BoxPtr content) {
  auto inner = pdf::frame(std::move(content), QMarginsF(22, 18, 22, 16), 0.8, QColor(0xFF, 0xB3, 0x00), 7);
  return pdf::frame(inner, 4, 2.2, QColor(0xFF, 0x8F, 0x00), 10, 0, QStringLiteral("frame"));
}

}  // namespace sarvel
