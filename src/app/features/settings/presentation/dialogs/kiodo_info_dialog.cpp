/*
 * Turns a parish configuration into three trimmed strings (name, address, contacts) and feeds them
 * to a modal dialog, a clipboard text and a PDF declaration. The dialog and the clipboard text
 * take their wording from one keyed table in the interface language, while the PDF carries its own
 * fixed Polish wording. Opening the dialog computes the strings and the clipboard text once, and
 * its buttons then work on those copies. The PDF is assembled as a top-to-bottom sequence of
 * blocks, where a height callback is paired with a paint callback and the two must agree, and is
 * rendered at the end.
 */
#include "features/settings/presentation/dialogs/kiodo_info_dialog.h"

#include "features/settings/presentation/dialogs/settings_dialog_shown.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/printouts/pdf_system_print.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/pdf/pdf_layout.h"
#include "l10n/catalogues.h"
#include <QtGlobal>

namespace sarvel {

namespace {

// Each row holds a lookup key, the translation context and the Polish source text.
// QT_TRANSLATE_NOOP only marks the literal for extraction and translates nothing here; that
// happens on lookup. The keys are repeated as plain strings further down, so the compiler won't
// notice a key renamed in one place only. Translations are matched by source text, so editing a
// Polish sentence also detaches its existing translations.
const CatalogueText kKiodoTexts[] = {
    {"title", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Informacje o Ochronie Danych (KIODO / RODO)")},
    {"intro", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Poniżej znajduje się skrócona informacja o przetwarzaniu danych i zabezpieczeniach w aplikacji Sarvel.")},
    {"h1", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Administrator danych")},
    {"noName", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Parafia (brak nazwy w konfiguracji)")},
    {"h2", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Podmiot przetwarzający / dostawca systemu")},
    {"provider", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Sarvel (dostawca systemu)")},
    {"h3", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Cele i zakres przetwarzania")},
    {"p1", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Obsługa kancelarii parafialnej i prowadzenie ewidencji zgodnie z zadaniami parafii.")},
    {"p2", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Zarządzanie użytkownikami i uprawnieniami dostępu do danych.")},
    {"p3", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Generowanie dokumentów i zestawień (np. wydruki, eksporty).")},
    {"h4", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Najważniejsze zabezpieczenia")},
    {"s1", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Szyfrowane połączenia z usługami zewnętrznymi (TLS).")},
    {"s2", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Kontrola dostępu po stronie serwera (polityki uprawnień i izolacja danych).")},
    {"s3", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Mechanizmy uwierzytelniania, w tym możliwość 2FA (TOTP) i biometrii zależnie od platformy.")},
    {"s4", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Rejestrowanie zdarzeń administracyjnych i operacji na danych (audit log) dla rozliczalności.")},
    {"s5", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Sanityzacja logów aplikacji w celu ograniczania ujawniania danych wrażliwych.")},
    {"s6", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Bezpieczne przechowywanie sekretów w magazynach systemowych (Keychain/Keystore) tam, gdzie jest to dostępne.")},
    {"closing", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Jeżeli potrzebujesz pełnej informacji lub realizacji praw osoby, której dane dotyczą, skontaktuj się z "
     "administratorem danych (parafią).")},
    {"print", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Drukuj deklarację (PDF)")},
    {"copy", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Kopiuj informacje")},
    {"close", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Zamknij")},
    {"copied", "KiodoInfoDialog", QT_TRANSLATE_NOOP("KiodoInfoDialog", "Skopiowano informacje o KIODO do schowka")},
};

QString kiodoText(UiLang lang, const char *key) {
  return inlineText(kKiodoTexts, lang, key);
}

// These key lists set the order of the bullets in both the dialog and the clipboard text. A new
// bullet needs a row in kKiodoTexts as well as its key here; the PDF keeps separate lists.
const char *const kPurposes[] = {"p1", "p2", "p3"};
const char *const kSafeguards[] = {"s1", "s2", "s3", "s4", "s5", "s6"};

QString contactLine(UiLang l) {
  // This text is looked up by its source string, not through the key table. The address is filled
  // in after translation, so a translation must keep the %1 but may place it anywhere.
  return catalogueOf(l).translate("KiodoInfoDialog", "Kontakt: %1").arg(QLatin1String(kSarvelSupportEmail));
}

// Palette of the PDF clause; the dialog sets its own colours through style sheets.
const QColor kClauseNavy(0x10, 0x2C, 0x57);
const QColor kClauseGreen(0x10, 0xB9, 0x81);
const QColor kClauseBody(0x1F, 0x29, 0x37);
const QColor kClauseRule(0xE5, 0xE7, 0xEB);

// One line of the clause in the given size, colour and weight.
void clauseLine(platform::pdf::PdfLayout &layout, const QString &text, qreal points, QColor colour, bool bold,
                qreal spaceBelowPt = 0) {
  // The first callback measures the block and the second paints it. Font size, weight and word
  // wrapping must stay the same in both, or the text no longer fits the height reserved for it.
  // Both hold copies of the arguments, so they don't depend on the caller's strings staying alive.
  layout.addBlock(
      [text, points, bold](const platform::pdf::BlockContext &c) {
        // Metrics are taken against the output device, because the same font measures differently
        // at screen resolution.
        const QFontMetricsF m(SafePdfFontHelper::atPoints(points, bold, c.pt, c.fontFamily), c.device);
        // The height of 1e6 is practically unlimited, so only the width constrains the text and
        // the returned height covers all wrapped lines.
        const QRectF r = m.boundingRect(QRectF(0, 0, c.width, 1e6), Qt::TextWordWrap, text);
        return r.height();
      },
      [text, points, colour, bold](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
        p.setPen(colour);
        p.setFont(SafePdfFontHelper::atPoints(points, bold, c.pt, c.fontFamily));
        p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
      });
  // Callers give the gap in points but the layout takes millimetres: 4 pt becomes 4 * 25.4 / 72,
  // about 1.41 mm.
  if (spaceBelowPt > 0) layout.addSpacing(spaceBelowPt * 25.4 / 72.0);
}

}  // namespace

QString joinNonEmpty(const std::vector<std::optional<QString>> &values) {
  QStringList kept;
  for (const auto &v : values) {
    if (!v) continue;
    const QString t = v->trimmed();
    if (!t.isEmpty()) kept << t;
  }
  // With nothing kept this is an empty string, which callers test with isEmpty() to leave a line
  // out.
  return kept.join(QStringLiteral(", "));
}

KiodoTexts KiodoTexts::of(const std::optional<ParishConfiguration> &parish) {
  // Without a configuration all three strings stay empty. No placeholder is stored here, since the
  // dialog and the PDF each substitute a different one for a missing name.
  if (!parish) return {};
  const ParishConfiguration &p = *parish;
  // Joined first so that the outer join sees one value: "Polna 1", "30-001" and "Kraków" give
  // "Polna 1, 30-001, Kraków" before the country. If both code and city are missing, the result is
  // empty and the outer join drops it without a stray comma.
  const QString postalCity = joinNonEmpty({p.addressPostalCode(), p.addressCity()});
  return KiodoTexts{p.name().trimmed(),
                    joinNonEmpty({p.addressStreet(), postalCity, p.addressCountry()}),
                    joinNonEmpty({p.phoneNumber(), p.email(), p.website()})};
}

// Follows the same section order as the dialog, so a section added to one has to be added to the
// other by hand.
QString kiodoPlainText(UiLang l, const KiodoTexts &t) {
  QString out;
  out += kiodoText(l, "intro") + QStringLiteral("\n\n");
  out += kiodoText(l, "h1") + QStringLiteral(":\n");
  out += (t.name.isEmpty() ? kiodoText(l, "noName") : t.name) + u'\n';
  // Address and contacts are appended even when empty, which leaves a blank line in their place;
  // the dialog omits such lines instead.
  out += t.address + u'\n';
  out += t.contacts + QStringLiteral("\n\n");
  out += kiodoText(l, "h2") + QStringLiteral(":\n") + kiodoText(l, "provider") + u'\n' + contactLine(l) +
         QStringLiteral("\n\n");
  out += kiodoText(l, "h3") + QStringLiteral(":\n");
  for (const char *k : kPurposes) out += QStringLiteral("• ") + kiodoText(l, k) + u'\n';
  out += u'\n';
  out += kiodoText(l, "h4") + QStringLiteral(":\n");
  for (const char *k : kSafeguards) out += QStringLiteral("• ") + kiodoText(l, k) + u'\n';
  out += u'\n';
  out += kiodoText(l, "closing");
  return out.trimmed();
}

QCoro::Task<> showKiodoInfoDialog(QWidget *context, std::optional<ParishConfiguration> parish) {
  // The language is read once from the default locale and captured by value, so an open dialog
  // keeps the language it was opened with.
  const UiLang l = byLanguageCode(languageCodeOf(QLocale()));
  const KiodoTexts texts = KiodoTexts::of(parish);
  const QString summary = kiodoPlainText(l, texts);
  // Captures are copies because this function isn't a coroutine: it returns the task at once and
  // its locals are gone by the time a button is clicked.
  std::function<QWidget *(ModalRoute *)> builder = [l, texts, summary](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget();
    content->setObjectName(QStringLiteral("kiodoContent"));
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 8, 0);
    v->setSpacing(0);
    auto addLabel = [content, v](const QString &text, const QString &style, const char *name = nullptr) {
      auto *label = new QLabel(text, content);
      label->setWordWrap(true);
      label->setStyleSheet(style);
      if (name) label->setObjectName(QLatin1String(name));
      v->addWidget(label);
      return label;
    };
    const QString body = QStringLiteral("color:#1f2937;font-size:13px;");
    const QString heading = QStringLiteral("color:#0f172a;font-size:14px;font-weight:800;");
    addLabel(kiodoText(l, "intro"), body);
    v->addSpacing(16);
    // Captures by reference, which works because it is only called while the builder runs. The gap
    // goes between lines and not before the first: three purposes with a gap of 6 get two gaps, 12
    // pixels in total. The 16 pixels at the end separate the next section.
    auto section = [&](const char *headingKey, const QStringList &lines, int lineGap) {
      addLabel(kiodoText(l, headingKey), heading, "kiodoHeading");
      v->addSpacing(8);
      for (int i = 0; i < lines.size(); ++i) {
        if (i > 0) v->addSpacing(lineGap);
        addLabel(lines[i], body, "kiodoLine");
      }
      v->addSpacing(16);
    };
    // The first line is always present, with the placeholder standing in for an empty name; the
    // other two appear only when they have text.
    QStringList controller{texts.name.isEmpty() ? kiodoText(l, "noName") : texts.name};
    if (!texts.address.isEmpty()) controller << texts.address;
    if (!texts.contacts.isEmpty()) controller << texts.contacts;
    section("h1", controller, 2);
    section("h2", {kiodoText(l, "provider"), contactLine(l)}, 2);
    QStringList purposes, safeguards;
    for (const char *k : kPurposes) purposes << QStringLiteral("• ") + kiodoText(l, k);
    for (const char *k : kSafeguards) safeguards << QStringLiteral("• ") + kiodoText(l, k);
    section("h3", purposes, 6);
    section("h4", safeguards, 6);
    addLabel(kiodoText(l, "closing"), body);
    // The scroll area stretches the content to at least the viewport's height, and this takes up
    // the surplus so that the labels stay packed at the top.
    v->addStretch(1);
    auto *scroll = new QScrollArea();
    // Lets the content follow the viewport's width, which the word-wrapped labels need in order to
    // re-wrap instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content, and with it of the labels parented to it.
    scroll->setWidget(content);
    scroll->setMinimumHeight(420);

    const QColor green(0x05, 0x96, 0x69);
    auto *print = new QPushButton(UiIcon(AppIcon::print).icon(16, green), kiodoText(l, "print"));
    print->setObjectName(QStringLiteral("kiodoPrint"));
    print->setStyleSheet(QStringLiteral("QPushButton{color:#059669;border:1px solid #059669;border-radius:8px;padding:6px 12px;}"));
    auto *copy = new QPushButton(UiIcon(WidgetIcon::copy).icon(16, QColor(0x33, 0x41, 0x55)), kiodoText(l, "copy"));
    copy->setObjectName(QStringLiteral("kiodoCopy"));
    copy->setStyleSheet(QStringLiteral("QPushButton{border:1px solid #cbd5e1;border-radius:8px;padding:6px 12px;}"));
    auto *close = new QPushButton(kiodoText(l, "close"));
    close->setObjectName(QStringLiteral("kiodoClose"));
    close->setStyleSheet(QStringLiteral("QPushButton{background:#1e40af;color:white;border-radius:8px;padding:6px 14px;}"));
    // The button is also the connection's context object, so the handler disappears with it. The
    // three strings share one type and go in the order address, contacts, name, so a swap would
    // compile. An empty name is passed on as it is and replaced inside the PDF.
    QObject::connect(print, &QPushButton::clicked, print, [print, texts] {
      RodoKiodoPdfGenerator::printDeclaration(print, texts.address, texts.contacts, texts.name);
    });
    QObject::connect(copy, &QPushButton::clicked, copy, [copy, summary, l] {
      // Copies the text prepared at opening, so it matches the data and language on display.
      QApplication::clipboard()->setText(summary);
      SarvelToast::success(copy, kiodoText(l, "copied"), 2000);
    });
    // The value passed to pop() only closes the route; settingsDialogClosed discards it.
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(true); });
    AppDialog::Params p;
    p.title = kiodoText(l, "title");
    p.icon = WidgetIcon::shield;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{print, copy, close};
    p.width = 760;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("kiodoDialog"));
    return dialog;
  };
  return settingsDialogClosed(showPremiumDialog<bool>(context, builder));
}

QString RodoKiodoPdfGenerator::documentName(const QString &parishName) {
  QString name = parishName;
  // "Parafia Jana" becomes "Deklaracja_RODO_KIODO_Parafia_Jana.pdf". The fallback name printed in
  // the PDF isn't applied here, so an empty name leaves that part of the file name blank.
  name.replace(u' ', u'_');
  return QStringLiteral("Deklaracja_RODO_KIODO_") + name + QStringLiteral(".pdf");
}

QString RodoKiodoPdfGenerator::stateOnDate(const QDate &date) {
  // Day and month are written without leading zeros, while the year is padded to four digits.
  return QStringLiteral("Stan na: %1.%2.%3 r.").arg(date.day()).arg(date.month()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QByteArray RodoKiodoPdfGenerator::generatePdf(const QString &address, const QString &contacts, const QString &parishName,
                                              const QDate &generatedOn) {
  platform::pdf::PageSetup setup;
  // 36 pt is half an inch, so each margin is 12.7 mm.
  const qreal marginMm = 36.0 * 25.4 / 72.0;
  setup.marginsMm = QMarginsF(marginMm, marginMm, marginMm, marginMm);
  platform::pdf::PdfLayout layout(setup);
  layout.setFontFamily(SafePdfFontHelper::family());
  layout.setDocumentTitle(documentName(parishName));
  const auto mm = [](qreal points) { return points * 25.4 / 72.0; };

  // The height is a fixed sum in points: padding 16, an 18 pt line at 1.3 spacing (23.4), gap 4,
  // an 11 pt line (14.3) and padding 16, or 73.7 pt. Neither text wraps, so changing a font size
  // here means changing this sum and the subtitle's offset below.
  layout.addBlock([](const platform::pdf::BlockContext &c) { return (16 + 18 * 1.3 + 4 + 11 * 1.3 + 16) * c.pt; },
                  [](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
                    QPainterPath box;
                    box.addRoundedRect(area, 8 * c.pt, 8 * c.pt);
                    p.fillPath(box, kClauseNavy);
                    const QRectF inner = area.adjusted(16 * c.pt, 16 * c.pt, -16 * c.pt, -16 * c.pt);
                    p.setPen(Qt::white);
                    p.setFont(SafePdfFontHelper::atPoints(18, true, c.pt, c.fontFamily));
                    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("KLAUZULA INFORMACYJNA RODO / KIODO"));
                    p.setPen(kClauseGreen);
                    p.setFont(SafePdfFontHelper::atPoints(11, true, c.pt, c.fontFamily));
                    // Moves the subtitle below the title by its line and the gap, 27.4 pt, using
                    // the same terms as the height formula.
                    p.drawText(inner.adjusted(0, (18 * 1.3 + 4) * c.pt, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                               QStringLiteral("Informacja o przetwarzaniu danych osobowych w Kancelarii Parafialnej "
                                              "Systemu Sarvel"));
                  });
  layout.addSpacing(mm(20));

  const QString name = parishName.trimmed().isEmpty() ? QStringLiteral("Parafia Rzymskokatolicka") : parishName.trimmed();
  QStringList details;
  // Empty details are dropped before the block is added, because the box height counts one line
  // for each entry.
  if (!address.trimmed().isEmpty()) details << address.trimmed();
  if (!contacts.trimmed().isEmpty()) details << contacts.trimmed();
  layout.addBlock(
      [details](const platform::pdf::BlockContext &c) {
        // The fixed part is 12 + 14.3 + 4 + 15.6 + 12 = 57.9 pt, and each detail adds 14 pt, so
        // address and contacts together give 85.9 pt. Each detail is drawn as a single unwrapped
        // line.
        return (12 + 11 * 1.3 + 4 + 12 * 1.3 + qreal(details.size()) * 10 * 1.4 + 12) * c.pt;
      },
      [name, details](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
        QPainterPath box;
        // The border is 1 pt wide and centred on its path, so insetting by half a point keeps the
        // whole stroke inside the block.
        box.addRoundedRect(area.adjusted(0.5 * c.pt, 0.5 * c.pt, -0.5 * c.pt, -0.5 * c.pt), 6 * c.pt, 6 * c.pt);
        p.fillPath(box, QColor(0xF9, 0xFA, 0xFB));
        p.setPen(QPen(kClauseRule, 1 * c.pt));
        p.drawPath(box);
        // Serves as a cursor: each adjust() lowers only the top edge by the line just drawn. These
        // steps must match the terms of the height formula above.
        QRectF line = area.adjusted(12 * c.pt, 12 * c.pt, -12 * c.pt, -12 * c.pt);
        p.setPen(kClauseNavy);
        p.setFont(SafePdfFontHelper::atPoints(11, true, c.pt, c.fontFamily));
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("ADMINISTRATOR DANYCH OSOBOWYCH:"));
        line.adjust(0, (11 * 1.3 + 4) * c.pt, 0, 0);
        p.setPen(kClauseBody);
        p.setFont(SafePdfFontHelper::atPoints(12, true, c.pt, c.fontFamily));
        p.drawText(line, Qt::AlignLeft | Qt::AlignTop, name);
        line.adjust(0, 12 * 1.3 * c.pt, 0, 0);
        p.setFont(SafePdfFontHelper::atPoints(10, false, c.pt, c.fontFamily));
        for (const QString &d : details) {
          p.drawText(line, Qt::AlignLeft | Qt::AlignTop, d);
          line.adjust(0, 10 * 1.4 * c.pt, 0, 0);
        }
      });
  layout.addSpacing(mm(16));
  clauseLine(layout, QStringLiteral("PODMIOT PRZETWARZAJĄCY / DOSTAWCA SYSTEMU:"), 10, kClauseNavy, true, 4);
  clauseLine(layout,
             QStringLiteral("Sarvel — dostawca systemu kancelaryjnego (") + QLatin1String(kSarvelSupportEmail) +
                 QLatin1Char(')'),
             10, kClauseBody, false, 16);
  clauseLine(layout, QStringLiteral("CELE I PODSTAWA PRAWNA PRZETWARZANIA:"), 10, kClauseNavy, true, 6);
  // Adjacent literals merge, so only the commas separate the three items. They contain Polish
  // letters in narrow strings, hence fromUtf8; a Latin-1 conversion would garble them.
  for (const char *line : {"1. Prowadzenie ksiąg metrykalnych oraz ewidencji parafian zgodnie z Dekretem KEP i Kodeksem "
                           "Prawa Kanonicznego.",
                           "2. Wystawianie świadectw sakramentalnych, zaświadczeń i dokumentów kancelaryjnych.",
                           "3. Zapewnienie bezpieczeństwa bazy danych (szyfrowanie AES-256, kontrola dostępu, kopie "
                           "zapasowe)."})
    clauseLine(layout, QString::fromUtf8(line), 9.5, QColor(0x37, 0x41, 0x51), false, 4);
  layout.addSpacing(mm(12));
  clauseLine(layout, QStringLiteral("ZABEZPIECZENIA I STANDARDY BEZPIECZEŃSTWA SYSTEMU SARVEL:"), 10, kClauseNavy, true, 6);
  for (const char *line : {"• Szyfrowana transmisja danych protokołem TLS 1.3.",
                           "• Dwuetapowa weryfikacja tożsamości kapłanów (2FA/TOTP).",
                           "• Rejestr zdarzeń i operacji na danych (Audit Log) dla zapewnienia pełnej rozliczalności.",
                           "• Zgodność z zaleceniami Kościelnego Inspektora Ochrony Danych (KIODO)."})
    clauseLine(layout, QString::fromUtf8(line), 9.5, QColor(0x37, 0x41, 0x51), false, 4);

  const QString footer = QStringLiteral("Dokument wygenerowany w systemie Sarvel • ") + QLatin1String(kSarvelWebAddress) +
                         QStringLiteral(" | ") + stateOnDate(generatedOn);
  layout.setFooter(
      [footer](const platform::pdf::BandContext &b) {
        QPainter &p = *b.painter;
        // The band gives device units per millimetre; this converts to units per point, so 10
        // units per mm make about 3.53 per pt.
        const qreal pt = b.mm * 25.4 / 72.0;
        p.setPen(QPen(kClauseRule, 0.8 * pt));
        p.drawLine(b.area.topLeft(), b.area.topRight());
        p.setPen(QColor(0x61, 0x61, 0x61));
        p.setFont(SafePdfFontHelper::atPoints(8, false, pt, b.fontFamily));
        const QRectF text = b.area.adjusted(0, 6 * pt, 0, 0);
        // The footer and the page label share one rectangle and one baseline, told apart only by
        // alignment, so a much longer footer text would run into the label.
        p.drawText(text, Qt::AlignLeft | Qt::AlignTop, footer);
        p.drawText(text, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Strona 1 z 1"));
      },
      8);
  return layout.render();
}

void RodoKiodoPdfGenerator::printDeclaration(QWidget *context, const QString &address, const QString &contacts,
                                             const QString &parishName) {
  // No date is passed, so the default argument is evaluated on this call and the declaration
  // carries the day of printing.
  printPdfBytes(context, generatePdf(address, contacts, parishName), documentName(parishName));
}

// Reduces the dialog's optional result to plain completion, so callers can't tell the close button
// from another way of dismissing it. Taking the task by value and moving it into the await keeps
// it owned by this coroutine until the dialog is done.
QCoro::Task<> settingsDialogClosed(QCoro::Task<std::optional<bool>> shown) { co_await std::move(shown); }

}  // namespace sarvel
