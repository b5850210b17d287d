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

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/list_states.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/ui_icon.h"
#include "core/utils/csv_sanitizer.h"
#include "features/families/presentation/providers/family_providers.h"
#include "core/theme/sarvel_tokens.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

namespace {

QString subText(const MarketingSubscriber &s, const char *key) { return s.value(QLatin1String(key)).toString(); }

QString csvCell(const QString &value) {
  QString guarded = CsvSanitizer::guardText(value);
  guarded.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + guarded + QLatin1Char('"');
}

QLineEdit *dialogField(const QString &label, const QString &value, const QString &name, QVBoxLayout *into) {
  into->addWidget(mu::text(label, 9, 600, mu::muted()));
  auto *f = new QLineEdit(value);
  f->setObjectName(name);
  f->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #CBD5E0;border-radius:8px;padding:7px;}"));
  into->addWidget(f);
  return f;
}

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
  caption->setMinimumWidth(20);
  col->addWidget(caption);
  l->addLayout(col, 1);
  row->addWidget(card, 1);
  return number;
}

// The query and the group chip, lower-cased once for a whole pass over the list.
class SubscriberFilter {
 public:
  SubscriberFilter(const QString &query, const QString &groupKey)
      : query_(query.toLower()), all_(groupKey == QLatin1String("all")) {
    const SubscriberGroupChip *chip = &MarketingSubscribersTab::groups().front();
    for (const auto &g : MarketingSubscribersTab::groups())
      if (g.key == groupKey) chip = &g;
    pl_ = chip->pl.toLower();
    en_ = chip->en.toLower();
    key_ = chip->key;
  }
  // The arguments are the entry's name, e-mail and group, already lower-cased.
  bool accepts(const QString &name, const QString &email, const QString &group) const {
    if (!query_.isEmpty() && !name.contains(query_) && !email.contains(query_) && !group.contains(query_)) return false;
    return all_ || group.contains(pl_) || group.contains(en_) || group.contains(key_);
  }

 private:
  QString query_, pl_, en_, key_;
  bool all_;
};

// The row look lives on the list panel, parsed once, so a new row costs no
// style-sheet parsing of its own.
QString panelStyle() {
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

QLabel *styledLabel(const QString &objectName, double pointSize, int weight) {
  auto *l = new QLabel;
  l->setObjectName(objectName);
  QFont f = l->font();
  f.setPointSizeF(pointSize);
  f.setWeight(static_cast<QFont::Weight>(weight));
  l->setFont(f);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void setTextIfChanged(QLabel *label, const QString &text) {
  if (label->text() != text) label->setText(text);
}

}  // namespace

// One pooled row of the list; rebound to another entry as the filter changes.
class SubscriberRow : public QWidget {
 public:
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
      QObject::connect(b, &QToolButton::clicked, tab, [this, act, action] { act(action, entry_); });
      r->addWidget(b);
    };
    tool(sendIcon, mu::pick("Wyślij testowy biuletyn do tego odbiorcy", "Send test bulletin to this recipient",
                            "Invia bollettino di prova a questo destinatario", "Envoyer un bulletin de test à ce destinataire"),
         QStringLiteral("subscriberSendTest"), 0);
    tool(editIcon, mu::pick("Edytuj dane odbiorcy", "Edit recipient details", "Modifica dati destinatario",
                            "Modifier les données du destinataire"),
         QStringLiteral("subscriberEdit"), 1);
    tool(removeIcon, mu::pick("Usuń odbiorcę", "Remove recipient", "Elimina destinatario", "Supprimer le destinataire"),
         QStringLiteral("subscriberRemove"), 2);
  }

  void bind(const MarketingSubscriber &e, const QString &sourceWord, const QString &todayWord) {
    if (bound_ && e == entry_) return;
    bound_ = true;
    entry_ = e;
    const QString email = subText(e, "email");
    const QString name = subText(e, "name");
    setProperty("email", email);
    setTextIfChanged(avatar_, name.isEmpty() ? QStringLiteral("@") : name.left(1).toUpper());
    setTextIfChanged(title_, name.isEmpty() ? email.section(QLatin1Char('@'), 0, 0) : name);
    const QString group = subText(e, "group");
    setTextIfChanged(group_, group.isEmpty() ? QStringLiteral("Parafianie") : group);
    const QString source = subText(e, "source");
    const QString date = subText(e, "date");
    setTextIfChanged(line_, email + QStringLiteral(" • ") + sourceWord + QStringLiteral(": ") +
                                (source.isEmpty() ? QStringLiteral("Sarvel") : source) + QStringLiteral(" • ") +
                                (date.isEmpty() || date == QLatin1String("Dzisiaj") ? todayWord : date));
    const bool consent = e.value(QStringLiteral("rodoConsent")).toBool();
    setTextIfChanged(consent_, consent ? tr4("✓ RODO OK", "✓ GDPR OK", "✓ RGPD OK", "✓ GDPR OK") : tr4("Brak zgody RODO", "No GDPR consent", "Pas de consentement RGPD", "Nessun consenso GDPR"));
    const QVariant was = consent_->property("consent");
    if (!was.isValid() || was.toBool() != consent) {
      consent_->setProperty("consent", consent);
      // A property selector is matched at polish time only.
      if (was.isValid()) {
        consent_->style()->unpolish(consent_);
        consent_->style()->polish(consent_);
      }
    }
  }

 private:
  MarketingSubscriber entry_;
  bool bound_ = false;
  QLabel *avatar_, *title_, *group_, *line_, *consent_;
};

