/*
 * Shows one household as a modal card and returns what the user chose there. The constructor
 * builds badges, address, notes and buttons once from the Family it was given, then subscribes to
 * the household's member stream; each delivery rewrites the count badge and rebuilds the member
 * cards through showMembers. The edit, open and close buttons only pop the route, and open awaits
 * that result for its caller. The sync badge sends the household and its unsent members through
 * familySyncNowProvider, then reloads the family list.
 */
#include "features/families/presentation/widgets/family_preview_dialog.h"

#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/theme/sarvel_tokens.h"
#include "core/registers/ui/record_sync_badge.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/widgets/dialogs/modal_route.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_form_texts.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/state/provider_container.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Null and empty values are skipped before joining, so no separator is left dangling: house 12
// without a flat gives "12", with flat 4 it gives "12/4", and two missing values give an empty
// string.
QString previewJoined(std::initializer_list<std::optional<QString>> values, const QString &separator) {
  QStringList parts;
  for (const auto &v : values)
    if (v && !v->isEmpty()) parts << *v;
  return parts.join(separator);
}

// Label and value are escaped because the text is rich: a value holding < or & would otherwise be
// read as markup. An empty value becomes a dash.
QLabel *previewField(const QString &label, const QString &value, QWidget *parent) {
  auto *l = new QLabel(QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral("</b><br>") +
                           (value.isEmpty() ? QStringLiteral("—") : value.toHtmlEscaped()),
                       parent);
  l->setWordWrap(true);
  return l;
}

// A member's card: a tap anywhere on it opens the member's sacrament records.
class FamilyPreviewMemberCard : public QFrame {
 public:
  explicit FamilyPreviewMemberCard(std::function<void()> onTap) : onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent *event) override {
    QFrame::mouseReleaseEvent(event);
    // The position test cancels the tap when the pointer was dragged off the card before the
    // button was let go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
  }

 private:
  std::function<void()> onTap_;
};

}  // namespace

// The three parts are built separately, so a missing one leaves no stray comma. Street S, house
// 12, flat 4, code P and town T give "S, 12/4, P T"; without street and flat the result is "12, P
// T".
QString FamilyPreviewDialog::formatAddress(const Family &f) {
  QStringList parts;
  if (f.addressStreet && !f.addressStreet->isEmpty()) parts << *f.addressStreet;
  const QString house = previewJoined({f.addressHouseNumber, f.addressApartmentNumber}, QStringLiteral("/"));
  if (!house.isEmpty()) parts << house;
  const QString town = previewJoined({f.addressPostalCode, f.addressCity}, QStringLiteral(" "));
  if (!town.isEmpty()) parts << town;
  return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
}

QString FamilyPreviewDialog::title(const Family &f) {
  return f.familyName && !f.familyName->isEmpty() ? QCoreApplication::translate("FamilyPreviewDialog", "Rodzina %1").arg(*f.familyName)
                                                  : QCoreApplication::translate("FamilyPreviewDialog", "Karta Rodziny");
}

// The order decides: a deceased member who also has a wedding date gives funeral, not marriage.
// showMembers makes the same choice with SacramentLinkType, so a change of order here has to be
// made there too.
QString FamilyPreviewDialog::linkTypeFor(const FamilyMember &m) {
  if (m.isDeceased) return QStringLiteral("funeral");
  if (m.weddingDate) return QStringLiteral("marriage");
  return QStringLiteral("baptism");
}

