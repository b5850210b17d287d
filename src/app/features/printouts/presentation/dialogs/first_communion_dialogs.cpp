/*
 * Builds two modal forms that collect the data of first communion documents and hand it back to
 * the caller as an optional value. A static open shows a dialog on a modal route and passes it a
 * done callback; the submit button sends the filled data through it, while cancel and close send
 * an empty value. Fields can be typed in or filled from a register record, after which they stay
 * editable. Text lives in the line edits until submit, but dates live in members, so every change
 * of a date must be followed by showDates. The helpers at the top give both dialogs the same look.
 */
#include "features/printouts/presentation/dialogs/first_communion_dialogs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/visuals/ihs_icon.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/utils/ui_language.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/dialogs/record_picker.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// An invalid date gives an empty text.
QString communionDialogDate(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Turns a stored moment into a calendar day. An absent and an invalid moment both come out as no
// day, so the callers have one case to handle.
std::optional<QDate> communionDialogDay(const std::optional<QDateTime> &at) {
  if (!at || !at->isValid()) return std::nullopt;
  // The day is taken after the change to local time. A birth date stored as 2015-03-09 23:00 UTC
  // is 10.03.2015 in Poland; taking the date first would show the day before.
  return at->toLocalTime().date();
}

// Trimmed; none when nothing is left.
std::optional<QString> communionDialogText(const QLineEdit *edit) {
  const QString t = edit->text().trimmed();
  if (t.isEmpty()) return std::nullopt;
  return t;
}

// The name becomes the object name by which the widget can be found. The callers here pass an
// empty label, as the visible caption comes from communionDialogLabelled; placeholder and tooltip
// then stay empty.
QLineEdit *communionDialogEdit(const char *name, const QString &label, UiIcon icon, QWidget *parent) {
  auto *edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setPlaceholderText(label);
  edit->setToolTip(label);
  edit->setMinimumHeight(36);
  edit->addAction(icon.icon(16, currentTheme().scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  return edit;
}

// A field with its label above it.
QWidget *communionDialogLabelled(const QString &label, QWidget *field, QWidget *parent, QLabel *error = nullptr) {
  // Adding the field and the error label to this box's layout makes the box their parent, whatever
  // parent they were created with. The caller keeps its pointers to them, and they live as long as
  // the box.
  auto *box = new QWidget(parent);
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  auto *caption = new QLabel(label, box);
  caption->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
  column->addWidget(caption);
  column->addWidget(field);
  // While the error label is hidden the layout gives it no room, so the form grows by a line when
  // an error appears.
  if (error) column->addWidget(error);
  return box;
}

QLabel *communionDialogError(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.error)));
  // Hidden explicitly, so showing the dialog does not reveal it. The submit methods set its text
  // and switch it on and off.
  label->setVisible(false);
  return label;
}

// The button has no text yet: the dialog's showDates must run once before the form is shown, and
// again after each change of the date.
QPushButton *communionDialogDateButton(const char *name, QWidget *parent) {
  auto *button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(UiIcon(WidgetIcon::calendar).icon(16, currentTheme().scheme.onSurfaceVariant));
  button->setMinimumHeight(36);
  // showDates replaces this style sheet as a whole, so the alignment and padding are repeated
  // there.
  button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
  return button;
}

// The header of both dialogs: the emblem, the IHS monogram, title and subtitle, the close button.
QHBoxLayout *communionDialogHeader(QWidget *dialog, const QString &title, const QString &subtitle,
                                   const QString &closeTooltip, double logo, std::function<void()> close) {
  const auto &scheme = currentTheme().scheme;
  // Created without a parent. The caller has to add it to a layout, which then owns it and moves
  // the widgets in it to that layout's own widget, here the scrolling body.
  auto *header = new QHBoxLayout;
  header->setSpacing(12);
  header->addWidget(new SarvelCircleLogo(logo, std::nullopt, 1.2, dialog));
  header->addWidget(new IhsIcon(22, tokens().gold, dialog));
  auto *titles = new QVBoxLayout;
  titles->setSpacing(2);
  auto *titleLabel = new QLabel(title, dialog);
  titleLabel->setObjectName(QStringLiteral("communionDialogTitle"));
  QFont f = titleLabel->font();
  f.setPointSizeF(15);
  f.setBold(true);
  titleLabel->setFont(f);
  auto *subtitleLabel = new QLabel(subtitle, dialog);
  subtitleLabel->setWordWrap(true);
  subtitleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.onSurfaceVariant)));
  titles->addWidget(titleLabel);
  titles->addWidget(subtitleLabel);
  // The stretch gives the titles all the width left over, which pushes the close button to the
  // right edge and gives the subtitle room to wrap.
  header->addLayout(titles, 1);
  auto *closeButton = new QToolButton(dialog);
  closeButton->setObjectName(QStringLiteral("communionDialogClose"));
  closeButton->setIcon(UiIcon(AppIcon::close).icon(18, scheme.onSurface));
  closeButton->setToolTip(closeTooltip);
  closeButton->setAutoRaise(true);
  // With the dialog as context the connection ends when the dialog is destroyed.
  QObject::connect(closeButton, &QToolButton::clicked, dialog, std::move(close));
  header->addWidget(closeButton, 0, Qt::AlignTop);
  return header;
}

