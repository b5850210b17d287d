/*
 * Shows the newsletter's recipients as a searchable list with a group filter and totals, and sends
 * the office's changes to the marketing hub. Hub state enters through refresh, which updates the
 * totals and caches the entries with their lower-cased search keys; rebuildList turns the search
 * text and the chosen chip into a list of indices, and placeRows lays a small pool of row widgets
 * over the entries in view. The dialogs and row buttons write to the hub's notifier and leave the
 * list to the next refresh. The cached entries, keys and indices refer to each other by position,
 * so they have to be rebuilt in that order.
 */
#include "features/marketing/presentation/widgets/marketing_subscribers_tab.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/lists/list_states.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/utils/csv_sanitizer.h"
#include "features/families/presentation/providers/family_providers.h"
#include "core/theme/sarvel_tokens.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

namespace {

// A key the entry lacks reads as an empty text, and the callers treat that as "not given".
QString subText(const MarketingSubscriber &s, const char *key) { return s.value(QLatin1String(key)).toString(); }

// The guard runs on the raw value, so it sees the cell's own first character and not the quote
// added below. Inner quotes are doubled before the outer pair goes on: a value a"b, if the guard
// leaves it alone, comes out as "a""b", and a comma or line break inside stays within the one
// cell.
QString csvCell(const QString &value) {
  QString guarded = CsvSanitizer::guardText(value);
  guarded.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + guarded + QLatin1Char('"');
}

// Adds a caption and an input below it to the given layout. The widget that carries the layout
// owns both, so the returned pointer is just for reading the text later; the object name lets the
// field be found from outside.
QLineEdit *dialogField(const QString &label, const QString &value, const QString &name, QVBoxLayout *into) {
  into->addWidget(mu::text(label, 9, 600, mu::muted()));
  auto *f = new QLineEdit(value);
  f->setObjectName(name);
  f->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #CBD5E0;border-radius:8px;padding:7px;}"));
  into->addWidget(f);
  return f;
}

// Builds one tinted total card and returns its number label, still blank, for refresh to fill. The
// stretch of 1 gives the cards in the row equal shares of the width.
QLabel *statCard(QWidget *host, QHBoxLayout *row, const QColor &tint, UiIcon icon, const QString &label, const QString &name) {
  auto *card = mu::card(host);
  auto *l = new QHBoxLayout(card);
  l->setContentsMargins(12, 10, 12, 10);
  auto *square = new QLabel;
  square->setFixedSize(38, 38);
  square->setAlignment(Qt::AlignCenter);
  QColor bg = tint;
  bg.setAlphaF(0.12);
  square->setStyleSheet(QStringLiteral("background:%1;border-radius:10px;").arg(cssColor(bg)));
  square->setPixmap(icon.pixmap(20, tint, 2.0));
  l->addWidget(square);
  auto *col = new QVBoxLayout;
  col->setSpacing(0);
  auto *number = mu::text(QString(), 16, 800);
  number->setObjectName(name);
  col->addWidget(number);
  auto *caption = mu::text(label, 9, 500, mu::muted());
  // An explicit minimum replaces the one the label takes from its text, so a long translated
  // caption can't hold the whole row of cards wide.
  caption->setMinimumWidth(20);
  col->addWidget(caption);
  l->addLayout(col, 1);
  row->addWidget(card, 1);
  return number;
}

// The query and the group chip, lower-cased once for a whole pass over the list.
class SubscriberFilter {
 public:
  // The key "all" switches the group test off through all_. For another key the chip's Polish
  // name, English name and key are looked up here, so accepts does nothing but compare lower-cased
  // texts.
  SubscriberFilter(const QString &query, const QString &groupKey)
      : query_(query.toLower()), all_(groupKey == QLatin1String("all")) {
    const SubscriberGroupChip *chip = &MarketingSubscribersTab::groups().front();
    for (const auto &g : MarketingSubscribersTab::groups())
      if (groupKey == QLatin1String(g.key)) chip = &g;
    // The chip names are UTF-8 with Polish letters, so they are decoded as such before
    // lower-casing; the key is plain ASCII.
    pl_ = QString::fromUtf8(chip->pl).toLower();
    en_ = QString::fromUtf8(chip->en).toLower();
    key_ = QString::fromLatin1(chip->key);
  }
  // The arguments are the entry's name, e-mail and group, already lower-cased.
  bool accepts(const QString &name, const QString &email, const QString &group) const {
    // The query may hit the name, the e-mail or the group, but the chip has to agree as well: the
    // two tests narrow each other. The arguments must arrive lower-cased, since contains compares
    // case-sensitively here.
    if (!query_.isEmpty() && !name.contains(query_) && !email.contains(query_) && !group.contains(query_)) return false;
    // A stored group passes if it holds one of the chip's three texts. With the "council" chip
    // these are "rada parafialna", "parish council" and "council", so an entry filed as "Rada
    // Parafialna" passes by the first.
    return all_ || group.contains(pl_) || group.contains(en_) || group.contains(key_);
  }

