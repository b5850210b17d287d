/*
 * Shows the catalogue of printable parish documents as cards grouped in sections, with a search
 * field and category chips above them. A static card table is turned by the catalogue into
 * translated items; the page filters these by category and query and builds a section with a grid
 * of cards for every category that still has hits. A click or key press on a card runs the action
 * the page bound to its id, which starts the matching handler as a detached task. The chosen
 * category and the search controller's text are the shared state, and a change to either, to the
 * theme or to the parish configuration leads back to rebuild(). Without a configured parish the
 * page shows a placeholder instead. The filter bar must exist before the first rebuild, which
 * restyles its chips and reset button.
 */
#include "features/printouts/presentation/pages/printouts_page.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/pages/parish_placeholder.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/pages/printouts_page_handlers.h"
#include "platform/state/tasks.h"
#include "l10n/catalogues.h"
#include <QtGlobal>
#include <QCoreApplication>

namespace sarvel {

namespace {

// The section count badge writes this colour out by hand as rgba(197,160,89,...), so the two have
// to be changed together.
const QColor kPrintoutsGold(0xC5, 0xA0, 0x59);

// The page's neutral colours in the theme on show; gold is the accent in both.
struct PrintoutsInk {
  // The order of the fields matters: printoutsInk() fills them by position, so a colour inserted
  // in the middle shifts all that follow in both themes.
  QColor page, card, cardHover, border, title, text, secondary, faint, shadow;
};

// Reads the theme on each call and keeps nothing, so a widget styled after a change of theme gets
// the new colours. A widget styled once keeps its old ones until it is styled again or replaced.
PrintoutsInk printoutsInk() {
  if (currentTheme().isDark())
    return {QColor(0x0A, 0x1A, 0x33), QColor(0x0E, 0x23, 0x40), QColor(0x13, 0x2C, 0x4E), QColor(0x1F, 0x3A, 0x5F),
            QColor(0xF1, 0xF5, 0xF9), QColor(0xE2, 0xE8, 0xF0), QColor(0xAE, 0xBB, 0xCC), QColor(0x8A, 0x9B, 0xB3),
            QColor(0, 0, 0)};
  // The shadow colour is opaque here; applyLook() gives it its alpha, which differs between the
  // themes.
  return {QColor(0xF8, 0xFA, 0xFC), QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFD, 0xF8), QColor(0xE2, 0xE8, 0xF0),
          QColor(0x1E, 0x29, 0x3B), QColor(0x33, 0x41, 0x55), QColor(0x47, 0x55, 0x69), QColor(0x94, 0xA3, 0xB8),
          QColor(15, 23, 42)};
}

// One row of the card table. The texts are plain source strings, marked for extraction with
// QT_TRANSLATE_NOOP and translated later in items(), since the language is not known when the
// table is initialised. A new row also needs a branch in PrintoutsPage::actionFor(), or its card
// does nothing when clicked.
struct PrintoutCardText {
  // The key by which the icon, the Latin name and the handler are chosen. It also becomes part of
  // the card's object name and so of a style sheet selector: keep to letters and digits, and keep
  // it unique. A book listed in two sections therefore has a second row whose id ends in "Office".
  const char *id;
  // A row belongs to one section; a document wanted in two sections needs two rows.
  PrintoutCategory section;
  // The Polish title, which is at the same time the key for looking up its translation. Rewording
  // it here cuts it off from its existing translations.
  const char *pl;
  // Empty, never null, when there is no description: items() reads its first character without a
  // null check.
  const char *dpl;
  const char *format;
};

// Descriptions left empty are made from the title (the books' Latin names) or are Polish everywhere.
const PrintoutCardText kPrintoutCards[] = {
    {"baptismCertificate", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo chrztu"), QT_TRANSLATE_NOOP("PrintoutsPage", "Oficjalny dokument z pieczęcią parafii (A4)"), "A4"},
    {"baptismOfficeCard", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Kancelaryjna karta chrztu świętego"), QT_TRANSLATE_NOOP("PrintoutsPage", "Prosty formularz kancelaryjny (A5)"), "A5"},
    {"baptismAdSacra", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Ad sacra"), QT_TRANSLATE_NOOP("PrintoutsPage", "Wyciąg z aktu chrztu (A4)"), "A4"},
    {"godparentCertificate", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo rodzica chrzestnego"),
     QT_TRANSLATE_NOOP("PrintoutsPage", "Dokument dla rodziców chrzestnych (2x A5)"), "2x A5"},
    {"baptismPreparation", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Przygotowanie do chrztu świętego"), QT_TRANSLATE_NOOP("PrintoutsPage", "Dokumenty dla rodziców i chrzestnych (4x A5)"), "4x A5"},
    {"baptismConsent", PrintoutCategory::baptisms, QT_TRANSLATE_NOOP("PrintoutsPage", "Zgoda na chrzest poza parafią zamieszkania"), QT_TRANSLATE_NOOP("PrintoutsPage", "Oficjalna zgoda proboszcza na chrzest w innej parafii"), "A4"},
    {"firstCommunionCertificate", PrintoutCategory::firstCommunion, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo I Komunii Świętej"),
     QT_TRANSLATE_NOOP("PrintoutsPage", "Pamiątkowy dokument przystąpienia do sakramentu (A4)"), "A4"},
    {"firstCommunionConsent", PrintoutCategory::firstCommunion, QT_TRANSLATE_NOOP("PrintoutsPage", "Zgoda na I Komunię poza parafią"), QT_TRANSLATE_NOOP("PrintoutsPage", "Zezwolenie na przystąpienie do sakramentu w innej parafii"), "A4"},
    {"firstCommunionBook", PrintoutCategory::firstCommunion, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga I Komunii Świętej"), "", QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"confirmationCertificate", PrintoutCategory::confirmations, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo bierzmowania"), QT_TRANSLATE_NOOP("PrintoutsPage", "Oficjalne zaświadczenie o przyjęciu sakramentu (A4)"), "A4"},
    {"confirmationWitnessCertificate", PrintoutCategory::confirmations, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo świadka bierzmowania"), QT_TRANSLATE_NOOP("PrintoutsPage", "Zaświadczenie dla świadka (2x A5)"), "A4"},
    {"confirmationBook", PrintoutCategory::confirmations, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga bierzmowanych"), QT_TRANSLATE_NOOP("PrintoutsPage", "Pełna księga z protokołem wizytacji biskupiej"), QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"marriageCertificate", PrintoutCategory::marriages, QT_TRANSLATE_NOOP("PrintoutsPage", "Świadectwo ślubu"), QT_TRANSLATE_NOOP("PrintoutsPage", "Oficjalny akt ślubu kościelnego (A4)"), "A4"},
    {"marriageNotification", PrintoutCategory::marriages, QT_TRANSLATE_NOOP("PrintoutsPage", "Zawiadomienie o zawarciu małżeństwa"),
     QT_TRANSLATE_NOOP("PrintoutsPage", "Powiadomienie do parafii chrztu małżonków (A4)"),
     "A4"},
    {"funeralCertificate", PrintoutCategory::funerals, QT_TRANSLATE_NOOP("PrintoutsPage", "Zaświadczenie o pogrzebie"), QT_TRANSLATE_NOOP("PrintoutsPage", "Zaświadczenie o katolickim pochówku (A4)"), "A4"},
    {"funeralConsent", PrintoutCategory::funerals, QT_TRANSLATE_NOOP("PrintoutsPage", "Zgoda na pogrzeb poza parafią"), QT_TRANSLATE_NOOP("PrintoutsPage", "Zgoda na pochówek na innym cmentarzu lub w innej parafii"), "A4"},
    {"diocesanAnnualReport", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Sprawozdanie roczne do kurii"), QT_TRANSLATE_NOOP("PrintoutsPage", "Statystyki sakramentów, wiernych i duszpasterstwa"), QT_TRANSLATE_NOOP("PrintoutsPage", "Kurialny A4")},
    {"pastoralSynthesis", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Synteza duszpasterska do Kurii"),
     QT_TRANSLATE_NOOP("PrintoutsPage", "Oficjalna synteza duszpasterska, ruch naturalny i wskaźniki ISKK/KEP (podgląd i kopiowanie)"), QT_TRANSLATE_NOOP("PrintoutsPage", "Tekst / ISKK")},
    {"marriageAnnouncementsBooklet", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga zapowiedzi przedślubnych"),
     QT_TRANSLATE_NOOP("PrintoutsPage", "Publikacja zapowiedzi w gablocie i ogłoszeniach"), "A4"},
    {"memorialsBooklet", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga wypominków"), QT_TRANSLATE_NOOP("PrintoutsPage", "Wypominki roczne i oktawalne za zmarłych"), "A4 / A5"},
    {"gregorianSchedule", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Msze gregoriańskie"), QT_TRANSLATE_NOOP("PrintoutsPage", "Cykle 30 kolejnych Mszy świętych"), "A4"},
    {"baptismBook", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga Ochrzczonych"), "", QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"marriageBook", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga Małżeństw"), "", QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"funeralBook", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga Zmarłych"), "", QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"confirmationBookOffice", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga bierzmowanych"), QT_TRANSLATE_NOOP("PrintoutsPage", "Pełna księga z protokołem wizytacji biskupiej"), QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
    {"firstCommunionBookOffice", PrintoutCategory::officeBooks, QT_TRANSLATE_NOOP("PrintoutsPage", "Księga I Komunii Świętej"), "", QT_TRANSLATE_NOOP("PrintoutsPage", "A4 Poziom")},
};

// Matches whole ids and falls back to the open book, which is how the register books and the
// memorials booklet get their icon. An id unknown here still yields a usable card.
UiIcon printoutCardIcon(const QString &id) {
  if (id == QLatin1String("baptismCertificate") || id == QLatin1String("confirmationCertificate") ||
      id == QLatin1String("funeralCertificate"))
    return WidgetIcon::document;
  if (id == QLatin1String("baptismOfficeCard") || id == QLatin1String("confirmationWitnessCertificate"))
    return WidgetIcon::account;
  if (id == QLatin1String("baptismAdSacra")) return WidgetIcon::list;
  if (id == QLatin1String("godparentCertificate")) return AppIcon::people;
  if (id == QLatin1String("baptismPreparation")) return WidgetIcon::checkCircleOutline;
  if (id == QLatin1String("baptismConsent") || id == QLatin1String("firstCommunionConsent")) return WidgetIcon::checkCircle;
  if (id == QLatin1String("funeralConsent")) return WidgetIcon::edit;
  if (id == QLatin1String("firstCommunionCertificate")) return AppIcon::ihs;
  if (id == QLatin1String("marriageCertificate") || id == QLatin1String("marriageAnnouncementsBooklet"))
    return AppIcon::favoriteBorder;
  if (id == QLatin1String("marriageNotification")) return AppIcon::markEmailRead;
  if (id == QLatin1String("diocesanAnnualReport")) return AppIcon::dashboard;
  if (id == QLatin1String("pastoralSynthesis")) return WidgetIcon::label;
  if (id == QLatin1String("gregorianSchedule")) return AppIcon::calendarMonth;
  return AppIcon::menuBook;
}

// The text starts with a space because items() appends it straight to the translated title. The
// prefix test covers both first communion book rows, "firstCommunionBook" and
// "firstCommunionBookOffice". An empty result tells items() to use the row's own description.
QString printoutBookLatin(const QString &id) {
  if (id.startsWith(QLatin1String("firstCommunionBook"))) return QStringLiteral(" (Liber Primocommunicantium) - A4 Landscape");
  if (id == QLatin1String("baptismBook")) return QStringLiteral(" (Liber Baptizatorum) - A4 Landscape");
  if (id == QLatin1String("marriageBook")) return QStringLiteral(" (Liber Matrimoniorum) - A4 Landscape");
  if (id == QLatin1String("funeralBook")) return QStringLiteral(" (Liber Defunctorum) - A4 Landscape");
  return {};
}

// A card's text on at most `lines` lines, the last cut with an ellipsis
// where the card is too narrow; the whole text is in the tooltip.
class PrintoutFittedLabel : public QLabel {
 public:
  // The horizontal policy is Ignored so that a long text does not widen the card; the label takes
  // the width the layout leaves it, down to 40 pixels, and cuts its text to that. Plain text keeps
  // QLabel from reading markup into a title.
  PrintoutFittedLabel(QString text, int lines, QWidget *parent) : QLabel(parent), full_(std::move(text)), lines_(lines) {
    setToolTip(full_);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(40);
    fit();
  }

 protected:
  // The lines depend on the width, so they are broken anew after each resize. Replacing the text
  // here does not ask for another width, as the horizontal size hint is ignored.
  void resizeEvent(QResizeEvent *event) override {
    QLabel::resizeEvent(event);
    fit();
  }
  // The style sheet that sets the font size arrives after the constructor has already fitted the
  // text in another font. Without this second fit the ellipsis would sit where the old font needed
  // it.
  void changeEvent(QEvent *event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fit();
  }

 private:
  // Lets QTextLayout find the line breaks and copies the lines out by hand, because QLabel cannot
  // elide wrapped text. With two lines allowed, the first shows its own slice and the second takes
  // all the rest, elided. A text that fits on one line ends the loop early, as createLine() then
  // returns an invalid line.
  void fit() {
    // Before the first layout, or in a very narrow card, the contents rectangle can have no width;
    // line breaking and eliding need at least one pixel.
    const int width = std::max(1, contentsRect().width());
    const QFontMetrics metrics = fontMetrics();
    QTextLayout layout(full_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList shown;
    for (int i = 0; i < lines_; ++i) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width);
      // The last allowed line takes everything from its start to the end of the text, not just its
      // own slice; otherwise a longer text would stop without an ellipsis. With one line allowed
      // this is the whole title.
      if (i == lines_ - 1) shown << metrics.elidedText(full_.mid(line.textStart()).simplified(), Qt::ElideRight, width);
      else shown << full_.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    const QString text = shown.join(QLatin1Char('\n'));
    // The local variable hides the text() method, hence the qualified call. Skipping an unchanged
    // text saves a new layout and repaint on each animation frame, when applyLook() sets the
    // title's style sheet again.
    if (text != QLabel::text()) setText(text);
  }

  // The uncut text. QLabel::text() holds the broken and elided version, so fitting from that would
  // lose words for good once the label had been narrow.
  QString full_;
  int lines_;
};

// Without a parent the label belongs to nobody until it is added to a layout that has a widget,
// which then adopts it.
QLabel *printoutLabel(const QString &text, int px, int weight, const QString &colour, QWidget *parent = nullptr) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3; background: transparent; border: none;")
                           .arg(px)
                           .arg(weight)
                           .arg(colour));
  return label;
}

// Scaled contents together with the fixed size make the pixmap fill exactly this square, whatever
// its own pixel size is.
QLabel *printoutIconLabel(const UiIcon &icon, int size, QWidget *parent = nullptr) {
  auto *label = new QLabel(parent);
  label->setPixmap(icon.pixmap(size, kPrintoutsGold, 2.0));
  label->setFixedSize(size, size);
  label->setScaledContents(true);
  label->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  return label;
}

}  // namespace

// The names are indexed by the enum's value, so they must stay in the enum's order and cover all
// of it. Object names use the part after the dot: "PrintoutCategory.funerals" gives
// "printoutsChip_funerals".
QString printoutCategoryText(PrintoutCategory category) {
  static const char *names[] = {"all", "baptisms", "firstCommunion", "confirmations", "marriages", "funerals",
                                "officeBooks"};
  return QStringLiteral("PrintoutCategory.") + QString::fromLatin1(names[int(category)]);
}

// Turns the card table into items in the given language, keeping the table's order, which is also
// the order of the cards in a section. The factory is called once per card, here and not at the
// click; without a factory the item's action stays empty, and the card checks for that.
std::vector<PrintoutItem> PrintoutsCatalogue::items(UiLang lang,
                                                    const std::function<std::function<void()>(const QString &)> &action) {
  std::vector<PrintoutItem> out;
  for (const PrintoutCardText &c : kPrintoutCards) {
    PrintoutItem item;
    item.id = QString::fromLatin1(c.id);
    item.section = c.section;
    item.title = catalogueOf(lang).translate("PrintoutsPage", c.pl);
    const QString latin = printoutBookLatin(item.id);
    // A Latin name wins over the row's own text. The baptisms book in Polish becomes "Księga
    // Ochrzczonych (Liber Baptizatorum) - A4 Landscape". An empty source text is not passed to the
    // translator.
    item.description = latin.isEmpty() ? (*c.dpl ? catalogueOf(lang).translate("PrintoutsPage", c.dpl) : QString()) : item.title + latin;
    item.icon = printoutCardIcon(item.id);
    item.ihs = item.id == QLatin1String("firstCommunionCertificate");
    item.formatLabel = QCoreApplication::translate("PrintoutsPage", c.format);
    if (action) item.action = action(item.id);
    out.push_back(std::move(item));
  }
  return out;
}

// The query is looked for as one piece, ignoring case and outer spaces, in the translated texts
// and not in the id. "a4 poz" finds the format "A4 Poziom", while "poziom a4" does not. A query of
// spaces alone keeps every card.
bool PrintoutsCatalogue::filterList(const PrintoutItem &item, const QString &query) {
  const QString q = query.trimmed().toLower();
  if (q.isEmpty()) return true;
  return item.title.toLower().contains(q) || item.description.toLower().contains(q) ||
         item.formatLabel.toLower().contains(q);
}

// The switch has no default, so a compiler that checks enum switches can point out a category
// added without a label. The return after it serves values outside the enum.
QString PrintoutsCatalogue::categoryLabel(PrintoutCategory category, UiLang lang) {
  switch (category) {
    case PrintoutCategory::all: return catalogueOf(lang).translate("PrintoutsPage", "Wszystkie");
    case PrintoutCategory::baptisms: return catalogueOf(lang).translate("PrintoutsPage", "Chrzty");
    case PrintoutCategory::firstCommunion:
      return catalogueOf(lang).translate("PrintoutsPage", "Pierwsza Komunia");
    case PrintoutCategory::confirmations:
      return catalogueOf(lang).translate("PrintoutsPage", "Bierzmowania");
    case PrintoutCategory::marriages: return catalogueOf(lang).translate("PrintoutsPage", "Małżeństwa");
    case PrintoutCategory::funerals: return catalogueOf(lang).translate("PrintoutsPage", "Pogrzeby");
    case PrintoutCategory::officeBooks:
      return catalogueOf(lang).translate("PrintoutsPage", "Księgi Kancelaryjne");
  }
  return {};
}

UiIcon PrintoutsCatalogue::categoryIcon(PrintoutCategory category) {
  switch (category) {
    case PrintoutCategory::all: return AppIcon::dashboard;
    case PrintoutCategory::baptisms: return AppIcon::waterDrop;
    case PrintoutCategory::firstCommunion: return WidgetIcon::sparkle;
    case PrintoutCategory::confirmations: return AppIcon::fireDepartment;
    case PrintoutCategory::marriages: return AppIcon::favoriteBorder;
    case PrintoutCategory::funerals: return AppIcon::church;
    case PrintoutCategory::officeBooks: return AppIcon::menuBook;
  }
  return {};
}

// Windows under 600 pixels, or less than 640 pixels of room, get one column over the full width.
// Otherwise the 12 pixel gaps are taken off first: 700 gives two columns of (700 - 12) / 2 = 344,
// and 960 gives three of (960 - 24) / 3 = 312. The cap of 360 leaves free space on the right: 900
// would give 444, so two cards of 360 leave 168 over.
PrintoutsCatalogue::CardLayout PrintoutsCatalogue::cardLayout(double windowWidth, double available) {
  if (windowWidth < 600 || available < 640) return {1, available};
  const int columns = available >= 960 ? 3 : 2;
  const double width = std::clamp((available - (columns - 1) * 12.0) / columns, 240.0, 360.0);
  return {columns, width};
}

// ---- card ------------------------------------------------------------------

PrintoutCard::PrintoutCard(const PrintoutItem &item, QWidget *parent) : QFrame(parent), action_(item.action) {
  // applyLook() builds its selector from this name, so it has to be set before the call that ends
  // this constructor.
  setObjectName(QStringLiteral("printoutCard_") + item.id);
  // PrintoutCardGrid counts on this height: it works with 140 for a card and 152 for a card and
  // its gap. Change all of them together.
  setFixedHeight(140);
  setCursor(Qt::PointingHandCursor);
  // Lets the card be reached with Tab as well as by click, which keyPressEvent() needs to receive
  // Enter and Space.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(item.title);
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 12);
  row->setSpacing(12);
  tile_ = new QFrame(this);
  tile_->setObjectName(QStringLiteral("printoutCardTile"));
  tile_->setFixedSize(42, 42);
  auto *tileLayout = new QHBoxLayout(tile_);
  tileLayout->setContentsMargins(10, 10, 10, 10);
  tileLayout->addWidget(printoutIconLabel(item.icon, 22, tile_));
  row->addWidget(tile_, 0, Qt::AlignVCenter);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(4);
  auto *titleLine = new QHBoxLayout;
  titleLine->setSpacing(6);
  title_ = new PrintoutFittedLabel(item.title, 1, this);
  title_->setObjectName(QStringLiteral("printoutCardTitle"));
  badge_ = printoutLabel(item.formatLabel, 10, 700, kPrintoutsGold.name(), this);
  badge_->setObjectName(QStringLiteral("printoutCardFormat"));
  // The title has the stretch and the badge a fixed size, so in a narrow card it is the title that
  // is shortened and the format stays readable.
  titleLine->addWidget(title_, 1);
  badge_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  titleLine->addWidget(badge_, 0, Qt::AlignVCenter);
  texts->addLayout(titleLine);
  auto *description = new PrintoutFittedLabel(item.description, 2, this);
  // This colour is set once and applyLook() does not touch it. A change of theme reaches the
  // description because the page's rebuild() replaces the cards.
  description->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 400; color: %1; background: transparent; border: none;")
                                 .arg(printoutsInk().secondary.name()));
  description->setObjectName(QStringLiteral("printoutCardDescription"));
  description->setMaximumHeight(36);
  texts->addWidget(description);
  row->addLayout(texts, 1);
  arrow_ = printoutLabel(QStringLiteral("→"), 14, 700, printoutsInk().faint.name(), this);
  arrow_->setObjectName(QStringLiteral("printoutCardArrow"));
  // Room for the slide, so that the arrow moves without the texts moving.
  arrow_->ensurePolished();  // measured in its own font, not the default one
  const int arrowWidth = arrow_->sizeHint().width();
  // The arrow travels 15 percent of its width, rounded up in whole numbers and at least one pixel.
  // A width of 14 gives (210 + 99) / 100 = 3, and the label is then fixed at 14 + 3 + 4 = 21
  // pixels.
  arrowTravel_ = std::max(1, (arrowWidth * 15 + 99) / 100);
  arrow_->setFixedWidth(arrowWidth + arrowTravel_ + 4);
  arrow_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  row->addWidget(arrow_, 0, Qt::AlignVCenter);
  // The widget owns its effect once it is set. The pointer is kept because applyLook() changes its
  // colour and blur on every frame.
  shadow_ = new QGraphicsDropShadowEffect(this);
  shadow_->setOffset(0, 2);
  setGraphicsEffect(shadow_);
  // Comes last: it writes to the tile, title, badge, arrow and shadow, so all five must exist by
  // now.
  applyLook();
}

namespace {

// Blends each channel in a straight line, from the first colour at t = 0 to the second at t = 1.
// Halfway from the light border's red of 226 to the gold's 197 is 211.5, which rounds to 212.
QColor printoutCardMix(const QColor &from, const QColor &to, double t) {
  const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                mix(from.alpha(), to.alpha()));
}

// QColor::name() gives no alpha, so half transparent colours go into style sheets in this form.
// The alpha is a fraction with three decimals: the tile at rest has 0.120.
QString printoutCardRgba(const QColor &c) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

}  // namespace

// The arrow's shift in whole pixels, from 0 at rest to arrowTravel_ at the end of the slide. With
// a travel of 3, the middle of the slide gives 1.5 and so 2.
int PrintoutCard::arrowShift() const {
  return int(std::lround(slide_.value() * arrowTravel_));
}

// Works out the complete look from the two animation values and the current theme, with no memory
// of the previous frame. It can therefore run at any time and in any order with the animations; at
// 0 it gives the card at rest, at 1 the hovered one.
void PrintoutCard::applyLook() {
  const double t = hover_.value();
  const QColor gold = kPrintoutsGold;
  const PrintoutsInk ink = printoutsInk();
  const QColor border = printoutCardMix(ink.border, gold, t);
  const QColor background = printoutCardMix(ink.card, ink.cardHover, t);
  // The object name limits the rule to the card itself. A bare QFrame rule would also draw the
  // border around the tile and the labels inside, since QLabel is a QFrame too. The border grows
  // from 1.00 to 1.40 pixels.
  setStyleSheet(QStringLiteral("QFrame#") + objectName() + QStringLiteral(" { background: ") + background.name() +
                QStringLiteral("; border: ") + QString::number(1.0 + 0.4 * t, 'f', 2) + QStringLiteral("px solid ") +
                border.name() + QStringLiteral("; border-radius: 16px; }"));
  QColor tile = gold;
  tile.setAlphaF(0.12 + 0.10 * t);
  tile_->setStyleSheet(QStringLiteral("QFrame#printoutCardTile { background: ") + printoutCardRgba(tile) +
                       QStringLiteral("; border-radius: 12px; border: none; }"));
  title_->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; background: transparent; border: none; color: ") +
                        printoutCardMix(ink.title, gold, t).name() + QLatin1Char(';'));
  QColor edge = gold;
  edge.setAlphaF(0.45 + 0.55 * t);
  badge_->setStyleSheet(QStringLiteral("QLabel { font-size: 10px; font-weight: 700; background: transparent; color: ") +
                        gold.name() + QStringLiteral("; border: 1px solid ") + printoutCardRgba(edge) +
                        QStringLiteral("; border-radius: 6px; padding: 1px 5px; }"));
  arrow_->setStyleSheet(QStringLiteral("QLabel { font-size: 14px; font-weight: 700; background: transparent; border: none; color: ") +
                        printoutCardMix(ink.faint, gold, t).name() + QStringLiteral("; }"));
  // The shift is a left margin inside a label of fixed width, so the row is not laid out
  // differently while the arrow moves.
  arrow_->setContentsMargins(arrowShift(), 0, 0, 0);
  // A faint grey shadow at rest, a faint gold glow on hover.
  QColor glow = printoutCardMix(ink.shadow, gold, t);
  // From rest to hover the alpha goes from 0.25 to 0.37 in the dark theme and from 0.06 to 0.18 in
  // the light one; the blur radius grows from 10 to 18 alongside.
  glow.setAlphaF((currentTheme().isDark() ? 0.25 : 0.06) + 0.12 * t);
  shadow_->setColor(glow);
  shadow_->setBlurRadius(10 + 8 * t);
}

// The colours and the arrow run as separate animations of 200 and 180 milliseconds. Both call the
// same applyLook(), which reads both values, so whichever ends last leaves the card in its final
// state. With reduced motion the duration is 0.
void PrintoutCard::setHovered(bool on) {
  hovered_ = on;
  const bool still = motion::reduceMotion();
  const double target = on ? 1.0 : 0.0;
  hover_.animateTo(target, still ? 0 : 200, QEasingCurve::OutCubic, [this](double) { applyLook(); });
  slide_.animateTo(target, still ? 0 : 180, QEasingCurve::OutCubic, [this](double) { applyLook(); });
}

void PrintoutCard::enterEvent(QEnterEvent *event) {
  setHovered(true);
  QFrame::enterEvent(event);
}

void PrintoutCard::leaveEvent(QEvent *event) {
  setHovered(false);
  QFrame::leaveEvent(event);
}

// Acts on release and only inside the card, so a press can be taken back by dragging off it. The
// base class is called after the action and still uses this card, so an action must not delete the
// card while it runs.
void PrintoutCard::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && action_) action_();
  QFrame::mouseReleaseEvent(event);
}

