/*
 * Builds one display record per household from the watched families and members, and shows the
 * records in a searchable, filterable list with counters and a CSV export to the clipboard. A
 * change in the watched data runs refresh(), which rebuilds the records and their lower-cased
 * search keys and then calls showFiltered(); typing or choosing a chip goes straight to
 * showFiltered(). The result of filtering is a vector of positions into the records, and the list
 * model and the row delegate read both vectors by reference. Changes to what is shown therefore go
 * through the model's reset(), and the positions must never outlive the records they point into.
 */
#include "features/families/presentation/pages/registered_parishioners_page.h"

#include <QHash>
#include <functional>

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QRegularExpression>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/composition/feedback.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/product_info.h"
#include "core/router/app_router.h"
#include "features/families/presentation/providers/family_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

// Street "Lipowa", house "12", apartment "3" and city "Kraków" give "Lipowa 12/3, Kraków". An
// apartment number is used only beside a street or house number, and the result is empty when no
// part is filled, which ofMembers() turns into a placeholder.
QString RegisteredParishionerModel::addressText(const Family &f) {
  QStringList parts;
  const QString street = f.addressStreet.value_or(QString());
  const QString house = f.addressHouseNumber.value_or(QString());
  if (!street.isEmpty() || !house.isEmpty()) {
    QString first = street + QLatin1Char(' ') + house;
    if (f.addressApartmentNumber && !f.addressApartmentNumber->isEmpty())
      first += QLatin1Char('/') + *f.addressApartmentNumber;
    // With a street or a house number alone the joining space is left at one end, so it is
    // trimmed: " 12" becomes "12".
    parts << first.trimmed();
  }
  if (f.addressCity && !f.addressCity->isEmpty()) parts << *f.addressCity;
  return parts.join(QStringLiteral(", "));
}

// Looks through all members for one household. refresh() groups the members once and calls
// ofMembers() directly, since this scan repeated per household would grow with households times
// members. The pointers refer into allMembers and are used only during the call.
RegisteredParishionerModel RegisteredParishionerModel::of(const Family &f, const std::vector<FamilyMember> &allMembers) {
  std::vector<const FamilyMember *> own;
  for (const auto &member : allMembers)
    if (member.familyId == f.id) own.push_back(&member);
  return ofMembers(f, own);
}

// Does the work for both of() and refresh(). It trusts the caller to pass this household's members
// only, as familyId is not checked here. The order of the members matters: it decides the first
// name, the e-mail and the phone that are shown.
RegisteredParishionerModel RegisteredParishionerModel::ofMembers(const Family &f, const std::vector<const FamilyMember *> &members) {
  RegisteredParishionerModel m;
  m.id = m.familyId = f.id;
  m.registeredAt = f.createdAt;
  // Verified means nothing more than the household's isSynced; refresh() counts the verified ones
  // by the same flag, so the two must change together.
  m.isVerified = f.isSynced;
  QStringList names;
  QString email, phone;
  static const QRegularExpression digit(QStringLiteral("\\d"));
  for (const FamilyMember *one : members) {
    const FamilyMember &member = *one;
    // Counted before the name is looked at, so a member without a name still counts and
    // memberCount can be higher than the number of names in memberNames.
    ++m.memberCount;
    const QString full = (member.firstName + QLatin1Char(' ') + member.lastName).trimmed();
    if (!full.isEmpty()) names << full;
    // "Członek" is the ordinary case and is left out, so that the roles line of the card names
    // only special functions. Equal roles of two members are both kept.
    if (!member.function.isEmpty() && member.function != QStringLiteral("Członek")) m.roles << member.function;
    const QString contact = member.contactInfo.value_or(QString()).trimmed();
    // A member has one free-form contact, so its kind is told from its characters. Once an e-mail
    // or a phone is found, later members do not replace it.
    if (contact.isEmpty()) continue;
    if (contact.contains(QLatin1Char('@')) && email.isEmpty())
      email = contact;
    else if (phone.isEmpty() && contact.contains(digit))
      phone = contact;
  }
  // Left unset when nobody has a name; the card then drops its members line and the tool tip falls
  // back to displayName.
  if (!names.isEmpty()) m.memberNames = names.join(QStringLiteral(", "));
  // The title falls back in steps: the family name, then the first named member, then the first
  // six characters of the id, so "a1b2c3d4" ends the title as "#a1b2c3".
  if (f.familyName && !f.familyName->isEmpty())
    m.displayName = QCoreApplication::translate("RegisteredParishionersPage", "Rodzina %1").arg(*f.familyName);
  else if (!names.isEmpty())
    m.displayName = names.first();
  else
    m.displayName = QCoreApplication::translate("RegisteredParishionersPage", "Parafianin / Rodzina #") + f.id.left(6);
  // The placeholders are stored in the fields themselves, so later steps see them as ordinary
  // text: a search for "brak" also finds households whose e-mail or address is missing, and the
  // export writes the address placeholder into its cell.
  m.email = email.isEmpty() ? QCoreApplication::translate("RegisteredParishionersPage", "Brak adresu e-mail") : email;
  m.phone = phone.isEmpty() ? QCoreApplication::translate("RegisteredParishionersPage", "Brak telefonu") : phone;
  const QString address = addressText(f);
  m.address = address.isEmpty() ? QCoreApplication::translate("RegisteredParishionersPage", "Brak podanego adresu") : address;
  return m;
}