// The dialog's rounded frame and its scrolling body; the body's column.
QVBoxLayout *communionDialogFrame(QWidget *dialog, const QString &name, int width, QWidget **body) {
  // The style sheet below selects by this name, so the name passed in must be the same one and
  // unique within the dialog.
  dialog->setObjectName(name);
  // A plain QWidget subclass does not paint the background and border of its style sheet without
  // this attribute.
  dialog->setAttribute(Qt::WA_StyledBackground);
  // Only the width is fixed. The resize at the end of each constructor therefore decides the
  // height alone, and a form taller than that scrolls.
  dialog->setFixedWidth(width);
  // The "#name" selector keeps the frame on the dialog itself. Without a selector the border and
  // background would also reach the child widgets.
  dialog->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 20px; border: 1px solid %3; }")
                            .arg(name, cssColor(currentTheme().scheme.surface),
                                 cssColor(withOpacity(currentTheme().scheme.outline, 0.3))));
  auto *outer = new QVBoxLayout(dialog);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(dialog);
  // Lets the body follow the width of the scroll area instead of keeping its own size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  *body = new QWidget(scroll);
  (*body)->setObjectName(name + QStringLiteral("Body"));
  (*body)->setStyleSheet(QStringLiteral("#%1Body { background: transparent; }").arg(name));
  // The scroll area takes ownership of the body. The caller gets the same pointer through the out
  // parameter and uses it as the parent of its fields.
  scroll->setWidget(*body);
  outer->addWidget(scroll);
  auto *column = new QVBoxLayout(*body);
  column->setContentsMargins(24, 22, 24, 20);
  column->setSpacing(12);
  return column;
}

// The parish's baptisms as entries "first last (dd.MM.yyyy)"; `shown` keeps the records.
RecordPickerView::Source communionBaptismSource(std::shared_ptr<std::vector<Baptism>> shown) {
  // The vector is shared between this source and the dialog's selection callback. The shared
  // pointer keeps it alive as long as either of them exists.
  return [shown](platform::state::WidgetRef &ref) {
    const auto value = ref.watch(allBaptismsProvider);
    RecordPickerSnapshot s;
    // A snapshot is an error, a loading state or a list of rows. In the first two cases the
    // records from an earlier run stay in the vector, and the rows are empty.
    if (value.hasError()) s.error = value.errorText();
    else if (!value.hasValue()) s.loading = true;
    else {
      *shown = *value.valueOrNull();
      // Rows are added in the order of the vector, one for each record, so a row's index is also
      // the index of its record. Filtering or sorting only one of the two would select the wrong
      // child.
      for (const Baptism &b : *shown) {
        RecordPickerRow row;
        // The same id is given to showChosen once a record is picked, so the key and that id have
        // to stay the same value.
        row.key = b.id();
        row.firstLine = b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName() + QStringLiteral(" (") +
                        b.baptismDate().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(")");
        s.rows.push_back(row);
      }
    }
    return s;
  };
}

template <typename Data, typename Dialog>
QCoro::Task<std::optional<Data>> communionDialogShow(QWidget *context, std::function<Dialog *(ModalRoute *)> make) {
  // showPremiumDialog is given a builder that returns a QWidget pointer, so the typed factory is
  // wrapped. Data appears only in the return type and cannot be deduced, so callers must name it.
  std::function<QWidget *(ModalRoute *)> builder = [make](ModalRoute *route) -> QWidget * { return make(route); };
  return showPremiumDialog<Data>(context, builder);
}

}  // namespace

// --- the consent ---

QDate FirstCommunionConsentDialog::birthDateProposal(const std::optional<QDate> &date) {
  // Where the date picker opens when no birth date is set. It is a starting point only: the form's
  // date stays empty until a day is chosen.
  return date.value_or(QDate(2015, 1, 1));
}

QDate FirstCommunionConsentDialog::baptismDateProposal(const std::optional<QDate> &date) {
  // The same for the baptism, with a start five months after the one for the birth, so two
  // untouched pickers do not open on a baptism before the birth.
  return date.value_or(QDate(2015, 6, 1));
}