// Enter and Space do what a click does and stop here. Other keys, and these two on a card without
// an action, go on to the base class.
void PrintoutCard::keyPressEvent(QKeyEvent *event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && action_) {
    action_();
    return;
  }
  QFrame::keyPressEvent(event);
}

// ---- grid ------------------------------------------------------------------

PrintoutCardGrid::PrintoutCardGrid(std::vector<QWidget *> cards, QWidget *parent)
    : QWidget(parent), cards_(std::move(cards)) {
  // The grid becomes the cards' owner. It has no layout: resizeEvent() places them by hand.
  for (QWidget *card : cards_) card->setParent(this);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Tells the surrounding layout to ask heightForWidth(), since fewer columns on a narrow page
  // mean more rows and a taller grid.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The column rule looks at the whole window, not just at the grid. Until the grid has been put
// into the page, window() is the topmost widget above it so far, or the grid itself.
double PrintoutCardGrid::windowWidth() const { return window() ? window()->width() : width(); }

int PrintoutCardGrid::heightForWidth(int w) const {
  const auto layout = PrintoutsCatalogue::cardLayout(windowWidth(), w);
  // Division rounded up: seven cards in three columns take (7 + 2) / 3 = 3 rows, which makes 3 *
  // 140 + 2 * 12 = 444 pixels. No cards give a height of 0, not a negative gap.
  const int rows = int((cards_.size() + std::size_t(layout.columns) - 1) / std::size_t(layout.columns));
  return rows == 0 ? 0 : rows * 140 + (rows - 1) * 12;
}

QSize PrintoutCardGrid::sizeHint() const { return {width(), heightForWidth(width())}; }

// Fills the rows from left to right. In a wide window and a grid 960 pixels wide, the card with
// index 4 goes to column 1 of row 1, at x = 312 + 12 = 324 and y = 152. The column rule is the one
// heightForWidth() uses, so the cards fit the height it reports.
void PrintoutCardGrid::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const auto layout = PrintoutsCatalogue::cardLayout(windowWidth(), width());
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    const int column = int(i % std::size_t(layout.columns));
    const int rowIndex = int(i / std::size_t(layout.columns));
    cards_[i]->setGeometry(int(column * (layout.cardWidth + 12)), rowIndex * 152, int(layout.cardWidth), 140);
  }
  const int wanted = heightForWidth(width());
  // The minimum makes the layout around the grid leave room for all rows. When the height already
  // fits nothing is set, so the resize this causes does not start another.
  if (height() != wanted) setMinimumHeight(wanted);
}