// Lower-cases everything once, when the record is built, so that a keystroke costs one contains()
// per household. The phone is left out because it is compared with the search as typed.
QString RegisteredParishionerModel::searchKey() const {
  // A control character between the fields keeps a phrase from matching across a border: a name
  // ending in "Nowak" followed by an e-mail starting with "jan" is not found by "nowakjan".
  const QChar gap(0x1f);
  return (displayName + gap + email + gap + address + gap + memberNames.value_or(QString())).toLower();
}

// The same rule as the take step in showFiltered(), for a single record and without the prepared
// key. A change to what the search or the filters mean has to be made in both. A filter value
// other than "verified" or "pending" lets every found record through.
bool RegisteredParishionerModel::shownFor(const QString &search, const QString &filter) const {
  bool found = search.isEmpty();
  if (!found) {
    const QString s = search.toLower();
    found = displayName.toLower().contains(s) || email.toLower().contains(s) || address.toLower().contains(s) ||
            (memberNames && memberNames->toLower().contains(s)) || phone.contains(search);
  }
  if (!found) return false;
  if (filter == QLatin1String("verified")) return isVerified;
  if (filter == QLatin1String("pending")) return !isVerified;
  return true;
}

// Depends only on its arguments. The time is printed as it comes, so the caller converts it to
// local time first; the rows keep the order of the given records.
QString RegisteredParishionerModel::exportText(const std::vector<RegisteredParishionerModel> &shown, const QDateTime &now,
                                               const QString &portal) {
  QString out;
  out += QStringLiteral("Kartoteka Zarejestrowanych Parafian Sarvel\n");
  out += QStringLiteral("Data wygenerowania: ") + now.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('\n');
  out += QStringLiteral("Portal: ") + portal + QLatin1Char('\n');
  out += QLatin1Char('\n');
  // The table through the CSV writer: quoted where a cell holds ";", and
  // guarded so that no household's text runs as a spreadsheet formula.
  QList<QVariantList> rows;
  rows << QVariantList{QStringLiteral("Imię i nazwisko / Rodzina"), QStringLiteral("Adres"),
                       QStringLiteral("Data rejestracji"), QStringLiteral("Status weryfikacji"),
                       QStringLiteral("ID Kartoteki"), QStringLiteral("Liczba domowników"), QStringLiteral("Domownicy")};
  // The stored moment is turned into local time before the date is cut out, since the day can
  // differ: 23:30 UTC on 1 May is already 2 May at UTC+2.
  for (const auto &m : shown)
    rows << QVariantList{m.displayName, m.address, m.registeredAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")),
                         m.isVerified ? QStringLiteral("Zweryfikowany") : QStringLiteral("Oczekujący"), m.familyId,
                         QString::number(m.memberCount), m.memberNames.value_or(QString())};
  QString table = CsvSanitizer::toCsv(rows, QLatin1Char(';'));
  // The heading lines above end in a bare "\n", so the table is brought to the same line ending.
  // This also changes a "\r\n" inside a cell.
  table.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!table.endsWith(QLatin1Char('\n'))) table += QLatin1Char('\n');
  return out + table;
}