// Builds the form from top to bottom and then fills it. The order matters: selectSource, the fill
// method and showDates use the choosers, fields and buttons directly and need them to exist. The
// language is taken once from the default locale and kept, so the texts set later match the
// captions made here.
FirstCommunionConsentDialog::FirstCommunionConsentDialog(platform::state::ProviderContainer &container,
                                                         std::optional<FirstCommunion> record,
                                                         std::function<void(std::optional<FirstCommunionConsentData>)> done,
                                                         QWidget *parent)
    : QWidget(parent), container_(container), done_(std::move(done)), language_(languageCodeOf(QLocale()).toLower()) {
  const UiLang l = byLanguageCode(language_);
  QWidget *body = nullptr;
  QVBoxLayout *column = communionDialogFrame(this, QStringLiteral("firstCommunionConsentDialog"), 640, &body);
  // The guarded pointer becomes null when the dialog is destroyed, which the close handler checks
  // before it touches done_.
  QPointer<FirstCommunionConsentDialog> self(this);
  column->addLayout(communionDialogHeader(
      this,
      catalogueOf(l).translate("FirstCommunionDialogs", "Zgoda na I Komunię poza parafią"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Oficjalny dokument A4 (PL / Łacina) z pieczęcią i podpisem proboszcza"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Zamknij"), 38, [self] {
        if (self && self->done_) self->done_(std::nullopt);
      }));

  // The source switch: three segments of equal width.
  auto *segments = new QHBoxLayout;
  segments->setSpacing(6);
  // Labels, icons and the loop below share one index, which is also the source number of
  // selectSource: 0 is typing by hand, 1 the first communion register, 2 the baptism register. A
  // new source needs an entry in each array and a higher loop limit.
  const QString labels[] = {
      catalogueOf(l).translate("FirstCommunionDialogs", "Wpis ręczny"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Z I Komunii"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Z Chrztów")};
  const UiIcon icons[] = {WidgetIcon::edit, AppIcon::menuBook, AppIcon::waterDrop};
  for (int i = 0; i < 3; ++i) {
    auto *segment = new QToolButton(body);
    segment->setObjectName(QStringLiteral("consentSource%1").arg(i));
    segment->setText(labels[i]);
    segment->setIcon(icons[i].icon(16, tokens().navy));
    segment->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    segment->setCheckable(true);
    segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    segment->setMinimumHeight(34);
    segment->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 8px; }"
                                          "QToolButton:checked { background: %2; font-weight: 600; }")
                               .arg(cssColor(withOpacity(currentTheme().scheme.outline, 0.4)),
                                    cssColor(withOpacity(tokens().gold, 0.2))));
    // The number is captured by value, so each segment keeps its own. The signal is clicked, which
    // setChecked does not emit, so selectSource can set the check marks without calling itself.
    connect(segment, &QToolButton::clicked, this, [this, i] { selectSource(i); });
    segments->addWidget(segment, 1);
    // The position in this list must equal the source number, because selectSource compares the
    // two.
    sources_.push_back(segment);
  }
  column->addLayout(segments);

  // The register choosers: the records of the current parish, in the provider's order.
  auto communions = std::make_shared<std::vector<FirstCommunion>>();
  // Works like communionBaptismSource: each successful run replaces the shared records and builds
  // one row for each, in the same order. The row shows the certificate number instead of a date.
  RecordPickerView::Source communionSource = [communions](platform::state::WidgetRef &ref) {
    const auto value = ref.watch(allFirstCommunionsProvider);
    RecordPickerSnapshot s;
    if (value.hasError()) s.error = value.errorText();
    else if (!value.hasValue()) s.loading = true;
    else {
      *communions = *value.valueOrNull();
      for (const FirstCommunion &c : *communions) {
        RecordPickerRow row;
        row.key = c.id;
        row.firstLine = c.firstName + QLatin1Char(' ') + c.lastName + QStringLiteral(" (akt: ") + c.certificateNumber +
                        QStringLiteral(")");
        s.rows.push_back(row);
      }
    }
    return s;
  };
  communionChooser_ = new RecordChooserField(
      container, catalogueOf(l).translate("FirstCommunionDialogs", "Wybierz dziecko z kartoteki I Komunii"),
      QCoreApplication::translate("FirstCommunionDialogs", "Błąd pobierania danych: %1"), communionSource, [this, communions](int i) {
        // The index refers to the records of the last successful load. The range check ignores a
        // negative index and one past the end of a list that has since become shorter.
        if (i >= 0 && i < int(communions->size())) onFirstCommunionSelected((*communions)[std::size_t(i)]);
      },
      body);
  communionChooser_->setObjectName(QStringLiteral("consentCommunionChooser"));
  auto baptisms = std::make_shared<std::vector<Baptism>>();
  // The source fills the vector and the callback below reads it, so both must be given the same
  // shared pointer.
  const RecordPickerView::Source baptismSource = communionBaptismSource(baptisms);
  baptismChooser_ = new RecordChooserField(
      container, catalogueOf(l).translate("FirstCommunionDialogs", "Wybierz dziecko z kartoteki ochrzczonych"),
      QCoreApplication::translate("FirstCommunionDialogs", "Błąd pobierania chrztów: %1"), baptismSource, [this, baptisms](int i) {
        if (i >= 0 && i < int(baptisms->size())) onBaptismSelected((*baptisms)[std::size_t(i)]);
      },
      body);
  baptismChooser_->setObjectName(QStringLiteral("consentBaptismChooser"));
  column->addWidget(communionChooser_);
  column->addWidget(baptismChooser_);

  childName_ = communionDialogEdit("consentChildName", QString(), WidgetIcon::account, body);
  // Stays out of sight until submit finds the name empty.
  nameError_ = communionDialogError("consentNameError", body);
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Imię i nazwisko dziecka *"),
      childName_, body, nameError_));

  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(12);
  birthDateButton_ = communionDialogDateButton("consentBirthDate", body);
  // The flag chooses the date that pickDate reads and writes: true for the birth, false for the
  // baptism.
  connect(birthDateButton_, &QPushButton::clicked, this, [this] { pickDate(true); });
  birthPlace_ = communionDialogEdit("consentBirthPlace", QString(), WidgetIcon::label, body);
  grid->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Data urodzenia"),
                                          birthDateButton_, body),
                  0, 0);
  grid->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Miejsce urodzenia"),
                                          birthPlace_, body),
                  0, 1);
  father_ = communionDialogEdit("consentFather", QString(), WidgetIcon::account, body);
  mother_ = communionDialogEdit("consentMother", QString(), WidgetIcon::account, body);
  grid->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Imię ojca"), father_, body),
                  1, 0);
  grid->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Imię matki (ew. panieńskie)"),
                                          mother_, body),
                  1, 1);
  column->addLayout(grid);
  address_ = communionDialogEdit("consentAddress", QString(), AppIcon::home, body);
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Adres zamieszkania rodziców i dziecka"),
      address_, body));
  // The three widgets of this row share the width in the ratio 4 : 5 : 3. Of 600 free pixels the
  // date gets about 200, the parish 250 and the act number 150.
  auto *baptismRow = new QHBoxLayout;
  baptismRow->setSpacing(12);
  baptismDateButton_ = communionDialogDateButton("consentBaptismDate", body);
  connect(baptismDateButton_, &QPushButton::clicked, this, [this] { pickDate(false); });
  baptismParish_ = communionDialogEdit("consentBaptismParish", QString(), AppIcon::church, body);
  actNumber_ = communionDialogEdit("consentActNumber", QString(), WidgetIcon::label, body);
  baptismRow->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Data chrztu"),
                                                baptismDateButton_, body),
                        4);
  baptismRow->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Parafia chrztu"),
                                                baptismParish_, body),
                        5);
  baptismRow->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Nr aktu chrztu"),
                                                actNumber_, body),
                        3);
  column->addLayout(baptismRow);
  destination_ = communionDialogEdit("consentDestination", QString(), WidgetIcon::label, body);
  // Has to come after the helper, which has just set the placeholder to the empty label.
  destination_->setPlaceholderText(QCoreApplication::translate("FirstCommunionDialogs", "np. Parafia pw. św. Wojciecha w Gnieźnie"));
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Parafia docelowa I Komunii Świętej"),
      destination_, body));

  auto *actions = new QHBoxLayout;
  actions->addStretch(1);
  auto *cancel = new QPushButton(catalogueOf(l).translate("FirstCommunionDialogs", "Anuluj"), body);
  cancel->setObjectName(QStringLiteral("consentCancel"));
  auto *generate = new QPushButton(catalogueOf(l).translate("FirstCommunionDialogs", "Generuj zgodę (A4)"),
                                   body);
  generate->setObjectName(QStringLiteral("consentGenerate"));
  generate->setIcon(UiIcon(AppIcon::print).icon(16, Qt::white));
  generate->setDefault(true);
  generate->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 16px; }")
                              .arg(cssColor(tokens().navy)));
  // Ends the dialog the same way as the close button in the header: an empty value, whatever has
  // been typed.
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (done_) done_(std::nullopt);
  });
  connect(generate, &QPushButton::clicked, this, [this] { submit(); });
  actions->addWidget(cancel);
  actions->addWidget(generate);
  column->addLayout(actions);

  // The residence starts empty: the parish's address is not the family's.
  if (record) {
    // Shows the first communion chooser, so the record that opened the dialog can be seen and
    // exchanged there.
    selectSource(1);
    onFirstCommunionSelected(record);
  } else {
    selectSource(0);
  }
  // Needed for the form without a record, whose date buttons have no text until now.
  showDates();
  resize(640, 760);
}