// ---- page ------------------------------------------------------------------

UiLang PrintoutsPage::pageLanguage() { return byLocalizationClass(languageCodeOf(QLocale())); }

// Builds both views, placeholder and catalogue, and only then subscribes to the providers, whose
// callbacks use the stack and the title. The closing refreshConfiguration() picks the view and
// does the first build. The container is kept by reference and has to outlive the page.
PrintoutsPage::PrintoutsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QFrame(parent), container_(container), search_(new TextEditingController(QString(), this)) {
  setObjectName(QStringLiteral("printoutsPage"));
  const UiLang lang = pageLanguage();
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  title_ = printoutLabel(catalogueOf(lang).translate("PrintoutsPage", "Wydruki"), 22, 700,
                         printoutsInk().title.name(), this);
  title_->setObjectName(QStringLiteral("printoutsTitle"));
  title_->setContentsMargins(20, 16, 20, 8);
  column->addWidget(title_);
  stack_ = new QStackedWidget(this);
  column->addWidget(stack_, 1);
  placeholder_ = new ParishPlaceholder(
      catalogueOf(lang).translate("PrintoutsPage", "Wydruki niedostępne"),
      catalogueOf(lang).translate("PrintoutsPage", "Aby korzystać z generatora dokumentów, najpierw uzupełnij dane swojej parafii w ustawieniach."),
      AppIcon::print, stack_);
  placeholder_->setObjectName(QStringLiteral("printoutsPlaceholder"));
  stack_->addWidget(placeholder_);
  scroll_ = new QScrollArea(stack_);
  scroll_->setObjectName(QStringLiteral("printoutsCatalogue"));
  // Keeps the content as wide as the viewport; the card grids get their width, and with it their
  // number of columns, from this.
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto *content = new QWidget;
  content->setStyleSheet(QStringLiteral("background: transparent;"));
  body_ = new QVBoxLayout(content);
  // Built once and kept: rebuild() replaces only the sections below it, so the search field keeps
  // its focus and cursor while the user types.
  filters_ = buildFilters();
  body_->addWidget(filters_);
  body_->addSpacing(24);
  scroll_->setWidget(content);
  stack_->addWidget(scroll_);
  connect(search_, &TextEditingController::textChanged, this, [this] { rebuild(); });
  // The values handed to the callback are ignored; refreshConfiguration() reads the provider
  // itself, so the first call and later changes take the same path.
  configurationSubscription_ = container_.listen(
      parishConfigurationProvider,
      [this](const std::optional<std::optional<ParishConfiguration>> &, const std::optional<ParishConfiguration> &) {
        refreshConfiguration();
      });
  // A change of theme draws the page and its cards in the other colours.
  appearanceSubscription_ = container_.listen(appliedAppearanceProvider, [this](const std::optional<int> &, const int &) {
    applyTheme();
    if (stack_->currentWidget() == scroll_) rebuild();
  });
  applyTheme();
  refreshConfiguration();
  // The document fonts are ready before the first document is asked for.
  QTimer::singleShot(0, this, [] { SafePdfFontHelper::family(); });
}