namespace {

// The household first, then each of its members not yet sent: true when all are stored on the back end.
QCoro::Task<bool> sendHousehold(platform::state::ProviderContainer *c, QString familyId) {
  auto sync = c->read(improvedSyncServiceProvider);
  auto sendingFamily = sync->syncSingleRecord(familyId, QStringLiteral("families"));
  // The household goes first and a failure stops here, so no member is sent ahead of the family it
  // belongs to.
  if (!co_await sendingFamily) co_return false;
  auto listing = c->read(appDatabaseProvider)
                     ->customSelect(QStringLiteral("SELECT id FROM family_members WHERE family_id = ? AND is_synced = 0"),
                                    {platform::sql::SqlValue(familyId)});
  // The query runs after the household was sent and returns only rows with is_synced = 0. A
  // household with no such member skips the loop and counts as fully sent.
  const auto rows = co_await listing;
  for (int i = 0; i < rows.rowCount(); ++i) {
    auto sendingMember = sync->syncSingleRecord(rows.row(i).at(0).text(), QStringLiteral("family_members"));
    // The first failing member ends the run with false; those before it have already been sent,
    // and those after it are not tried. A new attempt sends the household again and reads the
    // unsent members afresh.
    if (!co_await sendingMember) co_return false;
  }
  co_return true;
}

// The badge gets two sources for its state: the flag of the Family passed in, fixed when the badge
// is made, and a lookup in the watched family list. The callbacks hold a plain pointer to the
// container, so the container has to outlive the badge.
RecordSyncBadge *familyPreviewSyncBadge(platform::state::ProviderContainer &container, const Family &family) {
  RecordSyncBadge::Params p;
  const QString id = family.id;
  p.ownSynced = family.isSynced;
  p.listSynced = [id](platform::state::WidgetRef &ref) -> std::optional<bool> {
    const FamilyState state = ref.watch(familyNotifierProvider);
    for (const auto &row : state.rows())
      if (row.id == id) return row.isSynced;
    // A household missing from the loaded list gives nullopt, not false: the list then knows
    // nothing of it, which differs from knowing it is unsent.
    return std::nullopt;
  };
  auto *c = &container;
  p.syncNow = [c, id] { return RecordSyncBadge::sendWith(c->read(familySyncNowProvider), id); };
  // Reloads the list that listSynced looks into, so the row's new flag can show there; detached,
  // since nothing here waits for the result.
  p.onSynced = [c] { platform::state::detach(c->notifier(familyNotifierProvider).getFamilies()); };
  p.syncedTooltip = QCoreApplication::translate("FamilyPreviewDialog", "Kartoteka rodziny zsynchronizowana z bazą w chmurze");
  p.localTooltip = QCoreApplication::translate("FamilyPreviewDialog", "Kliknij, aby natychmiast wysłać tę rodzinę do bazy w chmurze");
  p.successText = QCoreApplication::translate("FamilyPreviewDialog", "Rodzina została zsynchronizowana z bazą w chmurze.");
  p.failureText = QCoreApplication::translate("FamilyPreviewDialog", "Nie udało się zsynchronizować rodziny. Sprawdź połączenie z siecią.");
  p.errorText = QCoreApplication::translate("FamilyPreviewDialog", "Wystąpił błąd podczas synchronizacji rodziny.");
  return new RecordSyncBadge(container, std::move(p));
}

}  // namespace

const platform::state::Provider<FamilySyncNow> familySyncNowProvider(
    "familySyncNowProvider", [](const platform::state::Ref &ref) -> FamilySyncNow {
      // The returned function outlives this builder call, so it keeps the container's address and
      // not ref, which is only a parameter here.
      auto *c = &ref.container();
      return [c](QString familyId) { return sendHousehold(c, std::move(familyId)); };
    });