// Changes which chooser is visible and nothing else. Fields keep their content, so a user can fill
// the form from a register and go back to typing to correct it.
void FirstCommunionConsentDialog::selectSource(int source) {
  source_ = source;
  // Sets every segment, the clicked one included: clicking a checked segment unchecks it, and this
  // checks it again, so exactly one stays marked.
  for (int i = 0; i < int(sources_.size()); ++i) sources_[std::size_t(i)]->setChecked(i == source);
  communionChooser_->setVisible(source == 1);
  baptismChooser_->setVisible(source == 2);
}

// Overwrites the fields a first communion record can supply, typed text included. A value the
// record lacks empties its field, so nothing of a previously chosen child remains there. The
// residence and the destination parish are left as they are.
void FirstCommunionConsentDialog::onFirstCommunionSelected(const std::optional<FirstCommunion> &record) {
  if (!record) return;
  communionChooser_->showChosen(record->id);
  // The trim removes the joining space when one of the two names is empty.
  childName_->setText((record->firstName + QLatin1Char(' ') + record->lastName).trimmed());
  birthDate_ = communionDialogDay(record->birthDate);
  birthPlace_->setText(record->birthPlace.value_or(QString()));
  father_->setText(record->fatherName.value_or(QString()));
  mother_->setText(record->motherName.value_or(QString()));
  baptismDate_ = communionDialogDay(record->baptismDate);
  baptismParish_->setText(record->baptismParish.value_or(QString()));
  actNumber_->setText(record->baptismActNumber.value_or(QString()));
  // Setting the two date members changes nothing on screen by itself.
  showDates();
}