PrintoutsPage::~PrintoutsPage() = default;

// Colours only the page background and the heading. Chips, section headings and cards take their
// colours while rebuild() runs, which is why the theme listener calls both.
void PrintoutsPage::applyTheme() {
  const PrintoutsInk ink = printoutsInk();
  setStyleSheet(QStringLiteral("QFrame#printoutsPage { background: ") + ink.page.name() + QStringLiteral("; }"));
  title_->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 700; background: transparent; border: none; color: ") +
                        ink.title.name() + QLatin1Char(';'));
}

// A missing configuration and one with an empty id both lead to the placeholder. Switching to the
// catalogue always rebuilds it, so changes of theme or width that were passed over while the
// placeholder was showing are caught up here.
void PrintoutsPage::refreshConfiguration() {
  const std::optional<ParishConfiguration> configuration = container_.read(parishConfigurationProvider);
  const bool ready = configuration && !configuration->id().isEmpty();
  stack_->setCurrentWidget(ready ? static_cast<QWidget *>(scroll_) : placeholder_);
  if (ready) rebuild();
}

// Chooses the handler now, while the card is built, and returns a closure that starts it at the
// click. The closure holds the page through a QPointer, so it does nothing once the page is gone.
// For an id matched by no branch, run stays empty and the click has no effect.
std::function<void()> PrintoutsPage::actionFor(const QString &id) {
  QPointer<PrintoutsPage> self(this);
  platform::state::ProviderContainer *c = &container_;
  using H = PrintoutsHandlers;
  std::function<QCoro::Task<>(QWidget *, platform::state::ProviderContainer *)> run;
  // Fits handlers that take a third argument, the definition name, to the two-argument form of
  // run. The name is copied into the closure, so it lives as long as the action does.
  const auto document = [](auto handler, QString definition) {
    return [handler, definition](QWidget *page, platform::state::ProviderContainer *container) {
      return handler(page, container, definition);
    };
  };
  // Pairs card ids with the definition names their shared handler expects. The ids differ, so at
  // most one pair matches, and none of them is matched again in the chain below.
  static const std::vector<std::pair<const char *, const char *>> baptisms{
      {"baptismCertificate", "baptism_certificate"}, {"baptismOfficeCard", "baptism_office_card"},
      {"baptismAdSacra", "baptism_ad_sacra"},       {"godparentCertificate", "godparent_certificate"},
      {"baptismPreparation", "baptism_preparation"}, {"baptismConsent", "baptism_consent"}};
  for (const auto &[card, definition] : baptisms)
    if (id == QLatin1String(card)) run = document(&H::baptismDocument, QString::fromLatin1(definition));
  // The prefix tests in this chain let a book and its "Office" twin open the same document. The
  // certificates and consents need full comparison, as they share a handler and differ only in the
  // definition name.
  if (id == QLatin1String("firstCommunionCertificate"))
    run = document(&H::firstCommunionDocument, QStringLiteral("first_communion_certificate"));
  else if (id == QLatin1String("firstCommunionConsent"))
    run = document(&H::firstCommunionDocument, QStringLiteral("first_communion_consent"));
  else if (id.startsWith(QLatin1String("firstCommunionBook"))) run = &H::firstCommunionBook;
  else if (id == QLatin1String("confirmationCertificate"))
    run = document(&H::confirmationDocument, QStringLiteral("confirmation_certificate"));
  else if (id == QLatin1String("confirmationWitnessCertificate"))
    run = document(&H::confirmationDocument, QStringLiteral("confirmation_witness_certificate"));
  else if (id.startsWith(QLatin1String("confirmationBook"))) run = &H::confirmationBook;
  else if (id == QLatin1String("marriageCertificate"))
    run = document(&H::marriageDocument, QStringLiteral("marriage_certificate"));
  else if (id == QLatin1String("marriageNotification"))
    run = document(&H::marriageDocument, QStringLiteral("marriage_notification"));
  else if (id == QLatin1String("funeralCertificate"))
    run = document(&H::funeralDocument, QStringLiteral("funeral_certificate"));
  else if (id == QLatin1String("funeralConsent"))
    run = document(&H::funeralDocument, QStringLiteral("funeral_consent"));
  else if (id == QLatin1String("diocesanAnnualReport")) run = &H::diocesanAnnualReport;
  else if (id == QLatin1String("pastoralSynthesis")) run = &H::pastoralSynthesis;
  else if (id == QLatin1String("marriageAnnouncementsBooklet")) run = &H::marriageAnnouncementsBooklet;
  else if (id == QLatin1String("memorialsBooklet")) run = &H::memorialsBooklet;
  else if (id == QLatin1String("gregorianSchedule")) run = &H::gregorianSchedule;
  else if (id == QLatin1String("baptismBook")) run = &H::baptismBook;
  else if (id == QLatin1String("marriageBook")) run = &H::marriageBook;
  else if (id == QLatin1String("funeralBook")) run = &H::funeralBook;
  return [self, c, run] {
    if (!self || !run) return;
    // Not awaited: a second tap starts the handler again; what escapes is reported.
    platform::state::detach([self, c, run]() { return run(self, c); });
  };
}