// The list's area: as tall as all the entries shown, so that the tab's
// scroll area scrolls through them, with the pooled rows placed on it over
// the entries in view and thin dividers drawn between them.
class SubscriberRowsCanvas : public QWidget {
 public:
  int stride = 1;
  int rows = 0;

  void setRows(int count, int rowStride) {
    rows = count;
    stride = std::max(1, rowStride);
    const qint64 height = count > 0 ? qint64(count) * stride - 1 : 0;
    // The dividers sit at fixed places: a new height repaints only the band
    // it adds, and rows repaint themselves when they are rebound.
    setFixedHeight(int(std::min<qint64>(height, QWIDGETSIZE_MAX)));
  }

 protected:
  void paintEvent(QPaintEvent *e) override {
    if (rows < 2) return;
    QPainter p(this);
    p.setPen(QColor(0xED, 0xF2, 0xF7));
    const int from = std::max(1, e->rect().top() / stride);
    const int to = std::min(rows - 1, e->rect().bottom() / stride + 1);
    for (int i = from; i <= to; ++i) p.drawLine(0, i * stride - 1, width(), i * stride - 1);
  }
};

const std::vector<SubscriberGroupChip> &MarketingSubscribersTab::groups() {
  static const std::vector<SubscriberGroupChip> list = {
      {"all", "Wszystkie", "All", "Tutti", "Tous"},
      {"parishioners", "Parafianie", "Parishioners", "Parrocchiani", "Paroissiens"},
      {"council", "Rada Parafialna", "Parish Council", "Consiglio Parrocchiale", "Conseil Paroissial"},
      {"groups", "Wspólnoty i Grupy", "Communities & Groups", "Comunità e Gruppi", "Communautés et Groupes"},
      {"donors", "Darczyńcy", "Donors", "Donatori", "Donateurs"},
      {"prayer", "Grupy modlitewne", "Prayer Groups", "Gruppi di preghiera", "Groupes de prière"}};
  return list;
}