// The counterpart for a baptism record. It replaces the same fields, again leaving residence and
// destination alone, but has to compose the parents' names and find the parish of baptism in a
// different way.
void FirstCommunionConsentDialog::onBaptismSelected(const std::optional<Baptism> &record) {
  if (!record) return;
  baptismChooser_->showChosen(record->id());
  childName_->setText((record->baptizedFirstName() + QLatin1Char(' ') + record->baptizedLastName()).trimmed());
  birthDate_ = communionDialogDay(record->birthDate());
  // The baptism's place is where it was given, not a place of birth.
  birthPlace_->clear();
  father_->setText((record->father().firstName() + QLatin1Char(' ') + record->father().lastName()).trimmed());
  QString mother = (record->mother().firstName() + QLatin1Char(' ') + record->mother().lastName()).trimmed();
  const QString maiden = record->mother().maidenName().value_or(QString());
  // Gives "First Last (z d. Maiden)". Without a maiden name the brackets are left out.
  if (!maiden.isEmpty()) mother += QStringLiteral(" (z d. ") + maiden + QStringLiteral(")");
  mother_->setText(mother);
  baptismDate_ = communionDialogDay(record->baptismDate());
  // Read once at the moment of selection; it may be absent, which the fallback below allows for.
  const auto configuration = container_.read(parishConfigurationProvider);
  const QString place = record->birthPlace().trimmed();
  // Takes the record's place first, then the name of the configured parish, then an empty text.
  // The place was trimmed above, so one made of spaces counts as missing and also falls back.
  baptismParish_->setText(!place.isEmpty() ? place : configuration ? configuration->name() : QString());
  actNumber_->setText(record->baptismNumber());
  showDates();
}

// Copies the two date members to their buttons. It is the one place that does so, and the
// constructor, the fill methods and pickDate all end with it.
void FirstCommunionConsentDialog::showDates() {
  const UiLang l = byLanguageCode(language_);
  const QString none = catalogueOf(l).translate("FirstCommunionDialogs", "Wybierz datę");
  // Grey marks the prompt of an unset date. Setting a style sheet replaces the previous one, so
  // the plain variant is what removes the grey once a date is known.
  const QString muted = QStringLiteral("text-align: left; padding-left: 8px; color: %1;")
                            .arg(cssColor(currentTheme().scheme.onSurfaceVariant));
  const QString plain = QStringLiteral("text-align: left; padding-left: 8px;");
  birthDateButton_->setText(birthDate_ ? communionDialogDate(*birthDate_) : none);
  birthDateButton_->setStyleSheet(birthDate_ ? plain : muted);
  baptismDateButton_->setText(baptismDate_ ? communionDialogDate(*baptismDate_) : none);
  baptismDateButton_->setStyleSheet(baptismDate_ ? plain : muted);
}

// Opens the picker for one of the two dates and returns at once; the choice arrives later in the
// detached coroutine. Dismissing the picker leaves the date as it was.
void FirstCommunionConsentDialog::pickDate(bool birth) {
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  const QDate initial = birth ? birthDateProposal(birthDate_) : baptismDateProposal(baptismDate_);
  QPointer<FirstCommunionConsentDialog> self(this);
  // The lambda captures nothing and takes its values as parameters on purpose. Parameters are
  // copied into the coroutine and live until it ends, while captures would belong to the lambda
  // object, which is gone once pickDate returns.
  auto pick = [](QPointer<FirstCommunionConsentDialog> self, bool birth, QDate initial, QDate today) -> QCoro::Task<> {
    // The range runs from 1990 to today, and the start is moved into it: a stored date of
    // 03.05.1985 opens the picker on 01.01.1990.
    auto picking = ValidatedDateField::picker()(self, qBound(QDate(1990, 1, 1), initial, today), QDate(1990, 1, 1), today);
    const std::optional<QDate> day = co_await picking;
    // The dialog may have been destroyed while the picker was open, so self is checked again after
    // the wait and before any member is used.
    if (!self || !day) co_return;
    (birth ? self->birthDate_ : self->baptismDate_) = *day;
    self->showDates();
  };
  platform::state::detach(pick(self, birth, initial, today));
}

// Checks the one required field and hands the data over. With an empty name the dialog stays open
// and done_ is not called, so the user loses nothing.
void FirstCommunionConsentDialog::submit() {
  const UiLang l = byLanguageCode(language_);
  const QString name = childName_->text().trimmed();
  nameError_->setText(catalogueOf(l).translate("FirstCommunionDialogs", "Wprowadź imię i nazwisko dziecka"));
  // Set on every attempt, so a message from an earlier attempt disappears once the name is filled
  // in.
  nameError_->setVisible(name.isEmpty());
  if (name.isEmpty()) return;
  FirstCommunionConsentData data;
  data.childFullName = name;
  // Dates come from the members, not from the button texts, which may hold a prompt instead of a
  // date.
  data.birthDate = birthDate_;
  // The optional texts go through communionDialogText, so a blank field arrives as absent and not
  // as an empty text.
  data.birthPlace = communionDialogText(birthPlace_);
  data.fatherName = communionDialogText(father_);
  data.motherName = communionDialogText(mother_);
  data.residenceAddress = communionDialogText(address_);
  data.baptismDate = baptismDate_;
  data.baptismParish = communionDialogText(baptismParish_);
  data.baptismActNumber = communionDialogText(actNumber_);
  data.destinationParish = communionDialogText(destination_);
  if (done_) done_(data);
}