// Called once from the constructor. It fills chips_ and resetButton_, which updateFilters() uses,
// and returns the scroll area around the bar, not the bar itself.
QWidget *PrintoutsPage::buildFilters() {
  const UiLang lang = pageLanguage();
  auto *bar = new QWidget;
  bar->setObjectName(QStringLiteral("printoutsFilters"));
  auto *row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // The field's own callback is left empty because searching goes through the shared controller,
  // whose textChanged signal triggers the rebuild.
  auto *field = new LiquidSearchField([](const QString &) {},
                                     catalogueOf(lang).translate("PrintoutsPage", "Szukaj dokumentu lub księgi..."),
                                     search_, bar);
  field->setObjectName(QStringLiteral("printoutsSearch"));
  row->addWidget(field);
  row->addSpacing(8);
  chips_.clear();
  // Starts with the "all" entry and follows the enum's order. updateFilters() takes a chip's index
  // for its category, so nothing else may be pushed into chips_ and the order has to stay.
  for (int i = 0; i <= int(PrintoutCategory::officeBooks); ++i) {
    const auto category = PrintoutCategory(i);
    auto *chip = new QPushButton(PrintoutsCatalogue::categoryLabel(category, lang), bar);
    chip->setObjectName(QStringLiteral("printoutsChip_") + printoutCategoryText(category).section(QLatin1Char('.'), 1));
    chip->setCheckable(true);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFixedHeight(34);
    connect(chip, &QPushButton::clicked, this, [this, category] { setCategory(category); });
    row->addWidget(chip);
    row->addSpacing(6);
    chips_.push_back(chip);
  }
  row->addSpacing(4);
  LiquidHoverExpandButton::Options options;
  options.tooltip = catalogueOf(lang).translate("PrintoutsPage", "Resetuj filtry i wyszukiwanie");
  // The reset is put off to the next turn of the event loop, because it ends by hiding this very
  // button, whose click is still being handled. With the page as context, the call is dropped if
  // the page is destroyed first.
  resetButton_ = new LiquidHoverExpandButton(WidgetIcon::refresh, catalogueOf(lang).translate("PrintoutsPage", "Resetuj"),
                                             [this] { QTimer::singleShot(0, this, [this] { reset(); }); }, options, bar);
  resetButton_->setObjectName(QStringLiteral("printoutsReset"));
  row->addWidget(resetButton_);
  row->addStretch(1);
  auto *scroller = new QScrollArea;
  scroller->setObjectName(QStringLiteral("printoutsFilterBar"));
  scroller->setWidget(bar);
  scroller->setWidgetResizable(true);
  scroller->setFrameShape(QFrame::NoFrame);
  // Room for the sideways scroll bar of a narrow window under the chips.
  scroller->setFixedHeight(bar->sizeHint().height() + scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return scroller;
}

// Expects at least one item, as rebuild() leaves out empty sections. The section comes back
// without a parent and is adopted by the layout it is added to. The number beside the heading
// counts the cards that passed the filter, not all of the category.
QWidget *PrintoutsPage::buildSection(PrintoutCategory category, const std::vector<PrintoutItem> &items) {
  const UiLang lang = pageLanguage();
  auto *section = new QWidget;
  section->setObjectName(QStringLiteral("printoutsSection_") +
                         printoutCategoryText(category).section(QLatin1Char('.'), 1));
  auto *column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);
  auto *header = new QHBoxLayout;
  header->setSpacing(10);
  // The first communion heading has its own sign here, while its chip in the filter bar shows the
  // sparkle from categoryIcon().
  const UiIcon icon = category == PrintoutCategory::firstCommunion ? UiIcon(AppIcon::ihs)
                                                                   : PrintoutsCatalogue::categoryIcon(category);
  header->addWidget(printoutIconLabel(icon, 22));
  header->addWidget(printoutLabel(PrintoutsCatalogue::categoryLabel(category, lang), 18, 700, printoutsInk().title.name()));
  auto *count = printoutLabel(QString::number(items.size()), 12, 700, kPrintoutsGold.name());
  count->setObjectName(QStringLiteral("printoutsSectionCount"));
  count->setStyleSheet(count->styleSheet() + QStringLiteral("QLabel { background: rgba(197,160,89,0.12); "
                                                            "border-radius: 9px; padding: 1px 8px; }"));
  header->addWidget(count);
  header->addStretch(1);
  column->addLayout(header);
  std::vector<QWidget *> cards;
  for (const PrintoutItem &item : items) cards.push_back(new PrintoutCard(item));
  column->addWidget(new PrintoutCardGrid(std::move(cards)));
  return section;
}