QString MarketingSubscribersTab::groupLabel(const QString &code, const SubscriberGroupChip &g) {
  if (code == QLatin1String("pl")) return g.pl;
  if (code == QLatin1String("it")) return g.it;
  if (code == QLatin1String("fr")) return g.fr;
  return g.en.isEmpty() ? g.pl : g.en;
}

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
                      mu::pick("Wszyscy odbiorcy", "All recipients", "Tutti i destinatari", "Tous les destinataires"), "statAll");
  statImported_ = statCard(host, stats, mu::teal(), AppIcon::familyRestroom,
                           mu::pick("Import z Kartoteki", "Census Import", "Import da Anagrafica", "Import du Registre"),
                           "statImported");
  statConsent_ = statCard(host, stats, mu::green(), WidgetIcon::shield,
                          mu::pick("Zgody RODO", "GDPR Consents", "Consensi GDPR", "Consentements RGPD"), "statConsent");
  col->addLayout(stats);

  auto *toolbar = new QHBoxLayout;
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("subscriberSearch"));
  search_->setPlaceholderText(mu::pick("Szukaj odbiorcy po nazwisku, e-mailu lub grupie...", "Search recipient by name, email or group...",
                                       "Cerca destinatario per nome, email o gruppo...",
                                       "Rechercher un destinataire par nom, e-mail ou groupe..."));
  search_->setClearButtonEnabled(true);
  search_->addAction(UiIcon(WidgetIcon::search).icon(16, mu::muted()), QLineEdit::LeadingPosition);
  search_->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #D5DCE5;border-radius:12px;padding:8px 10px;background:white;}"));
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &t) {
    searchQuery_ = t;
    rebuildList();
  });
  toolbar->addWidget(search_, 1);
  auto *exportButton = new Lhe(WidgetIcon::download, mu::pick("Eksport", "Export", "Esporta", "Exporter"), [this] { exportCsv(); },
                               Lhe::Options{.tooltip = mu::pick("Eksportuj listę odbiorców do CSV", "Export recipients list to CSV",
                                                                "Esporta lista destinatari in CSV",
                                                                "Exporter la liste des destinataires en CSV")});
  exportButton->setObjectName(QStringLiteral("subscribersExport"));
  toolbar->addWidget(exportButton);
  auto *importButton = new Lhe(WidgetIcon::sync, mu::pick("Import", "Import", "Importa", "Importer"),
                               [this] { handleImportFromParishioners(); },
                               Lhe::Options{.tooltip = mu::pick("Importuj parafian z kartoteki", "Import parishioners from registry",
                                                                "Importa parrocchiani dall'anagrafica",
                                                                "Importer les paroissiens depuis le registre")});
  importButton->setObjectName(QStringLiteral("subscribersImport"));
  toolbar->addWidget(importButton);
  auto *addButton = new Lhe(WidgetIcon::account, mu::pick("Dodaj odbiorcę", "Add recipient", "Aggiungi destinatario", "Ajouter destinataire"),
                            [this] { showAddSubscriberDialog(); },
                            Lhe::Options{.tooltip = mu::pick("Dodaj nowego odbiorcę biuletynu", "Add new bulletin recipient",
                                                             "Aggiungi nuovo destinatario al bollettino",
                                                             "Ajouter un nouveau destinataire au bulletin"),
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
  chipScroll->setFixedHeight(40);
  chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chipScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  // Narrow, the sideways scroll bar takes room of its own below the chips
  // rather than covering them.
  QScrollBar *chipBar = chipScroll->horizontalScrollBar();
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
  canvas_ = new SubscriberRowsCanvas;
  canvas_->setObjectName(QStringLiteral("subscribersCanvas"));
  canvas_->setFixedHeight(0);
  list_->addWidget(canvas_);
  col->addWidget(panel);
  col->addStretch();
  // The rows follow the scrolling, the viewport's size and the canvas's place.
  connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeRows(); });
  scroll->viewport()->installEventFilter(this);
  canvas_->installEventFilter(this);
  // A keystroke changes the list's height. Resized, these repaint only what
  // changed (the new band, the panel's bottom edge: eventFilter) and not the
  // whole page in view, whose rows repaint themselves when rebound.
  host->setAttribute(Qt::WA_StaticContents);
  panel->setAttribute(Qt::WA_StaticContents);
  canvas_->setAttribute(Qt::WA_StaticContents);
  panel->installEventFilter(this);
  setGroup(selectedGroup_);
  refresh();
}

void MarketingSubscribersTab::setGroup(const QString &key) {
  selectedGroup_ = key;
  mu::clearLayout(chips_);
  for (const auto &g : groups()) {
    auto *b = mu::chip(groupLabel(mu::lang(), g), g.key == selectedGroup_);
    b->setObjectName(QStringLiteral("groupChip_") + g.key);
    b->setFixedHeight(34);
    const QString k = g.key;
    connect(b, &QPushButton::clicked, this, [this, k] { QMetaObject::invokeMethod(this, [this, k] { setGroup(k); }, Qt::QueuedConnection); });
    chips_->addWidget(b);
  }
  chips_->addStretch();
  if (built_) rebuildList();
}