QCoro::Task<std::optional<FirstCommunionConsentData>> FirstCommunionConsentDialog::open(
    QWidget *context, platform::state::ProviderContainer &container, std::optional<FirstCommunion> record) {
  // The factory keeps a plain pointer, so the container must still exist when the route builds the
  // dialog.
  platform::state::ProviderContainer *c = &container;
  std::function<FirstCommunionConsentDialog *(ModalRoute *)> make = [c, record](ModalRoute *route) {
    // Turns the dialog's single callback into the two ways of closing the route, with a value or
    // without one. The dialog itself knows nothing of the route.
    return new FirstCommunionConsentDialog(*c, record, [route](std::optional<FirstCommunionConsentData> data) {
      if (data) route->pop(*data);
      else route->pop();
    });
  };
  return communionDialogShow<FirstCommunionConsentData, FirstCommunionConsentDialog>(context, make);
}

// --- the memorial certificate ---

QDate FirstCommunionDialog::baptismDateProposal(const std::optional<QDate> &date, const QDateTime &communion,
                                                const QDate &today) {
  // Without a date the proposal is 1 May nine years before the communion: a communion in 2024
  // gives 01.05.2015.
  const QDate proposal = date.value_or(QDate(communion.toLocalTime().date().year() - 9, 5, 1));
  // Keeps the result inside the range the picker accepts. A communion entered for 2040 would
  // propose 2031, and a day after today is moved back to today. Today must not lie before 1990, as
  // the bounds have to be in order.
  return qBound(QDate(1990, 1, 1), proposal, today);
}