// The body reads family_, since family has been moved from. membersTitle_ and membersBox_ have to
// be created before the subscription near the end, because its listener calls showMembers, which
// uses both without a check. The container is held by reference and must outlive the dialog.
FamilyPreviewDialog::FamilyPreviewDialog(platform::state::ProviderContainer &container, Family family, ModalRoute *route,
                                         QWidget *parent)
    : QWidget(parent), container_(container), family_(std::move(family)), route_(route) {
  setObjectName(QLatin1StringView("familyPreviewDialog"));
  auto *inner = new QWidget(this);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);

  auto *badges = new QHBoxLayout;
  const auto badge = [this, badges](const char *name, const QString &text, const char *colour) {
    auto *b = new QLabel(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setStyleSheet(QStringLiteral("padding: 2px 8px; border-radius: 9px; background: %1;").arg(QLatin1String(colour)));
    badges->addWidget(b);
    return b;
  };
  badge("badgeName", QCoreApplication::translate("FamilyPreviewDialog", "Rodzina: %1").arg(family_.familyName.value_or(QStringLiteral("—"))), "#efe6d2");
  auto *count = badge("badgeMembers", QCoreApplication::translate("FamilyPreviewDialog", "0 domowników"), "#e8eef6");
  if (family_.attentionRequired) badge("badgeAttention", QCoreApplication::translate("FamilyPreviewDialog", "Wymaga uwagi"), "#f8d7da");
  // As in the registers' previews: "Lokalny" sends this one household (and its members) at a click.
  auto *sync = familyPreviewSyncBadge(container_, family_);
  sync->setObjectName(QLatin1StringView("badgeSync"));
  badges->addWidget(sync);
  badges->addStretch();
  column->addLayout(badges);

  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto *content = new QWidget(scroll);
  auto *body = new QVBoxLayout(content);
  scroll->setWidget(content);
  column->addWidget(scroll, 1);
  {
    // Name and full address copy at a tap, with the shared field's toast.
    const QString address = formatAddress(family_);
    const auto field = [content](const char *name, const QString &label, const QString &value, UiIcon icon, bool copy,
                                 bool emphasised) {
      auto *f = new RecordPreviewField(label, value, icon, copy, emphasised, content);
      f->setObjectName(QString::fromLatin1(name));
      return f;
    };
    // A missing address is passed on as an empty value, not as formatAddress's dash, so the
    // copying field never gets the dash as its text. The street field joins with a space what the
    // full address separates by a comma: "S 12/4".
    std::vector<QWidget *> fields{
        field("previewFamilyName", QCoreApplication::translate("FamilyPreviewDialog", "Nazwisko rodziny"),
              family_.familyName.value_or(QString()), AppIcon::people, true, true),
        field("previewFullAddress", QCoreApplication::translate("FamilyPreviewDialog", "Pełny adres"),
              address == QStringLiteral("—") ? QString() : address, AppIcon::home, true, false),
        field("previewStreet", QCoreApplication::translate("FamilyPreviewDialog", "Ulica i numer"),
              previewJoined({family_.addressStreet,
                             previewJoined({family_.addressHouseNumber, family_.addressApartmentNumber}, QStringLiteral("/"))},
                            QStringLiteral(" ")),
              WidgetIcon::label, false, false),
        field("previewTown", QCoreApplication::translate("FamilyPreviewDialog", "Miejscowość i kod pocztowy"),
              previewJoined({family_.addressPostalCode, family_.addressCity}, QStringLiteral(" ")), WidgetIcon::label, false,
              false),
        field("previewStatus", QCoreApplication::translate("FamilyPreviewDialog", "Status duszpasterski"),
              family_.attentionRequired
                  ? QCoreApplication::translate("FamilyPreviewDialog", "Wymaga szczególnej uwagi duszpasterskiej")
                  : QCoreApplication::translate("FamilyPreviewDialog", "Karta standardowa"),
              family_.attentionRequired ? UiIcon(WidgetIcon::warning) : UiIcon(WidgetIcon::checkCircle), false, false)};
    auto *addressSection =
        new RecordPreviewSection(QCoreApplication::translate("FamilyPreviewDialog", "Dane adresowe i lokalizacyjne"),
                                 AppIcon::home, recordPreviewAccent(), std::move(fields), 2, content);
    addressSection->setObjectName(QLatin1StringView("previewAddressSection"));
    body->addWidget(addressSection);
  }
  membersTitle_ = new QLabel(content);
  body->addWidget(membersTitle_);
  auto *membersHolder = new QWidget(content);
  membersBox_ = new QVBoxLayout(membersHolder);
  body->addWidget(membersHolder);
  body->addWidget(new QLabel(QStringLiteral("<b>") + QCoreApplication::translate("FamilyPreviewDialog", "Notatki kolędowe i duszpasterskie") + QStringLiteral("</b>"), content));
  // Shown only when the household is flagged and the reason holds more than spaces. The same test
  // makes the dereference valid, because a null value becomes an empty string and fails it.
  if (family_.attentionRequired && !family_.attentionNotes.value_or(QString()).trimmed().isEmpty())
    body->addWidget(previewField(QCoreApplication::translate("FamilyPreviewDialog", "Uwaga duszpasterska / powód szczególnej troski"), *family_.attentionNotes,
                                 content));
  body->addWidget(previewField(QCoreApplication::translate("FamilyPreviewDialog", "Notatki kolędowe i spostrzeżenia"), family_.notes.value_or(QString()), content));
  if (!family_.financialNotes.value_or(QString()).trimmed().isEmpty())
    body->addWidget(previewField(QCoreApplication::translate("FamilyPreviewDialog", "Adnotacje materialne / ofiary"), *family_.financialNotes, content));
  body->addStretch();

  auto *openCard = new QPushButton(QCoreApplication::translate("FamilyPreviewDialog", "Otwórz pełną kartotekę"), this);
  openCard->setObjectName(QLatin1StringView("previewOpenCard"));
  auto *edit = new QPushButton(QCoreApplication::translate("FamilyPreviewDialog", "Edytuj dane rodziny"), this);
  edit->setObjectName(QLatin1StringView("previewEdit"));
  auto *close = new QPushButton(QCoreApplication::translate("FamilyPreviewDialog", "Zamknij"), this);
  close->setObjectName(QLatin1StringView("previewClose"));
  AppDialog::Params frame;
  frame.title = title(family_);
  frame.subtitle = QCoreApplication::translate("FamilyPreviewDialog", "Adres: %1").arg(formatAddress(family_));
  frame.icon = WidgetIcon::account;
  frame.content = inner;
  frame.actions = std::vector<QWidget *>{close, openCard, edit};
  frame.width = 780;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  scroll->setMinimumHeight(420);
  // Popping with a Choice ends the wait in open and gives it this value. Without a route, which
  // the default argument allows, the button does nothing.
  connect(edit, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop(Choice::edit);
  });
  connect(openCard, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop(Choice::openCard);
  });
  // Pops without a Choice; open maps the missing value to Choice::none.
  connect(close, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });

  // The listener holds guarded pointers instead of this and count, so a delivery that comes after
  // either was destroyed finds null and leaves it alone.
  QPointer<FamilyPreviewDialog> self(this);
  QPointer<QLabel> countLabel(count);
  watching_ = container.read(familyRepositoryProvider)
                  ->watchMembers(family_.id)
                  .listen([self, countLabel](const Result<std::vector<FamilyMember>> &r) {
                    if (!self) return;
                    // A failed result counts as an empty list: the badge goes to 0 and the section
                    // shows its notice.
                    const auto members = r.isSuccess() ? r.value() : std::vector<FamilyMember>();
                    if (countLabel) countLabel->setText(QCoreApplication::translate("FamilyPreviewDialog", "%1 domowników").arg(QString::number(members.size())));
                    self->showMembers(members);
                  });
  showMembers({});
  setMinimumWidth(520);
  setMaximumWidth(780);
}