// The shown households as rows of the list, by their place in the page's
// models: a keystroke swaps the row numbers, no widget is made.
class RegisteredParishionersListModel : public QAbstractListModel {
 public:
  // Keeps references, not copies. The page owns both vectors, and a change to the shown rows made
  // outside reset() would leave the view with indexes that no longer fit.
  RegisteredParishionersListModel(const std::vector<RegisteredParishionerModel> &models, const std::vector<int> &rows,
                                  QObject *parent)
      : QAbstractListModel(parent), models_(models), rows_(rows) {}
  // A flat list: a valid parent means the children of a row, and rows have none.
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    const RegisteredParishionerModel *m = at(index);
    if (!m) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return m->displayName;
    if (role == Qt::ToolTipRole) return m->memberNames.value_or(m->displayName);
    return {};
  }
  // Goes from the view's row to the record by two steps: with rows_ holding {4, 7}, row 1 gives
  // models_[7]. Returns null for an invalid or outdated row, which the callers test. The pointer
  // holds only until refresh() refills the records.
  const RegisteredParishionerModel *at(const QModelIndex &index) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return nullptr;
    return &models_[std::size_t(rows_[std::size_t(index.row())])];
  }
  // The change runs between the begin and end signals, so the view drops its old indexes before it
  // asks for new ones. The selection and the current row are lost as well, which is why
  // showFiltered() calls this only when the rows differ.
  void reset(const std::function<void()> &change) {
    beginResetModel();
    change();
    endResetModel();
  }

 private:
  const std::vector<RegisteredParishionerModel> &models_;
  const std::vector<int> &rows_;
};

namespace {

// One household's card, painted: its initial, six lines of text (each cut
// with an ellipsis where the list is narrower; the whole list of members is
// the tool tip) and its button ("Karta" or "Zweryfikuj") on the right.
class ParishionerRowDelegate : public QStyledItemDelegate {
 public:
  // Takes the concrete model because the card needs fields that data() does not hand out, such as
  // the address and the roles.
  ParishionerRowDelegate(const RegisteredParishionersListModel *model, std::function<void(const QModelIndex &)> act,
                         QObject *parent)
      : QStyledItemDelegate(parent), model_(model), act_(std::move(act)) {}

  // The most lines a card can have: name with status, contacts, address with date, members, roles,
  // card id. A further draw() call in paint() needs a higher number here, or it runs out of the
  // row.
  static constexpr int kLines = 6;
  static constexpr int kPad = 8;

  static QString actionText(const RegisteredParishionerModel &m) {
    return m.isVerified ? QCoreApplication::translate("RegisteredParishionersPage", "Karta") : QCoreApplication::translate("RegisteredParishionersPage", "Zweryfikuj");
  }
  // Used by paint() to place the button and by editorEvent() to test the click, so the two cannot
  // drift apart. With a label 40 wide and a font 16 high the button is 72 by 30, centred in the
  // row's height and 8 from its right edge.
  static QRect actionRect(const QStyleOptionViewItem &option, const RegisteredParishionerModel &m) {
    const QFontMetrics fm(option.font);
    const int w = fm.horizontalAdvance(actionText(m)) + 32;
    const int h = fm.height() + 14;
    const QRect r = option.rect;
    return QRect(r.right() - kPad - w, r.top() + (r.height() - h) / 2, w, h);
  }