// Follows the pattern of the consent dialog, with a switch in place of the three sources. The
// communion date is never empty: it starts as the current local moment, time of day included, and
// keeps that time until a day is picked.
FirstCommunionDialog::FirstCommunionDialog(platform::state::ProviderContainer &container,
                                           std::function<void(std::optional<FirstCommunionData>)> done, QWidget *parent)
    : QWidget(parent),
      container_(container),
      done_(std::move(done)),
      language_(languageCodeOf(QLocale()).toLower()),
      communionDate_(platform::system::nowUtc().toLocalTime()) {
  const UiLang l = byLanguageCode(language_);
  QWidget *body = nullptr;
  QVBoxLayout *column = communionDialogFrame(this, QStringLiteral("firstCommunionDialog"), 580, &body);
  // Guards the close handler in the same way as in the consent dialog.
  QPointer<FirstCommunionDialog> self(this);
  column->addLayout(communionDialogHeader(
      this,
      catalogueOf(l).translate("FirstCommunionDialogs", "Pamiątka I Komunii Świętej"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Wypełnij dane dziecka i uroczystości do druku pamiątki"),
      catalogueOf(l).translate("FirstCommunionDialogs", "Zamknij"), 34, [self] {
        if (self && self->done_) self->done_(std::nullopt);
      }));

  // The register box: a switch that shows the baptism picker.
  auto *box = new QFrame(body);
  box->setObjectName(QStringLiteral("communionRegisterBox"));
  box->setStyleSheet(QStringLiteral("#communionRegisterBox { background: %1; border-radius: 12px; }")
                         .arg(cssColor(withOpacity(tokens().gold, 0.12))));
  auto *boxRow = new QHBoxLayout(box);
  boxRow->setContentsMargins(14, 10, 14, 10);
  auto *glyph = new QLabel(box);
  // The pixmap is made for the pixel ratio of the screen, so the glyph stays sharp on scaled
  // displays.
  glyph->setPixmap(UiIcon(WidgetIcon::sync).pixmap(20, tokens().navy, devicePixelRatioF()));
  boxRow->addWidget(glyph);
  auto *boxTexts = new QVBoxLayout;
  auto *boxTitle = new QLabel(catalogueOf(l).translate("FirstCommunionDialogs", "Pobierz dane z kartoteki ochrzczonych"),
                              box);
  QFont bold = boxTitle->font();
  bold.setBold(true);
  boxTitle->setFont(bold);
  auto *boxHint = new QLabel(catalogueOf(l).translate("FirstCommunionDialogs", "Automatycznie uzupełni dane dziecka oraz datę chrztu"),
                             box);
  boxHint->setWordWrap(true);
  boxTexts->addWidget(boxTitle);
  boxTexts->addWidget(boxHint);
  boxRow->addLayout(boxTexts, 1);
  registerSwitch_ = new QCheckBox(box);
  registerSwitch_->setObjectName(QStringLiteral("communionRegisterSwitch"));
  // Both a click and a setChecked from code arrive here, since toggled reports every change of
  // state.
  connect(registerSwitch_, &QCheckBox::toggled, this, [this](bool on) { setRegisterMode(on); });
  boxRow->addWidget(registerSwitch_);
  column->addWidget(box);

  auto baptisms = std::make_shared<std::vector<Baptism>>();
  const RecordPickerView::Source baptismSource = communionBaptismSource(baptisms);
  // The picker's load failure is one line of its own, with no detail.
  RecordPickerView::Source plainFailure = [baptismSource](platform::state::WidgetRef &ref) {
    // Wraps the shared source and changes nothing but the error. The error stays set with an empty
    // text, so the picker still sees a failure and not an empty list; resetting it would hide that
    // the load failed.
    RecordPickerSnapshot s = baptismSource(ref);
    if (s.error) s.error = QString();
    return s;
  };
  baptismChooser_ = new RecordChooserField(
      container, catalogueOf(l).translate("FirstCommunionDialogs", "Wybierz ochrzczone dziecko"),
      QCoreApplication::translate("FirstCommunionDialogs", "Błąd ładowania chrztów: %1"), plainFailure, [this, baptisms](int i) {
        if (i >= 0 && i < int(baptisms->size())) onBaptismSelected((*baptisms)[std::size_t(i)]);
      },
      body);
  baptismChooser_->setObjectName(QStringLiteral("communionBaptismChooser"));
  // Matches the switch, which starts unchecked and sends no signal until it changes.
  baptismChooser_->setVisible(false);
  column->addWidget(baptismChooser_);

  auto *heading = new QLabel(catalogueOf(l).translate("FirstCommunionDialogs", "Dane kandydata i uroczystości"),
                             body);
  // Reuses the bold font made for the title of the register box.
  heading->setFont(bold);
  column->addWidget(heading);
  childName_ = communionDialogEdit("communionChildName", QString(), WidgetIcon::account, body);
  nameError_ = communionDialogError("communionNameError", body);
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Imię i nazwisko dziecka *"),
      childName_, body, nameError_));
  communionDateButton_ = communionDialogDateButton("communionDate", body);
  connect(communionDateButton_, &QPushButton::clicked, this, [this] { pickCommunionDate(); });
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Data I Komunii Świętej"),
      communionDateButton_, body));
  parish_ = communionDialogEdit("communionParish", QString(), AppIcon::church, body);
  parishError_ = communionDialogError("communionParishError", body);
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Nazwa parafii *"), parish_, body,
      parishError_));
  celebrant_ = communionDialogEdit("communionCelebrant", QString(), WidgetIcon::edit, body);
  column->addWidget(communionDialogLabelled(
      catalogueOf(l).translate("FirstCommunionDialogs", "Szafarz / Proboszcz"), celebrant_, body));
  baptismPlace_ = communionDialogEdit("communionBaptismPlace", QString(), AppIcon::waterDrop, body);
  column->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Miejsce chrztu (opcjonalnie)"),
                                            baptismPlace_, body));
  auto *baptismDateRow = new QWidget(body);
  auto *dateRow = new QHBoxLayout(baptismDateRow);
  dateRow->setContentsMargins(0, 0, 0, 0);
  baptismDateButton_ = communionDialogDateButton("communionBaptismDate", baptismDateRow);
  connect(baptismDateButton_, &QPushButton::clicked, this, [this] { pickBaptismDate(); });
  auto *clear = new QToolButton(baptismDateRow);
  clear->setObjectName(QStringLiteral("communionBaptismDateClear"));
  clear->setIcon(UiIcon(AppIcon::close).icon(14, currentTheme().scheme.onSurfaceVariant));
  clear->setAutoRaise(true);
  // The baptism date is optional, and this is the way back to none, as dismissing the picker keeps
  // the old value.
  connect(clear, &QToolButton::clicked, this, [this] {
    baptismDate_.reset();
    showDates();
  });
  baptismDateClear_ = clear;
  // The date button takes the free width, so it widens when showDates hides the clear button.
  dateRow->addWidget(baptismDateButton_, 1);
  dateRow->addWidget(clear);
  column->addWidget(communionDialogLabelled(catalogueOf(l).translate("FirstCommunionDialogs", "Data chrztu (opcjonalnie)"),
                                            baptismDateRow, body));
  column->addSpacing(12);
  auto *actions = new QHBoxLayout;
  actions->addStretch(1);
  auto *cancel = new QPushButton(catalogueOf(l).translate("FirstCommunionDialogs", "Anuluj"), body);
  cancel->setObjectName(QStringLiteral("communionCancel"));
  cancel->setFlat(true);
  auto *generate = new QPushButton(catalogueOf(l).translate("FirstCommunionDialogs", "Generuj pamiątkę"), body);
  generate->setObjectName(QStringLiteral("communionGenerate"));
  generate->setIcon(UiIcon(WidgetIcon::document).icon(16, Qt::white));
  generate->setDefault(true);
  generate->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 8px; padding: 8px 16px; }")
                              .arg(cssColor(tokens().navy)));
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (done_) done_(std::nullopt);
  });
  connect(generate, &QPushButton::clicked, this, [this] { submit(); });
  actions->addWidget(cancel);
  actions->addWidget(generate);
  column->addLayout(actions);

  // Without a parish configuration both fields start empty, and submit then insists on a parish
  // name. The prefilled texts are ordinary content that the user can change.
  if (const auto configuration = container.read(parishConfigurationProvider)) {
    parish_->setText(configuration->name());
    celebrant_->setText(QStringLiteral("Proboszcz Parafii"));
  }
  // Gives the date buttons their first text and hides the clear button, as no baptism date is set
  // yet.
  showDates();
  resize(580, 760);
}

// Can be called from the switch or from code, and leaves the mode, the switch and the chooser in
// agreement.
void FirstCommunionDialog::setRegisterMode(bool on) {
  registerMode_ = on;
  // When called from code, setChecked emits toggled and enters this method a second time with the
  // same value. The switch then already agrees, so the inner call goes no deeper.
  if (registerSwitch_->isChecked() != on) registerSwitch_->setChecked(on);
  // Off forgets the chosen baptism; the fields keep what was filled in.
  if (!on) baptismChooser_->showChosen(QString());
  baptismChooser_->setVisible(on);
}