// Cancels while the dialog's own members are still alive; the listener's guarded pointer turns
// null only later, in the base class destructor.
FamilyPreviewDialog::~FamilyPreviewDialog() { watching_.cancel(); }

void FamilyPreviewDialog::showMembers(const std::vector<FamilyMember> &members) {
  membersTitle_->setText(QStringLiteral("<b>") + QCoreApplication::translate("FamilyPreviewDialog", "Członkowie rodziny (") + QString::number(members.size()) + QStringLiteral(")</b>"));
  // takeAt hands over the layout item but not its widget, which is still a child of the holder, so
  // both have to be disposed of. deleteLater keeps the old card alive until control is back in the
  // event loop, so a handler of that card still running does not lose its object.
  while (auto *item = membersBox_->takeAt(0)) {
    if (auto *w = item->widget()) w->deleteLater();
    delete item;
  }
  if (members.empty()) {
    membersBox_->addWidget(new QLabel(QCoreApplication::translate("FamilyPreviewDialog", "Brak przypisanych członków rodziny w bazie.")));
    return;
  }
  for (const auto &m : members) {
    const SacramentLinkType type = m.isDeceased    ? SacramentLinkType::funeral
                                   : m.weddingDate ? SacramentLinkType::marriage
                                                   : SacramentLinkType::baptism;
    QPointer<FamilyPreviewDialog> self(this);
    // The callback runs after this call has ended, when the list that m refers to may be gone, so
    // it keeps its own copy of the member.
    const FamilyMember member = m;
    // The member's records: the funeral of the deceased, the marriage of the married, else the baptism.
    const auto openRecords = [self, type, member] {
      if (self) platform::state::detach(SacramentLinkDialog::show(self, self->container_, type, member));
    };
    auto *card = new FamilyPreviewMemberCard(openRecords);
    card->setObjectName(QStringLiteral("previewMember_") + m.id);
    // The selector names this one card because QLabel derives from QFrame: a bare QFrame rule
    // would also draw the border around the labels inside.
    card->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #e0d8c8; border-radius: 8px; }").arg(card->objectName()));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(8, 6, 8, 6);
    const QColor accent = recordPreviewAccent();
    auto *icon = new QLabel(card);
    icon->setObjectName(QStringLiteral("previewMemberIcon_") + m.id);
    icon->setFixedSize(34, 34);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(memberIcon(m).pixmap(20, accent, devicePixelRatioF()));
    // HexArgb writes the alpha into the colour string; the plain form would drop it and the 12
    // percent tint would become the full accent. The 17-pixel radius is half of the fixed size of
    // 34, which makes the square a circle.
    icon->setStyleSheet(QStringLiteral("border-radius: 17px; background: %1;").arg(withOpacity(accent, 0.12).name(QColor::HexArgb)));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *head = new QHBoxLayout;
    head->setSpacing(6);
    // Trimming removes the space left over when one of the names is empty. The name is escaped
    // because the bold tags make the label rich text.
    auto *name = new QLabel(QStringLiteral("<b>") + (m.firstName + QLatin1Char(' ') + m.lastName).trimmed().toHtmlEscaped() +
                                QStringLiteral("</b>"),
                            card);
    name->setObjectName(QLatin1StringView("previewMemberName"));
    head->addWidget(name);
    auto *tag = new QLabel(m.function.isEmpty() ? QCoreApplication::translate("FamilyPreviewDialog", "Członek")
                                                : familyFunctionLabel(m.function),
                           card);
    tag->setObjectName(QLatin1StringView("previewMemberFunction"));
    tag->setTextFormat(Qt::PlainText);
    tag->setStyleSheet(QStringLiteral("padding: 1px 6px; border-radius: 6px; font-size: 11px; background: #efe6d2;"));
    head->addWidget(tag, 0, Qt::AlignVCenter);
    if (m.isDeceased) {
      auto *deceased = new QLabel(card);
      deceased->setObjectName(QLatin1StringView("previewMemberDeceased"));
      deceased->setPixmap(UiIcon(AppIcon::church).pixmap(14, accent, devicePixelRatioF()));
      head->addWidget(deceased, 0, Qt::AlignVCenter);
    }
    head->addStretch();
    text->addLayout(head);
    QStringList lines;
    if (m.dateOfBirth) lines << QCoreApplication::translate("FamilyPreviewDialog", "Ur.: %1").arg(familyDateText(m.dateOfBirth));
    if (m.weddingDate) lines << QCoreApplication::translate("FamilyPreviewDialog", "Ślub: %1").arg(familyDateText(m.weddingDate));
    // A contact of spaces only counts as absent, and passing the test proves that contactInfo is
    // set, so it can be dereferenced below.
    if (!m.contactInfo.value_or(QString()).trimmed().isEmpty())
      lines << QCoreApplication::translate("FamilyPreviewDialog", "Tel./Kontakt: %1").arg(m.contactInfo->trimmed());
    if (!lines.isEmpty()) {
      auto *details = new QLabel(lines.join(QStringLiteral("   ")), card);
      details->setObjectName(QLatin1StringView("previewMemberDetails"));
      details->setTextFormat(Qt::PlainText);
      details->setWordWrap(true);
      text->addWidget(details);
    }
    row->addLayout(text, 1);
    auto *records = new QPushButton(QCoreApplication::translate("FamilyPreviewDialog", "Sakramenty osoby"), card);
    records->setObjectName(QStringLiteral("previewSacraments_") + m.id);
    // Button and card share one callback. The button accepts its own left click, so the release
    // does not travel on to the card and the records open once.
    connect(records, &QPushButton::clicked, this, openRecords);
    row->addWidget(records, 0, Qt::AlignVCenter);
    membersBox_->addWidget(card);
  }
}