// Throws away the sections and builds them again from the card table, the category and the query;
// the filter bar is only restyled. It does nothing until the constructor has created the body
// layout.
void PrintoutsPage::rebuild() {
  if (!body_) return;
  // The same limit of 600 pixels appears in resizeEvent() and in builtForWidth_ at the end of this
  // method; they must agree, or crossing it would leave the wrong padding.
  const int padding = width() < 600 ? 12 : 20;
  body_->setContentsMargins(padding, padding, padding, padding);
  updateFilters();
  if (sections_) {
    // Rebuilt only from the filter bar, the search and the size, never from a card.
    body_->removeWidget(sections_);
    // Deleted at once and not with deleteLater(), so the old sections and cards are gone before
    // new ones with the same object names appear.
    delete sections_;
  }
  sections_ = new QWidget;
  sections_->setObjectName(QStringLiteral("printoutsSections"));
  auto *column = new QVBoxLayout(sections_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(28);
  const QString query = search_->text();
  // items() calls this lambda before it returns, so capturing the plain page pointer is enough
  // here; what outlives the call is the guarded closure from actionFor().
  const std::vector<PrintoutItem> all =
      PrintoutsCatalogue::items(pageLanguage(), [this](const QString &id) { return actionFor(id); });
  int shown = 0;
  // Starts after "all", which is a filter choice and not a section. The sections appear in the
  // enum's order.
  for (int i = int(PrintoutCategory::baptisms); i <= int(PrintoutCategory::officeBooks); ++i) {
    const auto section = PrintoutCategory(i);
    if (category_ != PrintoutCategory::all && category_ != section) continue;
    std::vector<PrintoutItem> kept;
    for (const PrintoutItem &item : all)
      if (item.section == section && PrintoutsCatalogue::filterList(item, query)) kept.push_back(item);
    // A section without hits is left out with its heading, so shown stays 0 only when nothing at
    // all matches and the notice below is due.
    if (kept.empty()) continue;
    column->addWidget(buildSection(section, kept));
    ++shown;
  }
  if (shown == 0) {
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("printoutsEmpty"));
    auto *e = new QVBoxLayout(empty);
    e->setContentsMargins(0, 48, 0, 48);
    e->addWidget(printoutIconLabel(WidgetIcon::search, 56), 0, Qt::AlignHCenter);
    auto *text = printoutLabel(QCoreApplication::translate("PrintoutsPage", "Brak szablonów spełniających kryteria"), 16, 700, printoutsInk().title.name());
    e->addWidget(text, 0, Qt::AlignHCenter);
    e->addSpacing(8);
    e->addWidget(printoutLabel(QCoreApplication::translate("PrintoutsPage", "Spróbuj zmienić wyszukiwaną frazę lub kategorię."), 13, 400,
                               printoutsInk().secondary.name()),
                 0, Qt::AlignHCenter);
    column->addWidget(empty);
  }
  column->addStretch(1);
  body_->addWidget(sections_, 1);
  // Remembers which padding was used, 0 for narrow and 1 for wide, for resizeEvent() to compare
  // with.
  builtForWidth_ = width() < 600 ? 0 : 1;
}