// Takes the name, date and place of baptism from the record. The communion date, parish and
// celebrant belong to the ceremony and are not touched.
void FirstCommunionDialog::onBaptismSelected(const std::optional<Baptism> &record) {
  if (!record) return;
  baptismChooser_->showChosen(record->id());
  childName_->setText(record->baptizedFirstName() + QLatin1Char(' ') + record->baptizedLastName());
  baptismDate_ = communionDialogDay(record->baptismDate());
  // The baptism register keeps the place of baptism in its birth place field.
  baptismPlace_->setText(!record->birthPlace().isEmpty() ? record->birthPlace() : parish_->text());
  showDates();
}

// Brings the buttons in line with the date members. The communion date always has a value and
// needs no prompt; the baptism date has a prompt in grey for the unset case.
void FirstCommunionDialog::showDates() {
  const UiLang l = byLanguageCode(language_);
  communionDateButton_->setText(communionDialogDate(communionDate_.date()));
  baptismDateButton_->setText(baptismDate_ ? communionDialogDate(*baptismDate_)
                                           : catalogueOf(l).translate("FirstCommunionDialogs", "Nie określono (kliknij, aby wybrać)"));
  baptismDateButton_->setStyleSheet(
      baptismDate_ ? QStringLiteral("text-align: left; padding-left: 8px;")
                   : QStringLiteral("text-align: left; padding-left: 8px; color: %1;")
                         .arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
  // There is something to clear only while a date is set.
  baptismDateClear_->setVisible(baptismDate_.has_value());
}

void FirstCommunionDialog::pickCommunionDate() {
  QPointer<FirstCommunionDialog> self(this);
  // The values are parameters and not captures, because the coroutine outlives the lambda object,
  // as in the consent dialog.
  auto pick = [](QPointer<FirstCommunionDialog> self, QDate initial) -> QCoro::Task<> {
    auto picking = ValidatedDateField::picker()(self, initial, QDate(2000, 1, 1), QDate(2100, 1, 1));
    const std::optional<QDate> day = co_await picking;
    // Ends without a change when the picker was dismissed or the dialog is gone.
    if (!self || !day) co_return;
    // From here on the communion date is local midnight of the chosen day, in place of the moment
    // the dialog was opened.
    self->communionDate_ = QDateTime(*day, QTime(0, 0), Qt::LocalTime);
    self->showDates();
  };
  // The start is held within the picker's own limits of 2000 and 2100, so the two pairs of dates
  // must be changed together. Later days are allowed here because a certificate can be prepared
  // before the ceremony.
  platform::state::detach(pick(self, qBound(QDate(2000, 1, 1), communionDate_.date(), QDate(2100, 1, 1))));
}

void FirstCommunionDialog::pickBaptismDate() {
  // Fetched once, so the upper limit of the picker and the bound of the proposal are the same day
  // even around midnight.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  QPointer<FirstCommunionDialog> self(this);
  auto pick = [](QPointer<FirstCommunionDialog> self, QDate initial, QDate today) -> QCoro::Task<> {
    auto picking = ValidatedDateField::picker()(self, initial, QDate(1990, 1, 1), today);
    const std::optional<QDate> day = co_await picking;
    if (!self || !day) co_return;
    self->baptismDate_ = *day;
    self->showDates();
  };
  // The proposal depends on the communion date as it stands now, so choosing that date first gives
  // a closer start here.
  platform::state::detach(pick(self, baptismDateProposal(baptismDate_, communionDate_, today), today));
}

// Requires the child's name and the parish. Both are checked and both messages updated before the
// method returns, so a user who left the two fields empty sees the two errors at once.
void FirstCommunionDialog::submit() {
  const UiLang l = byLanguageCode(language_);
  const QString name = childName_->text().trimmed();
  const QString parish = parish_->text().trimmed();
  nameError_->setText(catalogueOf(l).translate("FirstCommunionDialogs", "Wprowadź imię i nazwisko"));
  nameError_->setVisible(name.isEmpty());
  parishError_->setText(catalogueOf(l).translate("FirstCommunionDialogs", "Wprowadź parafię"));
  parishError_->setVisible(parish.isEmpty());
  // Nothing has been sent yet at this point; the dialog stays open with its content.
  if (name.isEmpty() || parish.isEmpty()) return;
  FirstCommunionData data;
  data.childFullName = name;
  // Passed on with its time part, so a reader that wants the day should take its date.
  data.communionDate = communionDate_;
  data.parishName = parish;
  data.celebrant = communionDialogText(celebrant_);
  data.baptismPlace = communionDialogText(baptismPlace_);
  data.baptismDate = baptismDate_;
  if (done_) done_(data);
}

QCoro::Task<std::optional<FirstCommunionData>> FirstCommunionDialog::open(QWidget *context,
                                                                          platform::state::ProviderContainer &container) {
  // As in the consent dialog, the container is held by pointer and must exist until the dialog has
  // been built.
  platform::state::ProviderContainer *c = &container;
  std::function<FirstCommunionDialog *(ModalRoute *)> make = [c](ModalRoute *route) {
    return new FirstCommunionDialog(*c, [route](std::optional<FirstCommunionData> data) {
      // Cancel and close arrive here as an empty value and close the route without a result.
      if (data) route->pop(*data);
      else route->pop();
    });
  };
  return communionDialogShow<FirstCommunionData, FirstCommunionDialog>(context, make);
}

}  // namespace sarvel