 private:
  QString query_, pl_, en_, key_;
  bool all_;
};

// The row look lives on the list panel, parsed once, so a new row costs no
// style-sheet parsing of its own.
QString panelStyle() {
  // The ids below are the object names that SubscriberRow gives its parts and the constructor
  // gives the panel; a renamed part loses its look without an error. The colours go in as %1
  // primary, %2 green, %3 muted and %4 danger. Fonts aren't set here but on the labels, in
  // styledLabel.
  const QString primary = mu::primary().name();
  return QStringLiteral(
             "#subscribersPanel{background:white;border:1px solid #E2E8F0;border-radius:14px;}"
             "QLabel#subscriberAvatar{color:%1;background:#E6EDF6;border-radius:17px;}"
             "QLabel#subscriberTitle{color:#1A202C;background:transparent;}"
             "QLabel#subscriberGroup{color:#4A5568;background:#EDF2F7;border-radius:7px;padding:1px 7px;}"
             "QLabel#subscriberLine{color:%3;background:transparent;}"
             "QLabel#subscriberConsent[consent=\"true\"]{color:%2;background:#E3F4EA;border-radius:8px;padding:2px 8px;}"
             "QLabel#subscriberConsent[consent=\"false\"]{color:#975A16;background:#FEF3C7;border-radius:8px;padding:2px 8px;}"
             "QToolButton#subscriberSendTest,QToolButton#subscriberEdit{border:none;color:%1;font-size:15px;padding:4px;}"
             "QToolButton#subscriberRemove{border:none;color:%4;font-size:15px;padding:4px;}"
             "QToolButton#subscriberSendTest:hover,QToolButton#subscriberEdit:hover,QToolButton#subscriberRemove:hover"
             "{background:#EDF2F7;border-radius:6px;}")
      .arg(primary, mu::green().name(), mu::muted().name(), mu::danger().name());
}

// Makes a label whose colours come from panelStyle through its object name, while size and weight
// are set on the font itself.
QLabel *styledLabel(const QString &objectName, double pointSize, int weight) {
  auto *l = new QLabel;
  l->setObjectName(objectName);
  QFont f = l->font();
  f.setPointSizeF(pointSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  l->setFont(f);
  // Names and groups are typed by people. As plain text, a name with <b> in it shows those
  // characters and isn't taken for rich text.
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Lets a rebind touch just the labels whose text differs between the old entry and the new one.
void setTextIfChanged(QLabel *label, const QString &text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

// One pooled row of the list; rebound to another entry as the filter changes.
class SubscriberRow : public QWidget {
 public:
  // Builds the row's widgets once and leaves them without texts; bind fills them. The buttons
  // report through act with a code, 0 for a test send, 1 for edit and 2 for remove, and makeRow
  // decodes the same numbers, so the two places must change together.
  explicit SubscriberRow(MarketingSubscribersTab *tab, const std::function<void(int, const MarketingSubscriber &)> &act) {
    setObjectName(QStringLiteral("subscriberRow"));
    auto *r = new QHBoxLayout(this);
    r->setContentsMargins(8, 8, 8, 8);
    avatar_ = styledLabel(QStringLiteral("subscriberAvatar"), 11, 800);
    avatar_->setFixedSize(34, 34);
    avatar_->setAlignment(Qt::AlignCenter);
    r->addWidget(avatar_);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    title_ = styledLabel(QStringLiteral("subscriberTitle"), 10.5, 700);
    titleRow->addWidget(title_);
    group_ = styledLabel(QStringLiteral("subscriberGroup"), 8, 600);
    titleRow->addWidget(group_);
    titleRow->addStretch();
    col->addLayout(titleRow);
    line_ = styledLabel(QStringLiteral("subscriberLine"), 8.5, 400);
    // Without this minimum a long address line would set the narrowest width of the row, and
    // makeRow passes that width on to the whole canvas.
    line_->setMinimumWidth(40);
    col->addWidget(line_);
    r->addLayout(col, 1);
    consent_ = styledLabel(QStringLiteral("subscriberConsent"), 8, 700);
    r->addWidget(consent_);
    // Painted icons: a glyph of the colour emoji font is decoded again on
    // every paint, which made a screenful of rows cost a frame.
    const QIcon sendIcon = UiIcon(WidgetIcon::send).icon(16, mu::primary());
    const QIcon editIcon = UiIcon(WidgetIcon::edit).icon(16, mu::primary());
    const QIcon removeIcon = UiIcon(WidgetIcon::deleteBin).icon(16, mu::danger());
    auto tool = [&](const QIcon &icon, const QString &tip, const QString &objectName, int action) {
      auto *b = new QToolButton;
      b->setIcon(icon);
      b->setIconSize(QSize(16, 16));
      b->setToolTip(tip);
      b->setAccessibleName(tip);
      b->setObjectName(objectName);
      b->setCursor(Qt::PointingHandCursor);
      // The lambda reads entry_ at the moment of the click, not when the button is made, so a
      // pooled row acts on the entry it shows now. The reference it hands over lasts until the
      // next bind: a handler that waits for a dialog or a reply has to copy what it needs first.
      QObject::connect(b, &QToolButton::clicked, tab, [this, act, action] { act(action, entry_); });
      r->addWidget(b);
      return b;
    };
    // The one button that is kept in a member, because bind enables and disables it with the
    // entry's consent.
    sendTest_ = tool(sendIcon, QCoreApplication::translate("MarketingSubscribersTab", "Wyślij testowy biuletyn do tego odbiorcy"),
                     QStringLiteral("subscriberSendTest"), 0);
    tool(editIcon, QCoreApplication::translate("MarketingSubscribersTab", "Edytuj dane odbiorcy"),
         QStringLiteral("subscriberEdit"), 1);
    tool(removeIcon, QCoreApplication::translate("MarketingSubscribersTab", "Usuń odbiorcę"),
         QStringLiteral("subscriberRemove"), 2);
  }

  // Points the row at another entry. Scrolling calls this for each row in view, so an unchanged
  // entry returns at once. The two words arrive already translated, which saves a catalogue lookup
  // per row.
  void bind(const MarketingSubscriber &e, const QString &sourceWord, const QString &todayWord) {
    // bound_ is needed beside the comparison: a new row holds an empty entry, and binding an
    // equally empty one would otherwise leave the labels blank.
    if (bound_ && e == entry_) return;
    bound_ = true;
    entry_ = e;
    const QString email = subText(e, "email");
    const QString name = subText(e, "name");
    setProperty("email", email);
    setTextIfChanged(avatar_, name.isEmpty() ? QStringLiteral("@") : name.left(1).toUpper());
    setTextIfChanged(title_, name.isEmpty() ? email.section(QLatin1Char('@'), 0, 0) : name);
    // An entry without a group is shown as Parafianie. That is display only; the entry itself
    // isn't changed.
    const QString group = subText(e, "group");
    // Groups and sources are stored under their Polish names; a name the office typed stays as it is.
    setTextIfChanged(group_, QCoreApplication::translate(
                                 "NewsletterEditorPage", (group.isEmpty() ? QStringLiteral("Parafianie") : group).toUtf8().constData()));
    // The array is never read. It lists the stored source names for the translation tool, which
    // can't find them in the call below because that one gets its text at run time.
    static const char *const kSources[] = {QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Dodano w kancelarii"),
                                           QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Zarządzanie kancelarii"),
                                           QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Kartoteka Parafialna")};
    Q_UNUSED(kSources);
    const QString source = QCoreApplication::translate("MarketingSubscribersTab", subText(e, "source").toUtf8().constData());
    const QString date = subText(e, "date");
    setTextIfChanged(line_, email + QStringLiteral(" • ") + sourceWord + QStringLiteral(": ") +
                                (source.isEmpty() ? QStringLiteral("Sarvel") : source) + QStringLiteral(" • ") +
                                (date.isEmpty() || date == QLatin1String("Dzisiaj") ? todayWord : date));
    // The same check feeds the consent total in refresh and the tick in the edit dialog, so the
    // badge, the percentage and the dialog agree on an entry.
    const bool consent = MarketingHubNotifier::hasRecordedConsent(e);
    // Without a recorded consent the row offers no bulletin to send.
    if (sendTest_) {
      sendTest_->setEnabled(consent);
      sendTest_->setToolTip(consent ? QCoreApplication::translate("MarketingSubscribersTab", "Wyślij testowy biuletyn do tego odbiorcy")
                                    : QCoreApplication::translate("MarketingSubscribersTab", "Brak zgody RODO – biuletyn nie zostanie wysłany"));
    }
    setTextIfChanged(consent_, consent ? QCoreApplication::translate("MarketingSubscribersTab", "✓ RODO OK") : QCoreApplication::translate("MarketingSubscribersTab", "Brak zgody RODO"));
    // The property is unset until the first bind. It is then stored even when consent is false,
    // because an unset property matches neither of the two consent rules in panelStyle and the
    // badge would have no colours.
    const QVariant was = consent_->property("consent");
    if (!was.isValid() || was.toBool() != consent) {
      consent_->setProperty("consent", consent);
      // A property selector is matched at polish time only.
      if (was.isValid()) {
        // Unpolish followed by polish makes the style sheet look at the property again. The first
        // bind can do without, as the label's first polish still lies ahead.
        consent_->style()->unpolish(consent_);
        consent_->style()->polish(consent_);
      }
    }
  }

 private:
  // A copy of the shown entry, so the row doesn't depend on the tab's list, which refresh replaces
  // as a whole.
  MarketingSubscriber entry_;
  bool bound_ = false;
  QLabel *avatar_, *title_, *group_, *line_, *consent_;
  QToolButton *sendTest_ = nullptr;
};

// The list's area: as tall as all the entries shown, so that the tab's
// scroll area scrolls through them, with the pooled rows placed on it over
// the entries in view and thin dividers drawn between them.
class SubscriberRowsCanvas : public QWidget {
 public:
  // Distance from the top of one row to the top of the next: the row height plus one pixel for the
  // divider. Kept at 1 or more because paintEvent divides by it.
  int stride = 1;
  int rows = 0;

  // Sets the height that gives the tab's scroll bar its range. The last row has no divider under
  // it, hence the minus 1: three rows of 50 with a stride of 51 need 3 * 51 - 1 = 152 pixels, with
  // dividers at 50 and 101. The product is taken in 64 bits and capped at the largest height Qt
  // allows a widget.
  void setRows(int count, int rowStride) {
    rows = count;
    stride = std::max(1, rowStride);
    const qint64 height = count > 0 ? qint64(count) * stride - 1 : 0;
    // The dividers sit at fixed places: a new height repaints only the band
    // it adds, and rows repaint themselves when they are rebound.
    setFixedHeight(int(std::min<qint64>(height, QWIDGETSIZE_MAX)));
  }

 protected:
  // Draws just the dividers near the repainted area, whatever the length of the list. Divider i
  // lies on the last pixel above row i, so numbering starts at 1 and fewer than two rows have
  // none.
  void paintEvent(QPaintEvent *e) override {
    if (rows < 2) return;
    QPainter p(this);
    p.setPen(QColor(0xED, 0xF2, 0xF7));
    // The range is rounded outwards and painting clips the surplus. With a stride of 51 and a
    // repaint of y 100 to 160, from is 1 and to is 4, which gives lines at 50, 101, 152 and 203;
    // the two inside the area show.
    const int from = std::max(1, e->rect().top() / stride);
    const int to = std::min(rows - 1, e->rect().bottom() / stride + 1);
    for (int i = from; i <= to; ++i) p.drawLine(0, i * stride - 1, width(), i * stride - 1);
  }
};

// The chips in display order, built on first use. "all" has to stay in front, since
// SubscriberFilter starts its lookup there and compares with that key. The keys also serve as
// selectedGroup_ and in the chips' object names; the Polish names are both translation sources and
// texts matched against stored groups, so a changed spelling would change what a chip finds.
const std::vector<SubscriberGroupChip> &MarketingSubscribersTab::groups() {
  static const std::vector<SubscriberGroupChip> list = {
      {"all", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Wszystkie"), "All"},
      {"parishioners", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Parafianie"), "Parishioners"},
      {"council", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Rada Parafialna"), "Parish Council"},
      {"groups", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Wspólnoty i Grupy"), "Communities & Groups"},
      {"donors", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Darczyńcy"), "Donors"},
      {"prayer", QT_TRANSLATE_NOOP("MarketingSubscribersTab", "Grupy modlitewne"), "Prayer Groups"}};
  return list;
}

// Looks the label up in the catalogue of the given language code, with the chip's Polish name as
// the key.
QString MarketingSubscribersTab::groupLabel(const QString &code, const SubscriberGroupChip &g) {
  return catalogueOf(code).translate("MarketingSubscribersTab", g.pl);
}

// Filters a list handed in and returns copies in their original order. It lower-cases the fields
// on the spot, while rebuildList uses the cached keys; both go through SubscriberFilter, so they
// accept the same entries.
std::vector<MarketingSubscriber> MarketingSubscribersTab::filtered(const std::vector<MarketingSubscriber> &all,
                                                                   const QString &query, const QString &groupKey) {
  const SubscriberFilter filter(query, groupKey);
  std::vector<MarketingSubscriber> out;
  for (const auto &s : all) {
    if (filter.accepts(subText(s, "name").toLower(), subText(s, "email").toLower(), subText(s, "group").toLower()))
      out.push_back(s);
  }
  return out;
}

// Writes the heading and one line per entry. The cells follow the order of the heading, so a new
// column has to be added in both places. A missing field still gets its cell, which keeps the
// later columns in line.
QString MarketingSubscribersTab::csvText(const std::vector<MarketingSubscriber> &all) {
  QString out = QStringLiteral("Imie_i_nazwisko,Email,Grupa,Zrodlo,Data_zapisu,Status_RODO\n");
  for (const auto &s : all) {
    const QString consent = s.value(QStringLiteral("rodoConsent")).toBool() ? QStringLiteral("OK") : QStringLiteral("BRAK");
    out += QStringList{csvCell(subText(s, "name")), csvCell(subText(s, "email")), csvCell(subText(s, "group")),
                       csvCell(subText(s, "source")), csvCell(subText(s, "date")), csvCell(consent)}
               .join(QLatin1Char(',')) +
           QLatin1Char('\n');
  }
  return out;
}

// Builds the page from top to bottom: totals, toolbar, chips, list panel. ref_ gets refresh as its
// callback. The order at the end matters: canvas, panel and filters have to exist before the first
// refresh, because that one already places rows.
MarketingSubscribersTab::MarketingSubscribersTab(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("marketingSubscribersTab"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("subscribersScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  outer->addWidget(scroll);
  scroll_ = scroll;
  auto *host = new QWidget;
  host->setStyleSheet(QStringLiteral("background:transparent;"));
  scroll->setWidget(host);
  auto *col = new QVBoxLayout(host);
  col->setContentsMargins(0, 4, 4, 8);
  col->setSpacing(12);

  auto *stats = new QHBoxLayout;
  stats->setSpacing(10);
  statAll_ = statCard(host, stats, mu::primary(), AppIcon::people,
                      QCoreApplication::translate("MarketingSubscribersTab", "Wszyscy odbiorcy"), "statAll");
  statImported_ = statCard(host, stats, mu::teal(), AppIcon::familyRestroom,
                           QCoreApplication::translate("MarketingSubscribersTab", "Import z Kartoteki"),
                           "statImported");
  statConsent_ = statCard(host, stats, mu::green(), WidgetIcon::shield,
                          QCoreApplication::translate("MarketingSubscribersTab", "Zgody RODO"), "statConsent");
  col->addLayout(stats);

  auto *toolbar = new QHBoxLayout;
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("subscriberSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("MarketingSubscribersTab", "Szukaj odbiorcy po nazwisku, e-mailu lub grupie..."));
  search_->setClearButtonEnabled(true);
  search_->addAction(UiIcon(WidgetIcon::search).icon(16, mu::muted()), QLineEdit::LeadingPosition);
  search_->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #D5DCE5;border-radius:12px;padding:8px 10px;background:white;}"));
  // Each change of the text filters again at once. This stays cheap because the lower-cased keys
  // are cached and just the rows in view are bound.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &t) {
    searchQuery_ = t;
    rebuildList();
  });
  toolbar->addWidget(search_, 1);
  auto *exportButton = new Lhe(WidgetIcon::download, QCoreApplication::translate("MarketingSubscribersTab", "Eksport"), [this] { exportCsv(); },
                               Lhe::Options{.tooltip = QCoreApplication::translate("MarketingSubscribersTab", "Eksportuj listę odbiorców do CSV")});
  exportButton->setObjectName(QStringLiteral("subscribersExport"));
  toolbar->addWidget(exportButton);
  auto *importButton = new Lhe(WidgetIcon::sync, QCoreApplication::translate("MarketingSubscribersTab", "Import"),
                               [this] { handleImportFromParishioners(); },
                               Lhe::Options{.tooltip = QCoreApplication::translate("MarketingSubscribersTab", "Importuj parafian z kartoteki")});
  importButton->setObjectName(QStringLiteral("subscribersImport"));
  toolbar->addWidget(importButton);
  auto *addButton = new Lhe(WidgetIcon::account, QCoreApplication::translate("MarketingSubscribersTab", "Dodaj odbiorcę"),
                            [this] { showAddSubscriberDialog(); },
                            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingSubscribersTab", "Dodaj nowego odbiorcę biuletynu"),
                                         .isPrimary = true, .alwaysExpanded = true});
  addButton->setObjectName(QStringLiteral("subscribersAdd"));
  toolbar->addWidget(addButton);
  col->addLayout(toolbar);

  auto *chipsHost = new QWidget;
  chips_ = new QHBoxLayout(chipsHost);
  chips_->setContentsMargins(0, 0, 0, 0);
  chips_->setSpacing(8);
  auto *chipScroll = new QScrollArea;
  chipScroll->setWidget(chipsHost);
  chipScroll->setWidgetResizable(true);
  chipScroll->setFrameShape(QFrame::NoFrame);
  // Leaves room for the 34-pixel chips that setGroup makes.
  chipScroll->setFixedHeight(40);
  chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chipScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  // Narrow, the sideways scroll bar takes room of its own below the chips
  // rather than covering them.
  QScrollBar *chipBar = chipScroll->horizontalScrollBar();
  // A maximum above 0 means that the chips are wider than the strip. With a bar 12 pixels high the
  // strip then grows from 40 to 52, and it goes back to 40 once the chips fit again.
  connect(chipBar, &QScrollBar::rangeChanged, chipScroll, [chipScroll, chipBar](int, int max) {
    chipScroll->setFixedHeight(max > 0 ? 40 + chipBar->sizeHint().height() : 40);
  });
  col->addWidget(chipScroll);

  auto *panel = mu::card(host);
  panel->setObjectName(QStringLiteral("subscribersPanel"));
  panel->setStyleSheet(panelStyle());
  list_ = new QVBoxLayout(panel);
  list_->setContentsMargins(6, 6, 6, 6);
  list_->setSpacing(0);
  // Adding the canvas to list_ makes the panel its parent, and eventFilter relies on that to
  // recognise the panel. The height stays 0 until rebuildList knows the number of rows.
  canvas_ = new SubscriberRowsCanvas;
  canvas_->setObjectName(QStringLiteral("subscribersCanvas"));
  canvas_->setFixedHeight(0);
  list_->addWidget(canvas_);
  col->addWidget(panel);
  col->addStretch();
  // The rows follow the scrolling, the viewport's size and the canvas's place.
  connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeRows(); });
  // A taller window shows more entries without the scroll bar's value changing, so the viewport's
  // size needs watching as well as the bar.
  scroll->viewport()->installEventFilter(this);
  // The canvas moves within the panel when an empty-state view appears above it or goes, and its
  // width sets the width of the rows.
  canvas_->installEventFilter(this);
  // A keystroke changes the list's height. Resized, these repaint only what
  // changed (the new band, the panel's bottom edge: eventFilter) and not the
  // whole page in view, whose rows repaint themselves when rebound.
  host->setAttribute(Qt::WA_StaticContents);
  panel->setAttribute(Qt::WA_StaticContents);
  canvas_->setAttribute(Qt::WA_StaticContents);
  panel->installEventFilter(this);
  // built_ is still false, so this call just makes the chips. The refresh after it loads the
  // entries and builds the list once instead of twice.
  setGroup(selectedGroup_);
  refresh();
}

// Makes all the chips anew so that the chosen one gets the selected look, then filters the list
// again if it has been built.
void MarketingSubscribersTab::setGroup(const QString &key) {
  selectedGroup_ = key;
  mu::clearLayout(chips_);
  for (const auto &g : groups()) {
    auto *b = mu::chip(groupLabel(mu::lang(), g), selectedGroup_ == QLatin1String(g.key));
    b->setObjectName(QStringLiteral("groupChip_") + QLatin1String(g.key));
    b->setFixedHeight(34);
    const QString k = QString::fromLatin1(g.key);
    // setGroup clears the layout that holds the clicked chip. Queued, the call runs after the chip
    // has finished its click signal and not in the middle of it. The key is copied as text for the
    // same reason: it has to outlast this loop.
    connect(b, &QPushButton::clicked, this, [this, k] { QMetaObject::invokeMethod(this, [this, k] { setGroup(k); }, Qt::QueuedConnection); });
    chips_->addWidget(b);
  }
  chips_->addStretch();
  if (built_) rebuildList();
}

// Runs once from the constructor and then as ref_'s callback. The totals are set each time; the
// list is built again only when the entries differ.
void MarketingSubscribersTab::refresh() {
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  int imported = 0, consented = 0;
  for (const auto &e : s.subscribers) {
    const QString source = subText(e, "source");
    // Imported entries are told by words in the source text. One hit is enough and an entry counts
    // once, however many of the words it holds: "Kartoteka Parafialna" counts, "Dodano w
    // kancelarii" doesn't.
    if (source.contains(QLatin1String("Kartoteka")) || source.contains(QLatin1String("Zizovoruz")) ||
        source.contains(QLatin1String("Registry")) || source.contains(QLatin1String("Census")))
      ++imported;
    if (MarketingHubNotifier::hasRecordedConsent(e)) ++consented;
  }
  statAll_->setText(QString::number(s.subscribers.size()));
  statImported_->setText(QString::number(imported));
  // An empty list shows 100% and avoids a division by zero. Otherwise the share is cut to a whole
  // number: 2 of 3 entries give 200 / 3 = 66%.
  statConsent_->setText(s.subscribers.empty() ? QStringLiteral("100%")
                                              : QString::number(consented * 100 / static_cast<int>(s.subscribers.size())) +
                                                    QStringLiteral("%"));
  // A change elsewhere in the hub state leaves the rows as they are. built_ is tested too because
  // an empty first list equals the empty lastList_, and the empty-state view would then never be
  // made.
  if (built_ && s.subscribers == lastList_) return;
  built_ = true;
  lastList_ = s.subscribers;
  // Key i belongs to entry i of lastList_, in the order name, e-mail, group that rebuildList
  // passes to the filter. The indices in shown_ point into both, so the keys have to be renewed
  // whenever the list is.
  searchKeys_.clear();
  searchKeys_.reserve(lastList_.size());
  for (const auto &e : lastList_)
    searchKeys_.push_back({subText(e, "name").toLower(), subText(e, "email").toLower(), subText(e, "group").toLower()});
  rebuildList();
}

// Adds one hidden row to the pool and sends its buttons to the handlers by the codes set in
// SubscriberRow. The canvas owns the row; rows_ merely points to it. Nothing takes rows out again,
// so the pool stays at the largest number needed so far.
SubscriberRow *MarketingSubscribersTab::makeRow() {
  auto *row = new SubscriberRow(this, [this](int action, const MarketingSubscriber &e) {
    if (action == 0)
      handleSendTest(subText(e, "email"));
    else if (action == 1)
      showEditSubscriberDialog(e);
    else
      handleDeleteSubscriber(e);
  });
  row->setParent(canvas_);
  row->hide();
  // Done once, for the first row. placeRows and the canvas height both count on all rows having
  // this one height.
  if (rowHeight_ == 0) {
    // The first row, polished with texts of every part, gives the height of
    // all and the narrowest width the list can take.
    MarketingSubscriber sample;
    // Group, source and date are left out because bind puts its fallback texts there, so each
    // label has a text to measure.
    sample.insert(QStringLiteral("email"), QStringLiteral("Ag@parafia.pl"));
    sample.insert(QStringLiteral("name"), QStringLiteral("Ag"));
    sample.insert(QStringLiteral("rodoConsent"), true);
    row->bind(sample, sourceWord_, todayWord_);
    // Fonts and the padding from the panel's style sheet count in the size hints only after
    // polishing. The row must already be a child of the canvas by now, or that sheet wouldn't
    // apply to it.
    row->ensurePolished();
    rowHeight_ = std::max(row->sizeHint().height(), row->minimumSizeHint().height());
    canvas_->setMinimumWidth(row->minimumSizeHint().width());
  }
  rows_.push_back(row);
  return row;
}

// Serves two separate needs: repainting the panel's border when it is resized, and placing the
// rows again when the canvas or the viewport changes. Both just listen, and the event goes on to
// its usual receiver.
bool MarketingSubscribersTab::eventFilter(QObject *watched, QEvent *event) {
  if (canvas_ && watched == canvas_->parentWidget() && event->type() == QEvent::Resize) {
    // The panel's rounded bottom edge moved: draw it anew at both places.
    auto *panel = static_cast<QWidget *>(watched);
    const auto *resize = static_cast<QResizeEvent *>(event);
    // A new width moves the right border and both right corners, so the whole panel is drawn. The
    // first resize also comes here, as its old size isn't valid.
    if (resize->oldSize().width() != resize->size().width()) {
      panel->update();
    } else {
      const int oldHeight = resize->oldSize().height(), newHeight = resize->size().height();
      // A little more than the 14-pixel corner radius in panelStyle, so a rounded corner is
      // covered in full; a larger radius needs a larger edge. When the height drops from 400 to
      // 300, the strip starts at 284 and is 100 + 32 = 132 high, down to 416, which takes in the
      // old bottom edge and the new one.
      constexpr int edge = 16;
      panel->update(QRect(0, std::min(oldHeight, newHeight) - edge, panel->width(), std::abs(newHeight - oldHeight) + 2 * edge));
    }
  }
  if ((watched == canvas_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) ||
      (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize))
    placeRows();
  return QWidget::eventFilter(watched, event);
}

// Applies the search text and the chip to the cached keys, shows or removes the empty-state view,
// sets the canvas height and places the rows. shown_ holds indices into lastList_ and no copies.
void MarketingSubscribersTab::rebuildList() {
  const SubscriberFilter filter(searchQuery_, selectedGroup_);
  shown_.clear();
  for (size_t i = 0; i < searchKeys_.size(); ++i) {
    const auto &k = searchKeys_[i];
    if (filter.accepts(k[0], k[1], k[2])) shown_.push_back(static_cast<int>(i));
  }
  shownRows_ = static_cast<int>(shown_.size());

  enum { noEmptyState, noEntries, noMatch };
  // An empty database wins over an empty search result, so the view that offers the import appears
  // only when there are no entries at all.
  const int emptyKind = lastList_.empty() ? noEntries : shown_.empty() ? noMatch : noEmptyState;
  // While the kind stays the same the view is kept, so typing on in a search without results
  // doesn't make it anew at each key.
  if (emptyKind != emptyKind_ || (emptyKind != noEmptyState && !emptyView_)) {
    if (emptyView_) {
      // Hidden at once, deleted later: the import button inside this view can itself lead here,
      // when the imported entries come back through refresh, and a widget mustn't be deleted while
      // its own click is still being handled.
      emptyView_->hide();
      emptyView_->deleteLater();
    }
    emptyView_ = nullptr;
    if (emptyKind == noEntries)
      emptyView_ = new EmptyStateView(AppIcon::people, QCoreApplication::translate("MarketingSubscribersTab", "Brak odbiorców biuletynu"),
                                      QCoreApplication::translate("MarketingSubscribersTab", "Baza newslettera jest pusta. Dodaj pierwszego odbiorcę lub zaimportuj parafian bezpośrednio z kartoteki."),
                                      QCoreApplication::translate("MarketingSubscribersTab", "Importuj z Kartoteki"),
                                      [this] { handleImportFromParishioners(); });
    else if (emptyKind == noMatch)
      emptyView_ = new EmptyStateView(AppIcon::people, QCoreApplication::translate("MarketingSubscribersTab", "Brak wyników wyszukiwania"),
                                      QCoreApplication::translate("MarketingSubscribersTab", "Nie znaleziono odbiorców odpowiadających podanym kryteriom."));
    if (emptyView_) list_->insertWidget(0, emptyView_);
    emptyKind_ = emptyKind;
  }

  // Set before makeRow and placeRows, which both pass these words on to bind.
  sourceWord_ = QCoreApplication::translate("MarketingSubscribersTab", "Źródło");
  todayWord_ = QCoreApplication::translate("MarketingSubscribersTab", "Dzisiaj");
  // The canvas height is worked out from rowHeight_, so one row has to be made and measured first.
  // With nothing to show this waits, and rowHeight_ may still be 0.
  if (rowHeight_ == 0 && shownRows_ > 0) makeRow();
  canvas_->setRows(shownRows_, rowHeight_ + 1);
  // Called directly because another search can give the same number of rows: the canvas then keeps
  // its size, no resize event comes, and the rows would go on showing the old entries.
  placeRows();
}

// Finds the entries in view and gives each a pooled row. For example, with a stride of 51, 100
// entries, the viewport's top at canvas y 500 and a height of 300, first is 500 / 51 = 9 and last
// is 799 / 51 + 1 = 16, so entries 9 to 15 get a row. Called on scrolling, resizing and each
// rebuild.
void MarketingSubscribersTab::placeRows() {
  if (!canvas_ || !scroll_) return;
  const int count = shownRows_;
  const int stride = rowHeight_ + 1;
  int first = 0, last = 0;
  if (count > 0 && rowHeight_ > 0) {
    // The band of the canvas the viewport shows, in canvas coordinates.
    QWidget *viewport = scroll_->viewport();
    // Negative while the canvas begins below the top of the viewport, as it does with the totals
    // and the toolbar in view; the band then starts at 0.
    const int top = canvas_->mapFrom(viewport, QPoint(0, 0)).y();
    const int bandTop = std::max(0, top);
    const int bandBottom = int(std::min<qint64>(qint64(count) * stride, top + viewport->height()));
    // Not so when the canvas lies wholly outside the viewport. first and last then stay 0 and the
    // pooled rows are all hidden.
    if (bandBottom > bandTop) {
      first = std::min(count, bandTop / stride);
      last = std::min(count, (bandBottom - 1) / stride + 1);
    }
  }
  while (static_cast<int>(rows_.size()) < last - first) makeRow();
  // Entry i sits in row i modulo the pool, so a step of scrolling rebinds
  // only the rows that came into view.
  std::vector<char> used(rows_.size(), 0);
  // Taken after the pool has grown: the first row may have raised the canvas's minimum width.
  const int width = canvas_->width();
  for (int i = first; i < last; ++i) {
    // The entries in view follow one another and the pool has at least as many rows, so no two
    // share a slot. With 7 rows and entries 9 to 15 shown, entry 9 has slot 2; one step on,
    // entries 10 to 16 show, entry 16 takes slot 2 and the other six rows stay bound.
    const size_t slot = static_cast<size_t>(i) % rows_.size();
    used[slot] = 1;
    SubscriberRow *row = rows_[slot];
    // Two steps of indirection: i counts the shown entries, shown_ gives the place in the full
    // list. bind returns at once if the slot already holds that entry.
    row->bind(lastList_[static_cast<size_t>(shown_[static_cast<size_t>(i)])], sourceWord_, todayWord_);
    row->setGeometry(0, i * stride, width, rowHeight_);
    // New texts re-lay the row out now, so that it is painted once, in place.
    row->layout()->activate();
    if (row->isHidden()) row->show();
  }
  // Rows without an entry in view are hidden and kept for later, for instance after a search has
  // shortened the list.
  for (size_t slot = 0; slot < rows_.size(); ++slot)
    if (!used[slot] && !rows_[slot]->isHidden()) rows_[slot]->hide();
}

// Builds the input fields first and hands them to the dialog as its content. The hub is changed
// only by the confirm button; cancelling just closes the route.
void MarketingSubscribersTab::showAddSubscriberDialog() {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *name = dialogField(QCoreApplication::translate("MarketingSubscribersTab", "Imię i nazwisko"), QString(), "addName", l);
  auto *email = dialogField(QCoreApplication::translate("MarketingSubscribersTab", "Adres e-mail"), QString(), "addEmail", l);
  auto *group = dialogField(QCoreApplication::translate("MarketingSubscribersTab", "Grupa parafialna"),
                            QCoreApplication::translate("MarketingSubscribersTab", "Parafianie"), "addGroup", l);
  // Consent is what the office says: left unticked, the address is kept but not mailed.
  auto *consent = new QCheckBox(QCoreApplication::translate("MarketingSubscribersTab", "Zgoda RODO potwierdzona przez odbiorcę"));
  consent->setObjectName(QStringLiteral("addConsent"));
  consent->setChecked(false);
  l->addWidget(consent);
  auto *note = mu::text(QStringLiteral("🛡 ") + QCoreApplication::translate("MarketingSubscribersTab", "Biuletyn trafia tylko do odbiorców z potwierdzoną zgodą RODO."),
                        9, 500, mu::green());
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color:%1;background:#E8F5EE;border-radius:10px;padding:8px;").arg(mu::green().name()));
  l->addWidget(note);
  // The tab and the fields are Qt objects that can be deleted while the callback still exists. A
  // QPointer turns null then, where a plain pointer would dangle.
  QPointer<MarketingSubscribersTab> self(this);
  QPointer<QLineEdit> n(name), m(email), g(group);
  QPointer<QCheckBox> c(consent);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = QCoreApplication::translate("MarketingSubscribersTab", "Dodaj Odbiorcę do Biuletynu");
        p.subtitle = QCoreApplication::translate("MarketingSubscribersTab", "Wprowadź dane odbiorcy biuletynu");
        p.icon = WidgetIcon::account;
        p.content = content;
        p.width = 480;
        auto *cancel = new QPushButton(QCoreApplication::translate("MarketingSubscribersTab", "Anuluj"));
        QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *add = new Lhe(
            WidgetIcon::check, QCoreApplication::translate("MarketingSubscribersTab", "Dodaj odbiorcę", "Add recipient"),
            [=] {
              // The e-mail is the one field that must be filled in; spaces alone count as empty.
              // The dialog then stays open with what was typed, and nothing is added.
              if (!self || !m || m->text().trimmed().isEmpty()) return;
              // Texts are trimmed so that stray spaces don't become part of the address, the name
              // or the group.
              self->ref_.notifier(marketingHubProvider)
                  .addSubscriber(m->text().trimmed(), n->text().trimmed(), g->text().trimmed(), c && c->isChecked());
              route->pop();
              mu::notice(self, QCoreApplication::translate("MarketingSubscribersTab", "Dodano odbiorcę do bazy biuletynu!"),
                         mu::success);
            },
            Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
        add->setObjectName(QStringLiteral("addSubscriberConfirm"));
        p.actions = std::vector<QWidget *>{cancel, add};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("addSubscriberDialog"));
        return d;
      },
      QStringLiteral("addSubscriber"));
}

// Edits name, group and consent. The address tells the hub which entry to change, so it stands in
// the subtitle and has no input.
void MarketingSubscribersTab::showEditSubscriberDialog(const MarketingSubscriber &entry) {
  // Copied now because entry refers to the row's own copy, which can be bound to another entry
  // while the dialog is open.
  const QString email = subText(entry, "email");
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *name = dialogField(QCoreApplication::translate("MarketingSubscribersTab", "Imię i nazwisko"), subText(entry, "name"), "editName", l);
  // An entry without a group opens with Parafianie in the field, as its row shows it. Saving
  // without touching the field therefore writes that group into the entry.
  const QString groupValue = subText(entry, "group");
  auto *group = dialogField(QCoreApplication::translate("MarketingSubscribersTab", "Grupa parafialna"),
                            groupValue.isEmpty() ? QStringLiteral("Parafianie") : groupValue, "editGroup", l);
  auto *consent = new QCheckBox(QCoreApplication::translate("MarketingSubscribersTab", "Zgoda RODO potwierdzona przez odbiorcę"));
  consent->setObjectName(QStringLiteral("editConsent"));
  // Starts from the consent on record, so saving another change leaves it as it was unless the box
  // is clicked.
  consent->setChecked(MarketingHubNotifier::hasRecordedConsent(entry));
  l->addWidget(consent);
  QPointer<MarketingSubscribersTab> self(this);
  QPointer<QLineEdit> n(name), g(group);
  QPointer<QCheckBox> c(consent);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = QCoreApplication::translate("MarketingSubscribersTab", "Edytuj Dane Odbiorcy");
        p.subtitle = email;
        p.icon = WidgetIcon::edit;
        p.content = content;
        p.width = 480;
        auto *cancel = new QPushButton(QCoreApplication::translate("MarketingSubscribersTab", "Anuluj"));
        QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *save = new Lhe(
            WidgetIcon::check, QCoreApplication::translate("MarketingSubscribersTab", "Zapisz"),
            [=] {
              if (!self || !n) return;
              // The group comes before the name here, while addSubscriber takes the name first.
              // Both are texts, so the compiler wouldn't notice a swap.
              self->ref_.notifier(marketingHubProvider).updateSubscriber(email, g->text().trimmed(), n->text().trimmed(), c->isChecked());
              route->pop();
              mu::notice(self, QCoreApplication::translate("MarketingSubscribersTab", "Zaktualizowano dane odbiorcy!"),
                         mu::success);
            },
            Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
        save->setObjectName(QStringLiteral("editSubscriberSave"));
        p.actions = std::vector<QWidget *>{cancel, save};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("editSubscriberDialog"));
        return d;
      },
      QStringLiteral("editSubscriber"));
}

// Asks first and removes the entry by its address after a clear yes.
void MarketingSubscribersTab::handleDeleteSubscriber(const MarketingSubscriber &entry) {
  const QString email = subText(entry, "email");
  const QString name = subText(entry, "name");
  QPointer<MarketingSubscribersTab> self(this);
  // The values go in as parameters, which a coroutine keeps in its own frame. Captures would live
  // in the lambda object, and that is gone at the end of this statement, long before the dialog is
  // answered.
  platform::state::detach([](QPointer<MarketingSubscribersTab> view, QString address, QString who) -> QCoro::Task<> {
    ConfirmDialogOptions o;
    o.content = QCoreApplication::translate("MarketingSubscribersTab", "Czy na pewno chcesz usunąć %1").arg(who) + QStringLiteral(" (") + address + QStringLiteral(") ") +
                QCoreApplication::translate("MarketingSubscribersTab", "z bazy newslettera?");
    o.confirmText = QCoreApplication::translate("MarketingSubscribersTab", "Usuń odbiorcę", "Remove recipient");
    o.cancelText = QCoreApplication::translate("MarketingSubscribersTab", "Anuluj");
    o.isDestructive = true;
    auto asking = showCustomConfirmDialog(view, QCoreApplication::translate("MarketingSubscribersTab", "Usunąć odbiorcę?"),
                                          o);
    const std::optional<bool> answer = co_await asking;
    // The tab may have been closed while the question was open, so view is tested again after the
    // wait. The comparison with true also takes a missing answer as a no.
    if (!view || answer != true) co_return;
    view->ref_.notifier(marketingHubProvider).removeSubscriber(address);
    mu::notice(view, QCoreApplication::translate("MarketingSubscribersTab", "Usunięto %1 z listy odbiorców.").arg(address));
  }(self, email, name));
}

// Sends a test message to one address and reports the result. bind disables the button that leads
// here for entries without a recorded consent. Address and view are passed as parameters so that
// they last through the wait.
void MarketingSubscribersTab::handleSendTest(const QString &email) {
  QPointer<MarketingSubscribersTab> self(this);
  platform::state::detach([](QPointer<MarketingSubscribersTab> view, QString address) -> QCoro::Task<> {
    // A QCoro task starts running at once, so the tab that made this call is still there; after
    // the co_await below that is no longer certain.
    auto sending = view->ref_.notifier(marketingHubProvider).sendTestEmail(address);
    const bool ok = co_await sending;
    if (!view) co_return;
    if (ok)
      mu::notice(view, QCoreApplication::translate("MarketingSubscribersTab", "Wysłano wiadomość testową na adres: %1").arg(address),
                 mu::success);
    else
      mu::notice(view, QCoreApplication::translate("MarketingSubscribersTab", "Błąd wysyłki wiadomości testowej."),
                 mu::failure);
  }(self, email));
}

// Shared by the toolbar button and the button of the empty-state view. The families are read once
// and not watched, as the tab shows nothing of them. The notices tell apart three results: no
// families at all, no new address, and a number of addresses added.
void MarketingSubscribersTab::handleImportFromParishioners() {
  const FamilyState families = ref_.read(familyNotifierProvider);
  if (families.rows().empty()) {
    mu::notice(this, QCoreApplication::translate("MarketingSubscribersTab", "Brak rodzin w kartotece parafialnej do zaimportowania."));
    return;
  }
  // The returned number of new entries picks the notice below.
  const int added = ref_.notifier(marketingHubProvider).importFromParishioners(families.rows());
  if (added == 0) {
    mu::notice(this, QCoreApplication::translate("MarketingSubscribersTab", "Wszyscy parafianie z podanymi adresami e-mail znajdują się już w bazie biuletynu."));
    return;
  }
  mu::notice(this, QCoreApplication::translate("MarketingSubscribersTab", "Pomyślnie zaimportowano %1 nowych adresów e-mail z kartoteki parafialnej!")
                       .arg(added),
             mu::success);
}

// Copies the full list from the hub to the clipboard, not just the entries that match the search
// and the chip. Nothing is written to disk, and with an empty list the clipboard keeps what it
// held.
void MarketingSubscribersTab::exportCsv() {
  const MarketingHubState s = ref_.read(marketingHubProvider);
  if (s.subscribers.empty()) {
    mu::notice(this, QCoreApplication::translate("MarketingSubscribersTab", "Brak odbiorców do wyeksportowania."));
    return;
  }
  QApplication::clipboard()->setText(csvText(s.subscribers));
  mu::notice(this, QCoreApplication::translate("MarketingSubscribersTab", "Skopiowano listę subskrybentów CSV do schowka!"),
             mu::success);
}

}  // namespace sarvel