  // Ignores the index on purpose: households without names or roles get the full height too,
  // because the view is told that all rows are equally high. A line spacing of 16 gives 6 * 16 + 2
  // * 8 = 112.
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override {
    const QFontMetrics fm(option.font);
    return QSize(400, kLines * fm.lineSpacing() + 2 * kPad);
  }

  void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const RegisteredParishionerModel *m = model_->at(index);
    if (!m) return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    // The style paints only the row's background, with its selection and hover; the texts are
    // drawn by hand below.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, opt.widget);
    // One painter serves the rows in turn, so the pen, brush, font and antialiasing set here must
    // be undone by restore() at the end.
    p->save();
    const QRect r = option.rect.adjusted(kPad, kPad / 2, -kPad, -kPad / 2);
    // A pending household gets an amber frame. It is drawn before antialiasing is switched on, so
    // its straight lines stay sharp.
    if (!m->isVerified) {
      p->setPen(QColor(0xe0, 0xa8, 0x00));
      p->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    // The initial in its circle.
    const QRect badge(r.left(), r.top() + (r.height() - 36) / 2, 36, 36);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0xef, 0xe6, 0xd2));
    p->drawEllipse(badge);
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(option.palette.color(QPalette::Text));
    p->drawText(badge, Qt::AlignCenter, m->displayName.isEmpty() ? QStringLiteral("P") : m->displayName.left(1).toUpper());

    const QRect button = actionRect(option, *m);
    const int left = badge.right() + 12;
    // Text gets what lies between the badge and the button; in a very narrow list that would be
    // negative, so it stops at zero.
    const int width = std::max(0, button.left() - 12 - left);
    const QFontMetrics fm(option.font), bfm(bold);
    const int line = fm.lineSpacing();
    // Centres a block of six lines even if fewer are drawn, so the names start at the same height
    // on all cards. In a row 112 high with a spacing of 16 that is 8 below its top.
    int y = r.top() + (r.height() - kLines * line) / 2;
    // Draws one line and moves y down, so a skipped line leaves no gap: without member names the
    // roles move up.
    const auto draw = [&](const QFont &font, const QFontMetrics &metrics, const QString &text) {
      p->setFont(font);
      p->drawText(QRect(left, y, width, line), Qt::AlignLeft | Qt::AlignVCenter,
                  metrics.elidedText(text, Qt::ElideRight, width));
      y += line;
    };
    // The name in bold, its status after it.
    {
      const QString status = QStringLiteral(" — ") + (m->isVerified ? QCoreApplication::translate("RegisteredParishionersPage", "Zweryfikowany")
                                                                     : QCoreApplication::translate("RegisteredParishionersPage", "Oczekuje na potwierdzenie"));
      // The name is measured first, with the bold metrics, and the status gets the rest: of 300
      // pixels a name of 120 leaves 180. A name that fills the width leaves no room for the
      // status.
      const QString name = bfm.elidedText(m->displayName, Qt::ElideRight, width);
      p->setFont(bold);
      p->drawText(QRect(left, y, width, line), Qt::AlignLeft | Qt::AlignVCenter, name);
      const int after = bfm.horizontalAdvance(name);
      p->setFont(option.font);
      p->drawText(QRect(left + after, y, std::max(0, width - after), line), Qt::AlignLeft | Qt::AlignVCenter,
                  fm.elidedText(status, Qt::ElideRight, std::max(0, width - after)));
      y += line;
    }
    draw(option.font, fm, m->email + QStringLiteral(" • ") + m->phone);
    draw(option.font, fm, QCoreApplication::translate("RegisteredParishionersPage", "Adres: %1").arg(m->address) + QStringLiteral(" • ") +
                              QCoreApplication::translate("RegisteredParishionersPage", "Zarejestrowany: %1").arg(m->registeredAt.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"))));
    QFont italic = option.font;
    italic.setItalic(true);
    // Both values go into one arg() call, which replaces them in a single pass; chained calls
    // would also replace a "%2" that happened to stand in the first value.
    if (m->memberNames)
      draw(italic, QFontMetrics(italic), QCoreApplication::translate("RegisteredParishionersPage", "Domownicy (%1): %2")
                                             .arg(QString::number(m->memberCount), *m->memberNames));
    if (!m->roles.isEmpty()) draw(option.font, fm, m->roles.join(QStringLiteral(" · ")));
    draw(option.font, fm, QCoreApplication::translate("RegisteredParishionersPage", "Aktywne intencje: 0 • Karta: %1").arg(m->familyId));

    // Only a picture of a button: no widget stands behind it, its state is fixed, and its clicks
    // are recognised in editorEvent().
    QStyleOptionButton b;
    b.initFrom(opt.widget);
    b.rect = button;
    b.text = actionText(*m);
    b.state = QStyle::State_Enabled | QStyle::State_Raised;
    p->setFont(option.font);
    style->drawControl(QStyle::CE_PushButton, &b, p, opt.widget);
    p->restore();
  }

  // Returning true tells the view that the event is used up. That happens only for a left release
  // inside the drawn button; everything else is left to the view, so a click elsewhere still
  // selects the row.
  bool editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const RegisteredParishionerModel *m = model_->at(index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (!m || mouse->button() != Qt::LeftButton || !actionRect(option, *m).contains(mouse->position().toPoint())) return false;
    act_(index);
    return true;
  }

 private:
  const RegisteredParishionersListModel *model_;
  std::function<void(const QModelIndex &)> act_;
};

}  // namespace