// Brings the existing chips and the reset button in line with category_, the query and the theme
// without creating anything new.
void PrintoutsPage::updateFilters() {
  const PrintoutsInk ink = printoutsInk();
  // The selected chip in the theme's primary colour (navy on light, sand on dark).
  const QColor primary = currentTheme().isDark() ? currentTheme().scheme.primary : ink.title;
  const auto rgba = [](QColor c, double alpha) {
    c.setAlphaF(alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(alpha, 0, 'f', 2);
  };
  for (int i = 0; i < int(chips_.size()); ++i) {
    QPushButton *chip = chips_[std::size_t(i)];
    const bool selected = PrintoutCategory(i) == category_;
    // A checkable button flips its own state when clicked, so the state is set here from
    // category_. A click on the chip already selected thus leaves it selected.
    chip->setChecked(selected);
    chip->setIcon(PrintoutsCatalogue::categoryIcon(PrintoutCategory(i))
                      .icon(16, selected ? primary : ink.secondary));
    // The radius of 17 pixels is half the chip's fixed height of 34, which gives the round ends; a
    // new height needs a new radius.
    chip->setStyleSheet(selected ? QStringLiteral("QPushButton { border: 1.4px solid %1; border-radius: 17px; "
                                                  "background: %2; color: %1; font-weight: 700; "
                                                  "font-size: 13px; padding: 0 12px; }")
                                       .arg(primary.name(), rgba(primary, 0.10))
                                 : QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 17px; "
                                                  "background: rgba(148,163,184,0.08); color: %2; "
                                                  "font-weight: 500; font-size: 13px; padding: 0 12px; }")
                                       .arg(ink.border.name(), ink.text.name()));
  }
  // Untrimmed: a query of spaces offers the reset too.
  resetButton_->setVisible(!search_->text().isEmpty() || category_ != PrintoutCategory::all);
}