void MarketingSubscribersTab::refresh() {
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  int imported = 0, consented = 0;
  for (const auto &e : s.subscribers) {
    const QString source = subText(e, "source");
    if (source.contains(QLatin1String("Kartoteka")) || source.contains(QLatin1String("Zizovoruz")) ||
        source.contains(QLatin1String("Registry")) || source.contains(QLatin1String("Census")))
      ++imported;
    if (e.value(QStringLiteral("rodoConsent")).toBool()) ++consented;
  }
  statAll_->setText(QString::number(s.subscribers.size()));
  statImported_->setText(QString::number(imported));
  statConsent_->setText(s.subscribers.empty() ? QStringLiteral("100%")
                                              : QString::number(consented * 100 / static_cast<int>(s.subscribers.size())) +
                                                    QStringLiteral("%"));
  if (built_ && s.subscribers == lastList_) return;
  built_ = true;
  lastList_ = s.subscribers;
  searchKeys_.clear();
  searchKeys_.reserve(lastList_.size());
  for (const auto &e : lastList_)
    searchKeys_.push_back({subText(e, "name").toLower(), subText(e, "email").toLower(), subText(e, "group").toLower()});
  rebuildList();
}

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
  if (rowHeight_ == 0) {
    // The first row, polished with texts of every part, gives the height of
    // all and the narrowest width the list can take.
    MarketingSubscriber sample;
    sample.insert(QStringLiteral("email"), QStringLiteral("Ag@parafia.pl"));
    sample.insert(QStringLiteral("name"), QStringLiteral("Ag"));
    sample.insert(QStringLiteral("rodoConsent"), true);
    row->bind(sample, sourceWord_, todayWord_);
    row->ensurePolished();
    rowHeight_ = std::max(row->sizeHint().height(), row->minimumSizeHint().height());
    canvas_->setMinimumWidth(row->minimumSizeHint().width());
  }
  rows_.push_back(row);
  return row;
}

bool MarketingSubscribersTab::eventFilter(QObject *watched, QEvent *event) {
  if (canvas_ && watched == canvas_->parentWidget() && event->type() == QEvent::Resize) {
    // The panel's rounded bottom edge moved: draw it anew at both places.
    auto *panel = static_cast<QWidget *>(watched);
    const auto *resize = static_cast<QResizeEvent *>(event);
    if (resize->oldSize().width() != resize->size().width()) {
      panel->update();
    } else {
      const int oldHeight = resize->oldSize().height(), newHeight = resize->size().height();
      constexpr int edge = 16;
      panel->update(QRect(0, std::min(oldHeight, newHeight) - edge, panel->width(), std::abs(newHeight - oldHeight) + 2 * edge));
    }
  }
  if ((watched == canvas_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) ||
      (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize))
    placeRows();
  return QWidget::eventFilter(watched, event);
}

void MarketingSubscribersTab::rebuildList() {
  const SubscriberFilter filter(searchQuery_, selectedGroup_);
  shown_.clear();
  for (size_t i = 0; i < searchKeys_.size(); ++i) {
    const auto &k = searchKeys_[i];
    if (filter.accepts(k[0], k[1], k[2])) shown_.push_back(static_cast<int>(i));
  }
  shownRows_ = static_cast<int>(shown_.size());

  enum { noEmptyState, noEntries, noMatch };
  const int emptyKind = lastList_.empty() ? noEntries : shown_.empty() ? noMatch : noEmptyState;
  if (emptyKind != emptyKind_ || (emptyKind != noEmptyState && !emptyView_)) {
    if (emptyView_) {
      emptyView_->hide();
      emptyView_->deleteLater();
    }
    emptyView_ = nullptr;
    if (emptyKind == noEntries)
      emptyView_ = new EmptyStateView(AppIcon::people, mu::pick("Brak odbiorców biuletynu", "No bulletin recipients",
                                                                "Nessun destinatario del bollettino", "Aucun destinataire du bulletin"),
                                      mu::pick("Baza newslettera jest pusta. Dodaj pierwszego odbiorcę lub zaimportuj parafian bezpośrednio z kartoteki.",
                                               "Newsletter list is empty. Add your first recipient or import parishioners directly from the parish registry.",
                                               "La lista è vuota. Aggiungi il primo destinatario o importa i parrocchiani dall'anagrafica parrocchiale.",
                                               "La liste de diffusion est vide. Ajoutez un premier destinataire ou importez directement depuis le registre paroissial."),
                                      mu::pick("Importuj z Kartoteki", "Import from Registry", "Importa da Anagrafica", "Importer du Registre"),
                                      [this] { handleImportFromParishioners(); });
    else if (emptyKind == noMatch)
      emptyView_ = new EmptyStateView(AppIcon::people, mu::pick("Brak wyników wyszukiwania", "No search results", "Nessun risultato trovato", "Aucun résultat"),
                                      mu::pick("Nie znaleziono odbiorców odpowiadających podanym kryteriom.",
                                               "No recipients match the specified search criteria.",
                                               "Nessun destinatario corrisponde ai criteri di ricerca impostati.",
                                               "Aucun destinataire ne correspond aux critères de recherche."));
    if (emptyView_) list_->insertWidget(0, emptyView_);
    emptyKind_ = emptyKind;
  }

  sourceWord_ = mu::pick("Źródło", "Source", "Fonte", "Source");
  todayWord_ = mu::pick("Dzisiaj", "Today", "Oggi", "Aujourd'hui");
  if (rowHeight_ == 0 && shownRows_ > 0) makeRow();
  canvas_->setRows(shownRows_, rowHeight_ + 1);
  placeRows();
}