RegisteredParishionersPage::RegisteredParishionersPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("RegisteredParishionersPage"));
  auto *column = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("RegisteredParishionersPage", "Zarejestrowani Parafianie"), this);
  title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 600;"));
  bar->addWidget(title);
  bar->addStretch();
  auto *exportButton = new QPushButton(QCoreApplication::translate("RegisteredParishionersPage", "Eksport CSV"), this);
  exportButton->setObjectName(QLatin1StringView("parishionersExport"));
  exportButton->setToolTip(QCoreApplication::translate("RegisteredParishionersPage", "Eksportuj listę wiernych do CSV"));
  connect(exportButton, &QPushButton::clicked, this, [this] { exportToClipboard(); });
  bar->addWidget(exportButton);
  column->addLayout(bar);

  auto *counters = new QHBoxLayout;
  // The caption and the sentence are kept as properties of the label, because showFiltered()
  // rewrites the whole text with a new number each time and reads them back from there.
  const auto counter = [this, counters](const char *name, const QString &label, const QString &sentence,
                                        const char *colour) {
    auto *card = new QLabel(this);
    card->setObjectName(QString::fromLatin1(name));
    card->setProperty("label", label);
    card->setProperty("sentence", sentence);
    card->setStyleSheet(QStringLiteral("padding: 10px; border: 1px solid %1; border-radius: 10px; color: %1;")
                            .arg(QLatin1String(colour)));
    counters->addWidget(card);
    return card;
  };
  all_ = counter("countAll", QCoreApplication::translate("RegisteredParishionersPage", "Wszyscy Parafianie"), QCoreApplication::translate("RegisteredParishionersPage", "Konta zarejestrowane w parafii"), "#1f3a5f");
  verified_ = counter("countVerified", QCoreApplication::translate("RegisteredParishionersPage", "Zweryfikowani"), QCoreApplication::translate("RegisteredParishionersPage", "Połączeni z kartoteką kancelarii"),
                      "#2e7d32");
  pending_ = counter("countPending", QCoreApplication::translate("RegisteredParishionersPage", "Oczekujący"), QCoreApplication::translate("RegisteredParishionersPage", "Nowe konta do potwierdzenia"), "#b26a00");
  column->addLayout(counters);

  auto *filters = new QHBoxLayout;
  searchField_ = new QLineEdit(this);
  searchField_->setObjectName(QLatin1StringView("parishionersSearch"));
  searchField_->setPlaceholderText(QCoreApplication::translate("RegisteredParishionersPage", "Szukaj parafianina po nazwisku, emailu, telefonie lub ulicy..."));
  connect(searchField_, &QLineEdit::textChanged, this, &RegisteredParishionersPage::setSearch);
  filters->addWidget(searchField_, 1);
  const auto chip = [this, filters](const char *name, const QString &filter) {
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    // A checkable button flips itself on a click, but showFiltered() then sets all three chips
    // from filter_, so a second click on the active chip leaves it checked. Setting them from code
    // does not emit clicked, so there is no loop.
    connect(b, &QPushButton::clicked, this, [this, filter] { setFilter(filter); });
    filters->addWidget(b);
    return b;
  };
  // These words are the filter's values and are compared as text in showFiltered() and shownFor();
  // a new one must be added there too.
  chipAll_ = chip("filterAll", QStringLiteral("all"));
  chipVerified_ = chip("filterVerified", QStringLiteral("verified"));
  chipPending_ = chip("filterPending", QStringLiteral("pending"));
  column->addLayout(filters);
  heading_ = new QLabel(this);
  heading_->setObjectName(QLatin1StringView("parishionersHeading"));
  column->addWidget(heading_);
  empty_ = new QLabel(this);
  empty_->setObjectName(QLatin1StringView("parishionersEmpty"));
  empty_->setWordWrap(true);
  empty_->hide();
  column->addWidget(empty_);
  openFamilies_ = new QPushButton(QCoreApplication::translate("RegisteredParishionersPage", "Otwórz Kartotekę Rodzin"), this);
  openFamilies_->setObjectName(QLatin1StringView("parishionersOpenFamilies"));
  openFamilies_->setToolTip(QCoreApplication::translate("RegisteredParishionersPage", "Otwórz kartotekę rodzin"));
  openFamilies_->hide();
  connect(openFamilies_, &QPushButton::clicked, this, [this] { container_.read(routerProvider)->go(QStringLiteral("/families")); });
  column->addWidget(openFamilies_, 0, Qt::AlignLeft);
  listModel_ = new RegisteredParishionersListModel(models_, shownRows_, this);
  list_ = new QListView(this);
  list_->setObjectName(QLatin1StringView("parishionersList"));
  // Every row as high as the others: the view places thousands without asking each.
  list_->setUniformItemSizes(true);
  list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setModel(listModel_);
  // The painted button and the view's own activation, for example by the keyboard, both end in
  // act().
  list_->setItemDelegate(new ParishionerRowDelegate(listModel_, [this](const QModelIndex &index) { act(index); }, list_));
  connect(list_, &QListView::activated, this, &RegisteredParishionersPage::act);
  column->addWidget(list_, 1);

  // The callback holds a guarded pointer, which becomes null when the page is destroyed, so a late
  // call does nothing.
  QPointer<RegisteredParishionersPage> self(this);
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->refresh();
  });
  // Must stay last: refresh() uses ref_, the list model and nearly every widget made above.
  refresh();
}