UiIcon FamilyPreviewDialog::memberIcon(const FamilyMember &member) {
  // The search is for parts of the lower-case text, so a longer entry still finds its figure:
  // "Ojciec rodziny" becomes "ojciec rodziny" and gives man. The first hit wins, and an empty or
  // unknown function falls through to person.
  const QString f = member.function.toLower();
  // Some of these words hold Polish letters, so they are decoded as UTF-8; read as Latin-1 those
  // would never match.
  const auto has = [&f](const char *word) { return f.contains(QString::fromUtf8(word)); };
  if (has("ojciec") || has("mąż")) return WidgetIcon::man;
  if (has("matka") || has("żona")) return WidgetIcon::woman;
  if (has("syn") || has("córka") || has("dziecko")) return WidgetIcon::child;
  if (has("dziadek") || has("babcia")) return WidgetIcon::elder;
  return WidgetIcon::person;
}

QCoro::Task<FamilyPreviewDialog::Choice> FamilyPreviewDialog::open(QWidget *context,
                                                                   platform::state::ProviderContainer &container,
                                                                   Family family) {
  // The builder keeps its own copy of family but only a reference to the container, which has to
  // live until the dialog is gone.
  std::function<QWidget *(ModalRoute *)> build = [&container, family](ModalRoute *route) -> QWidget * {
    return new FamilyPreviewDialog(container, family, route);
  };
  auto showing = showPremiumDialog<Choice>(context, build);
  const auto choice = co_await showing;
  co_return choice.value_or(Choice::none);
}

}  // namespace sarvel