void MarketingSubscribersTab::placeRows() {
  if (!canvas_ || !scroll_) return;
  const int count = shownRows_;
  const int stride = rowHeight_ + 1;
  int first = 0, last = 0;
  if (count > 0 && rowHeight_ > 0) {
    // The band of the canvas the viewport shows, in canvas coordinates.
    QWidget *viewport = scroll_->viewport();
    const int top = canvas_->mapFrom(viewport, QPoint(0, 0)).y();
    const int bandTop = std::max(0, top);
    const int bandBottom = int(std::min<qint64>(qint64(count) * stride, top + viewport->height()));
    if (bandBottom > bandTop) {
      first = std::min(count, bandTop / stride);
      last = std::min(count, (bandBottom - 1) / stride + 1);
    }
  }
  while (static_cast<int>(rows_.size()) < last - first) makeRow();
  // Entry i sits in row i modulo the pool, so a step of scrolling rebinds
  // only the rows that came into view.
  std::vector<char> used(rows_.size(), 0);
  const int width = canvas_->width();
  for (int i = first; i < last; ++i) {
    const size_t slot = static_cast<size_t>(i) % rows_.size();
    used[slot] = 1;
    SubscriberRow *row = rows_[slot];
    row->bind(lastList_[static_cast<size_t>(shown_[static_cast<size_t>(i)])], sourceWord_, todayWord_);
    row->setGeometry(0, i * stride, width, rowHeight_);
    // New texts re-lay the row out now, so that it is painted once, in place.
    row->layout()->activate();
    if (row->isHidden()) row->show();
  }
  for (size_t slot = 0; slot < rows_.size(); ++slot)
    if (!used[slot] && !rows_[slot]->isHidden()) rows_[slot]->hide();
}