RegisteredParishionersPage::~RegisteredParishionersPage() = default;

// With the records in place a keystroke only filters them again; the full refresh() is for a call
// that comes before they were first built.
void RegisteredParishionersPage::setSearch(const QString &text) {
  search_ = text;
  if (modelsBuilt_) showFiltered(); else refresh();
}

void RegisteredParishionersPage::setFilter(const QString &filter) {
  filter_ = filter;
  if (modelsBuilt_) showFiltered(); else refresh();
}

// Copies the records, so the result stays usable after a later refresh() empties models_. The
// order is that of the list.
std::vector<RegisteredParishionerModel> RegisteredParishionersPage::shown() const {
  std::vector<RegisteredParishionerModel> out;
  out.reserve(shownRows_.size());
  for (int i : shownRows_) out.push_back(models_[std::size_t(i)]);
  return out;
}

void RegisteredParishionersPage::act(const QModelIndex &index) {
  const RegisteredParishionerModel *m = listModel_->at(index);
  if (!m) return;
  if (m->isVerified)
    container_.read(routerProvider)->go(QStringLiteral("/families"));
  else
    showInfoSuccess(this, QCoreApplication::translate("RegisteredParishionersPage", "Status rekordu zweryfikowany w kartotece parafialnej."));
}

// Exports what the search and the filter leave, not the whole register. The count in the message
// comes from the same copy as the text, so the two agree.
QString RegisteredParishionersPage::exportToClipboard() {
  const std::vector<RegisteredParishionerModel> shownNow = shown();
  const QString text =
      RegisteredParishionerModel::exportText(shownNow, platform::system::nowUtc().toLocalTime(), productWebsite());
  if (auto *clipboard = QApplication::clipboard()) clipboard->setText(text);
  const QString message = QCoreApplication::translate("RegisteredParishionersPage", "Wyeksportowano %1 rekordów do CSV i skopiowano do schowka.")
                              .arg(shownNow.size());
  showInfoSuccess(this, message);
  return message;
}