// Rebuilds even when the category is unchanged, since that is what puts back the checked state of
// a selected chip clicked again.
void PrintoutsPage::setCategory(PrintoutCategory category) {
  category_ = category;
  rebuild();
}

// Goes through the controller, so the rebuild follows from its textChanged signal just as it does
// for typed text.
void PrintoutsPage::setQuery(const QString &text) { search_->setText(text); }

// Sets both filters silently and then rebuilds once, so the page is never drawn with the category
// reset and the old query still in force.
void PrintoutsPage::reset() {
  category_ = PrintoutCategory::all;
  {
    // Without the blocker the controller's textChanged would cause a rebuild of its own. Its other
    // listeners hear nothing either, which is why the line edit is cleared separately below.
    const QSignalBlocker quiet(search_);
    search_->setText(QString());
  }
  // The field shows the controller's text; one redraw for both changes.
  if (auto *line = filters_->findChild<QLineEdit *>()) {
    const QSignalBlocker quiet(line);
    line->clear();
  }
  rebuild();
}

// Rebuilds only when the width crosses 600 pixels: going from 590 to 610 does, from 610 to 900
// does not, as the grids rearrange their cards themselves. Behind the placeholder nothing is
// built; refreshConfiguration() does that when the catalogue comes back.
void PrintoutsPage::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  const int layoutClass = width() < 600 ? 0 : 1;
  if (layoutClass != builtForWidth_ && stack_->currentWidget() == scroll_) rebuild();
}

}  // namespace sarvel