void MarketingSubscribersTab::showAddSubscriberDialog() {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *name = dialogField(mu::pick("Imię i nazwisko", "Full name", "Nome e cognome", "Nom et prénom"), QString(), "addName", l);
  auto *email = dialogField(mu::pick("Adres e-mail", "Email address", "Indirizzo e-mail", "Adresse e-mail"), QString(), "addEmail", l);
  auto *group = dialogField(mu::pick("Grupa parafialna", "Parish group", "Gruppo parrocchiale", "Groupe paroissial"),
                            mu::pick("Parafianie", "Parishioners", "Parrocchiani", "Paroissiens"), "addGroup", l);
  auto *note = mu::text(QStringLiteral("🛡 ") + mu::pick("Zgoda RODO zostanie oznaczona jako potwierdzona zgodnie ze standardami Sarvel.",
                                                        "GDPR consent will be marked as verified per Sarvel standards.",
                                                        "Il consenso GDPR sarà contrassegnato come verificato secondo gli standard Sarvel.",
                                                        "Le consentement RGPD sera marqué comme vérifié selon les normes Sarvel."),
                        9, 500, mu::green());
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color:%1;background:#E8F5EE;border-radius:10px;padding:8px;").arg(mu::green().name()));
  l->addWidget(note);
  QPointer<MarketingSubscribersTab> self(this);
  QPointer<QLineEdit> n(name), m(email), g(group);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = mu::pick("Dodaj Odbiorcę do Biuletynu", "Add Recipient to Bulletin", "Aggiungi Destinatario al Bollettino",
                           "Ajouter un destinataire au bulletin");
        p.subtitle = tr4("Wprowadź dane odbiorcy biuletynu", "Enter the newsletter recipient's details", "Saisissez les coordonnées du destinataire du bulletin", "Inserisci i dati del destinatario del bollettino");
        p.icon = WidgetIcon::account;
        p.content = content;
        p.width = 480;
        auto *cancel = new QPushButton(mu::pick("Anuluj", "Cancel", "Annulla", "Annuler"));
        QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *add = new Lhe(
            WidgetIcon::check, mu::pick("Dodaj odbiorcę", "Add recipient", "Aggiungi destinatario", "Ajouter le destinataire"),
            [=] {
              if (!self || !m || m->text().trimmed().isEmpty()) return;
              self->ref_.notifier(marketingHubProvider).addSubscriber(m->text().trimmed(), n->text().trimmed(), g->text().trimmed());
              route->pop();
              mu::notice(self, mu::pick("Dodano odbiorcę do bazy biuletynu!", "Recipient added to newsletter list!",
                                        "Destinatario aggiunto alla lista del bollettino!", "Destinataire ajouté à la liste du bulletin !"),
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

void MarketingSubscribersTab::showEditSubscriberDialog(const MarketingSubscriber &entry) {
  const QString email = subText(entry, "email");
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *name = dialogField(mu::pick("Imię i nazwisko", "Full name", "Nome e cognome", "Nom et prénom"), subText(entry, "name"), "editName", l);
  const QString groupValue = subText(entry, "group");
  auto *group = dialogField(mu::pick("Grupa parafialna", "Parish group", "Gruppo parrocchiale", "Groupe paroissial"),
                            groupValue.isEmpty() ? QStringLiteral("Parafianie") : groupValue, "editGroup", l);
  auto *consent = new QCheckBox(mu::pick("Zgoda RODO potwierdzona przez odbiorcę", "GDPR consent confirmed by the recipient",
                                         "Consenso GDPR confermato dal destinatario", "Consentement RGPD confirmé par le destinataire"));
  consent->setObjectName(QStringLiteral("editConsent"));
  consent->setChecked(entry.value(QStringLiteral("rodoConsent"), true).toBool());
  l->addWidget(consent);
  QPointer<MarketingSubscribersTab> self(this);
  QPointer<QLineEdit> n(name), g(group);
  QPointer<QCheckBox> c(consent);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = mu::pick("Edytuj Dane Odbiorcy", "Edit Recipient Details", "Modifica Dati Destinatario", "Modifier les détails du destinataire");
        p.subtitle = email;
        p.icon = WidgetIcon::edit;
        p.content = content;
        p.width = 480;
        auto *cancel = new QPushButton(mu::pick("Anuluj", "Cancel", "Annulla", "Annuler"));
        QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *save = new Lhe(
            WidgetIcon::check, mu::pick("Zapisz", "Save", "Salva", "Enregistrer"),
            [=] {
              if (!self || !n) return;
              self->ref_.notifier(marketingHubProvider).updateSubscriber(email, g->text().trimmed(), n->text().trimmed(), c->isChecked());
              route->pop();
              mu::notice(self, mu::pick("Zaktualizowano dane odbiorcy!", "Recipient details updated!", "Dati del destinatario aggiornati!",
                                        "Données du destinataire mises à jour !"),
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

void MarketingSubscribersTab::handleDeleteSubscriber(const MarketingSubscriber &entry) {
  const QString email = subText(entry, "email");
  const QString name = subText(entry, "name");
  QPointer<MarketingSubscribersTab> self(this);
  platform::state::detach([](QPointer<MarketingSubscribersTab> view, QString address, QString who) -> QCoro::Task<> {
    ConfirmDialogOptions o;
    o.content = mu::pick("Czy na pewno chcesz usunąć ", "Are you sure you want to remove ", "Sei sicuro di voler rimuovere ",
                         "Voulez-vous vraiment supprimer ") +
                who + QStringLiteral(" (") + address + QStringLiteral(") ") +
                mu::pick("z bazy newslettera?", "from the newsletter list?", "dalla lista del bollettino?", "de la liste du bulletin ?");
    o.confirmText = mu::pick("Usuń odbiorcę", "Remove recipient", "Rimuovi destinatario", "Supprimer le destinataire");
    o.cancelText = mu::pick("Anuluj", "Cancel", "Annulla", "Annuler");
    o.isDestructive = true;
    auto asking = showCustomConfirmDialog(view, mu::pick("Usunąć odbiorcę?", "Remove recipient?", "Rimuovere destinatario?",
                                                         "Supprimer le destinataire ?"),
                                          o);
    const std::optional<bool> answer = co_await asking;
    if (!view || answer != true) co_return;
    view->ref_.notifier(marketingHubProvider).removeSubscriber(address);
    mu::notice(view, mu::pick("Usunięto ", "Removed ", "Rimosso ", "Suppression de ") + address +
                         mu::pick(" z listy odbiorców.", " from recipients list.", " dall'elenco dei destinatari.",
                                  " de la liste des destinataires effectuée."));
  }(self, email, name));
}

void MarketingSubscribersTab::handleSendTest(const QString &email) {
  QPointer<MarketingSubscribersTab> self(this);
  platform::state::detach([](QPointer<MarketingSubscribersTab> view, QString address) -> QCoro::Task<> {
    auto sending = view->ref_.notifier(marketingHubProvider).sendTestEmail(address);
    const bool ok = co_await sending;
    if (!view) co_return;
    if (ok)
      mu::notice(view, mu::pick("Wysłano wiadomość testową na adres: ", "Test email sent to: ", "Email di prova inviata a: ",
                                "E-mail de test envoyé à : ") + address,
                 mu::success);
    else
      mu::notice(view, mu::pick("Błąd wysyłki wiadomości testowej.", "Failed to send test email.",
                                "Errore durante l'invio dell'email di prova.", "Échec de l'envoi de l'e-mail de test."),
                 mu::failure);
  }(self, email));
}

void MarketingSubscribersTab::handleImportFromParishioners() {
  const FamilyState families = ref_.read(familyNotifierProvider);
  if (families.rows().empty()) {
    mu::notice(this, mu::pick("Brak rodzin w kartotece parafialnej do zaimportowania.", "No families found in parish registry to import.",
                              "Nessuna famiglia trovata nell'anagrafica parrocchiale da importare.",
                              "Aucune famille trouvée dans le registre paroissial à importer."));
    return;
  }
  const int added = ref_.notifier(marketingHubProvider).importFromParishioners(families.rows());
  if (added == 0) {
    mu::notice(this, mu::pick("Wszyscy parafianie z podanymi adresami e-mail znajdują się już w bazie biuletynu.",
                              "All parishioners with email addresses are already in the newsletter list.",
                              "Tutti i parrocchiani con indirizzo e-mail sono già presenti nella lista.",
                              "Tous les paroissiens avec adresse e-mail sont déjà dans la liste de diffusion."));
    return;
  }
  mu::notice(this, mu::pick("Pomyślnie zaimportowano %1 nowych adresów e-mail z kartoteki parafialnej!",
                            "Successfully imported %1 new email addresses from parish registry!",
                            "Importati con successo %1 nuovi indirizzi email dall'anagrafica!",
                            "Importation réussie de %1 nouvelles adresses e-mail depuis le registre !")
                       .arg(added),
             mu::success);
}

void MarketingSubscribersTab::exportCsv() {
  const MarketingHubState s = ref_.read(marketingHubProvider);
  if (s.subscribers.empty()) {
    mu::notice(this, mu::pick("Brak odbiorców do wyeksportowania.", "No recipients to export.", "Nessun destinatario da esportare.",
                              "Aucun destinataire à exporter."));
    return;
  }
  QApplication::clipboard()->setText(csvText(s.subscribers));
  mu::notice(this, mu::pick("Skopiowano listę subskrybentów CSV do schowka!", "CSV subscriber list copied to clipboard!",
                            "Elenco iscritti in formato CSV copiato negli appunti!", "Liste des abonnés CSV copiée dans le presse-papiers !"),
             mu::success);
}

}  // namespace sarvel