// Runs once from the constructor and then on each change reported by the watch. It makes
// everything anew instead of patching single records, so positions and keys from before the call
// are worthless after it.
void RegisteredParishionersPage::refresh() {
  const FamilyState &state = ref_->watch(familyNotifierProvider);
  const auto members = ref_->watch(allParishMembersProvider);
  // While the members have no data, the households are still shown, with a member count of zero;
  // the watch's next call fills them in. The empty vector is a named local so that the reference
  // has something to refer to.
  const std::vector<FamilyMember> none;
  const std::vector<FamilyMember> &live = members.isData() && members.valueOrNull() ? *members.valueOrNull() : none;
  // The cards' data are made when the households or the members change (this
  // is the watch's call), each household with its own members; a keystroke or
  // a filter only filters them (showFiltered).
  {
    // One pass groups the members by household. For 2000 households and 6000 members this is about
    // 8000 steps instead of 12 million comparisons. The pointers refer into live, so the map must
    // not be kept beyond this call.
    QHash<QString, std::vector<const FamilyMember *>> byFamily;
    byFamily.reserve(qsizetype(state.rows().size()));
    for (const auto &member : live) byFamily[member.familyId].push_back(&member);
    static const std::vector<const FamilyMember *> noMembers;
    // The positions are emptied together with the records they point into. The view then sees zero
    // rows, so models_ can be refilled below without a further reset.
    listModel_->reset([this] {
      models_.clear();
      shownRows_.clear();
    });
    keys_.clear();
    // Forces a full look through the new records. Narrowing would start from the rows just emptied
    // and find nothing.
    shownValid_ = false;
    models_.reserve(state.rows().size());
    keys_.reserve(state.rows().size());
    verified_Count = 0;
    for (const auto &f : state.rows()) {
      // A lookup that adds no entry; a household without members shares the one empty vector.
      const auto it = byFamily.constFind(f.id);
      models_.push_back(RegisteredParishionerModel::ofMembers(f, it == byFamily.constEnd() ? noMembers : *it));
      // Keys and records are parallel: keys_[i] belongs to models_[i], so both are filled in the
      // same turn of the loop.
      keys_.push_back(models_.back().searchKey());
      if (f.isSynced) ++verified_Count;
    }
    modelsBuilt_ = true;
  }
  showFiltered();
}

void RegisteredParishionersPage::showFiltered() {
  const std::vector<RegisteredParishionerModel> &models = models_;
  // The counters cover all households whatever the search says: 40 households with 25 verified
  // show 15 pending even when the list below holds two rows.
  const int verified = verified_Count;
  const int all = int(models.size());
  const auto card = [](QLabel *l, int n) {
    l->setText(l->property("label").toString() + QStringLiteral("\n") + QString::number(n) + QStringLiteral("\n") +
               l->property("sentence").toString());
  };
  card(all_, all);
  card(verified_, verified);
  card(pending_, all - verified);
  chipAll_->setText(QCoreApplication::translate("RegisteredParishionersPage", "Wszyscy"));
  chipVerified_->setText(QCoreApplication::translate("RegisteredParishionersPage", "Zweryfikowani (%1)").arg(verified));
  chipPending_->setText(QCoreApplication::translate("RegisteredParishionersPage", "Oczekujący (%1)").arg(all - verified));
  chipAll_->setChecked(filter_ == QLatin1String("all"));
  chipVerified_->setChecked(filter_ == QLatin1String("verified"));
  chipPending_->setChecked(filter_ == QLatin1String("pending"));
  // The rows shown: the last ones narrowed when the search only grew (each
  // letter typed), else all of them looked through; either way against the
  // keys made with the models, with nothing lower-cased per household.
  const QString lower = search_.toLower();
  // A row that failed the old search cannot match a longer one containing it, so going from "now"
  // to "nowa" looks only at the rows already shown, while going back to "now" looks at all. The
  // filter must be unchanged, since another filter may bring back rows that the old one hid.
  const bool narrowing = shownValid_ && filter_ == shownFilter_ && search_.contains(shownSearch_);
  std::vector<int> next;
  const auto take = [&](int i) {
    const RegisteredParishionerModel &m = models[std::size_t(i)];
    if (filter_ == QLatin1String("verified") && !m.isVerified) return;
    if (filter_ == QLatin1String("pending") && m.isVerified) return;
    // The key is lower-cased, so it is compared with the lower-cased search; the phone is kept as
    // written and is compared with the search as typed.
    if (!lower.isEmpty() && !keys_[std::size_t(i)].contains(lower) && !m.phone.contains(search_)) return;
    next.push_back(i);
  };
  if (narrowing) {
    next.reserve(shownRows_.size());
    for (int i : shownRows_) take(i);
  } else {
    next.reserve(models.size());
    for (int i = 0; i < all; ++i) take(i);
  }
  // Equal rows leave the view alone, with its selection and scroll position. After refresh() the
  // old rows are empty, so any match leads to a reset.
  if (next != shownRows_) listModel_->reset([&] { shownRows_.swap(next); });
  // Remembered only after the rows are made: set earlier, the narrowing test would compare the
  // search with itself and always hold.
  shownSearch_ = search_;
  shownFilter_ = filter_;
  shownValid_ = true;
  heading_->setText(QCoreApplication::translate("RegisteredParishionersPage", "Lista Parafian (") + QString::number(shownRows_.size()) + QStringLiteral(")"));
  if (shownRows_.empty()) {
    // An empty list has two reasons with different advice: nothing matches the search and filter,
    // or there are no households at all. The button to the family register appears only in the
    // second case.
    empty_->setText(all > 0 ? QCoreApplication::translate("RegisteredParishionersPage", "Nie znaleziono parafian spełniających kryteria.\nZmień frazę wyszukiwania lub filtry.")
                            : QCoreApplication::translate("RegisteredParishionersPage", "Brak zarejestrowanych rodzin w kartotece parafialnej.\nWszystkie dane pochodzą bezpośrednio z lokalnej i chmurowej bazy danych kancelarii."));
  }
  empty_->setVisible(shownRows_.empty());
  openFamilies_->setVisible(all == 0);
  list_->setVisible(!shownRows_.empty());
}

}  // namespace sarvel
