/*
 * Shows the form for a new or existing gift and stores it through the undoable changes of the
 * offering providers. The constructor fills the fields from the edited gift or with defaults;
 * after that, typing, dictation and a scan all write into the same widgets. Dictation goes through
 * a binder and can be taken back to a snapshot of the form, while a scan sets the fields directly.
 * save() reads the widgets, checks them and starts a detached coroutine that closes the dialog on
 * success or shows the failure. Work that may finish after the dialog is gone holds it through a
 * QPointer.
 */
#include "features/offerings/presentation/widgets/offering_form_dialog.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/registers/ui/register_form_dialog.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// The label starts hidden and takes no room in the form until save() has something to show in it.
QLabel *offeringFormError(const QString &name) {
  auto *label = new QLabel;
  label->setObjectName(name);
  label->setStyleSheet(QStringLiteral("color: #c62828;"));
  label->hide();
  return label;
}

// Blank text becomes an absent value, so the stored gift does not hold an empty or all-space
// description or donor.
std::optional<QString> offeringTrimmedOrNone(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  return t;
}

}  // namespace

// Reads an amount typed with a comma or a point: "12,50" gives 12.5. Text that is not a number as
// a whole, such as "12 zł", gives nothing, and so do zero and negative amounts.
std::optional<double> OfferingFormDialog::amountOf(const QString &text) {
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  // Written as !(v > 0) and not as v <= 0, so that NaN, which fails every comparison, is refused
  // too.
  if (!ok || !(v > 0)) return std::nullopt;
  return v;
}

namespace {

const QDate kFirstOfferingDay(2020, 1, 1);
// Tomorrow by the local calendar. It is worked out at each call, so the limit moves on if the
// dialog stays open past midnight.
QDate lastOfferingDay() { return platform::system::nowUtc().toLocalTime().date().addDays(1); }

}  // namespace

OfferingFormDialog::OfferingFormDialog(platform::state::ProviderContainer &container,
                                       std::optional<OfferingEntity> edited,
                                       std::vector<OfferingCategoryEntity> categories, QWidget *parent,
                                       bool startDictation)
    : QDialog(parent), container_(container), edited_(std::move(edited)) {
  setObjectName(QLatin1StringView("offeringFormDialog"));
  setWindowTitle(edited_ ? QCoreApplication::translate("OfferingFormDialog", "Edytuj ofiarę")
                         : QCoreApplication::translate("OfferingFormDialog", "Nowa ofiara"));
  setMinimumWidth(520);
  date_ = edited_ ? edited_->offeringDate : platform::system::nowUtc().toLocalTime();

  auto *form = new QFormLayout;
  // Wraps a field in its highlight and files it under a key. The key must equal the name under
  // which dictation binds the field, because applyDictatedFields() looks up these same keys in
  // dictated_.
  const auto lit = [this](const QString &key, QWidget *field) {
    auto *h = new AiFieldHighlight(field);
    h->setObjectName(key + QStringLiteral("Highlight"));
    highlights_.insert(key, h);
    return h;
  };
  category_ = new QComboBox;
  category_->setObjectName(QLatin1StringView("offeringCategory"));
  // The entry "—" at index 0 stands for no category. Later code relies on this: save() takes a
  // count above 1 to mean there is something to choose, and dictation takes index 0 as not chosen
  // yet.
  category_->addItem(QStringLiteral("—"), QString());
  // Inactive categories are not offered for a choice.
  for (const auto &c : categories)
    if (c.isActive) category_->addItem(c.name, c.id);
  // findData() gives -1 for a category that is missing from the list, for example one made
  // inactive since; the gift then opens at "—".
  if (edited_ && edited_->categoryId) category_->setCurrentIndex(std::max(0, category_->findData(*edited_->categoryId)));
  categoryError_ = offeringFormError(QStringLiteral("offeringCategoryError"));
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Kategoria"), lit(QStringLiteral("category"), category_));
  form->addRow(QString(), categoryError_);

  amount_ = new QLineEdit(edited_ ? QString::number(edited_->amount, 'f', 2) : QString());
  amount_->setObjectName(QLatin1StringView("offeringAmount"));
  amountError_ = offeringFormError(QStringLiteral("offeringAmountError"));
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Kwota (PLN)"), lit(QStringLiteral("amount"), amount_));
  form->addRow(QString(), amountError_);

  method_ = new QComboBox;
  method_->setObjectName(QLatin1StringView("offeringMethod"));
  // Cash comes first and is therefore the default of a new gift. Dictation tests for index 0, so a
  // change of this order changes what counts as an untouched method.
  for (PaymentMethod m : {PaymentMethod::cash, PaymentMethod::transfer, PaymentMethod::blik, PaymentMethod::stripe,
                          PaymentMethod::other})
    method_->addItem(PaymentMethods::label(m, interfaceCatalogueLanguage()),
                     PaymentMethods::name(m));
  // The stored name is normalised before the search, since the items hold the names from
  // PaymentMethods::name(). If none matches, the list falls back to cash.
  if (edited_) method_->setCurrentIndex(std::max(0, method_->findData(PaymentMethods::normalised(edited_->paymentMethod))));
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Metoda płatności"), lit(QStringLiteral("payment_method"), method_));

  // The application's date field: a typed day is taken as typed; the calendar is one way to set it.
  const Validator inRange = [](const std::optional<QString> &v) -> std::optional<QString> {
    // The range is tested only when the text reads as a day; other text gets no message from this
    // check. Both end days are allowed.
    const auto day = v ? ValidatedDateField::readDay(*v) : std::nullopt;
    if (!day) return std::nullopt;
    if (*day < kFirstOfferingDay || *day > lastOfferingDay())
      return QCoreApplication::translate("OfferingFormDialog", "Data ofiary musi być między %1 a %2").arg(kFirstOfferingDay.toString(QStringLiteral("dd.MM.yyyy")), lastOfferingDay().toString(QStringLiteral("dd.MM.yyyy")));
    return std::nullopt;
  };
  dateEdit_ = new ValidatedDateField(QStringLiteral("offeringDate"), QString(),
                                     new TextEditingController(date_.toString(QStringLiteral("dd.MM.yyyy")), this),
                                     inRange, [this](const QDate &d) {
                                       // A picked or typed day is taken at midnight; an untouched one keeps the time of day.
                                       date_ = QDateTime(d, QTime(0, 0), Qt::LocalTime);
                                     });
  // Marks that the user has worked in the date field, so that dictation no longer treats the day
  // as a mere default. Undoing a dictation does not clear the mark.
  connect(dateEdit_->input(), &QLineEdit::editingFinished, this, [this] { dateTouched_ = true; });
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Data ofiary"), lit(QStringLiteral("offering_date"), dateEdit_));

  description_ = new QLineEdit(edited_ ? edited_->description.value_or(QString()) : QString());
  description_->setObjectName(QLatin1StringView("offeringDescription"));
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Opis (opcjonalnie)"), lit(QStringLiteral("description"), description_));
  donor_ = new QLineEdit(edited_ ? edited_->donorName.value_or(QString()) : QString());
  donor_->setObjectName(QLatin1StringView("offeringDonor"));
  form->addRow(QCoreApplication::translate("OfferingFormDialog", "Ofiarodawca (opcjonalnie)"), lit(QStringLiteral("donor_name"), donor_));

  saveError_ = offeringFormError(QStringLiteral("offeringSaveError"));
  auto *cancel = new QPushButton(QCoreApplication::translate("OfferingFormDialog", "Anuluj"));
  cancel->setObjectName(QLatin1StringView("offeringCancel"));
  saveButton_ = new QPushButton(edited_ ? QCoreApplication::translate("OfferingFormDialog", "Zapisz") : QCoreApplication::translate("OfferingFormDialog", "Dodaj"));
  saveButton_->setObjectName(QLatin1StringView("offeringSave"));
  // Enter in the dialog saves it.
  saveButton_->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(saveButton_, &QPushButton::clicked, this, &OfferingFormDialog::save);
  auto *actions = new QHBoxLayout;
  // One scanned card or receipt fills the form; the user still saves it.
  auto *scan = registerFormScanButton([this] { scanIntoForm(); });
  scan->setObjectName(QLatin1StringView("formScan"));
  actions->addWidget(scan);
  actions->addStretch();
  actions->addWidget(cancel);
  actions->addWidget(saveButton_);

  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("offering");
  // The callbacks handed to the dictation button hold a guarded pointer: after the dialog is
  // destroyed they do nothing, and the snapshot comes back empty.
  QPointer<OfferingFormDialog> self(this);
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj ofiarę lub darowiznę");
  dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation.startListening = startDictation;
  dictation_ = new InlineDictationButton(dictation, this);

  auto *layout = new QVBoxLayout(this);
  // The window follows its content: grown for the listening panel, it shrinks
  // back for the one-line result, its buttons on screen.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(dictation_);
  layout->addLayout(form);
  layout->addWidget(saveError_);
  layout->addLayout(actions);
}

// The state of all six fields, also read back by undoDictation(), so the keys must match there.
// The lists are kept by their data and not by index, and the date as text, so that a half-typed
// day can return unchanged.
QVariantMap OfferingFormDialog::formSnapshot() const {
  return {{QStringLiteral("categoryId"), category_->currentData()},
          {QStringLiteral("amount"), amount_->text()},
          {QStringLiteral("paymentMethod"), method_->currentData()},
          {QStringLiteral("offeringDate"), dateEdit_->input()->text()},
          {QStringLiteral("description"), description_->text()},
          {QStringLiteral("donorName"), donor_->text()}};
}

// Merges one dictation into the form. Each field is bound under its main key and its alternatives,
// with a flag that tells the binder whether the field still holds its default, and a highlight
// key.
void OfferingFormDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return;
  // Taken only before the first of several dictations, so a single undo goes back to the form as
  // it was before all of them. An empty result has already returned and takes no snapshot.
  if (!beforeDictation_) beforeDictation_ = formSnapshot();
  auto binder = DictationFormBinder::fromMap(dictated_, map);
  const auto keys = [](std::initializer_list<const char *> list) {
    QStringList out;
    for (const char *k : list) out << QString::fromUtf8(k);
    return out;
  };
  // Binds one text line. The shape function cleans the spoken value before it is shown, and a line
  // of spaces alone counts as empty.
  const auto line = [&](QLineEdit *edit, const char *key, const QString &highlight, const QStringList &alternatives,
                        const std::function<QString(const QString &)> &shape) {
    binder.bindCustom(alternatives, QString::fromLatin1(key), [edit, shape](const QString &v) { edit->setText(shape(v)); },
                      edit->text().trimmed().isEmpty(), std::nullopt, highlight);
  };
  // The amount keeps its digits and its point, a comma read as a point.
  line(amount_, "amount", QStringLiteral("amount"), keys({"amount_num", "kwota", "ofiara", "wartosc"}), [](QString v) {
    // "1 250,50 zł" becomes "1250.50", which amountOf() can read. The limit of 128 leaves out
    // digits of other scripts, which isDigit() accepts as well.
    QString out;
    for (const QChar c : v.replace(QLatin1Char(','), QLatin1Char('.')))
      if ((c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.')) out += c;
    return out;
  });
  const auto same = [](const QString &v) { return v.trimmed(); };
  line(donor_, "donor_name", QStringLiteral("donor_name"),
       keys({"donor", "ofiarodawca", "darczyńca", "darczynca"}), same);
  line(description_, "description", QStringLiteral("description"),
       keys({"purpose", "cel", "opis", "tytul", "tytuł"}), same);
  // The value is looked up first, because the field is bound only when the spoken method is found
  // in the list; an unknown word leaves the choice alone.
  if (const auto method = binder.extractValue(QStringLiteral("payment_method"),
                                              keys({"metoda_platnosci", "sposob_platnosci"}))) {
    // A card payment is the electronic method of the book.
    const QString spoken = *method == QLatin1String("electronic") ? QStringLiteral("stripe") : *method;
    // For a new gift, index 0 is the untouched default. For an edited one, cash is a stored
    // choice, so the flag below is false there.
    const int index = method_->findData(PaymentMethods::normalised(spoken));
    if (index >= 0)
      binder.bindCustom(keys({"metoda_platnosci", "sposob_platnosci"}), QStringLiteral("payment_method"),
                        [this, index](const QString &) { method_->setCurrentIndex(index); },
                        !edited_ && method_->currentIndex() == 0, std::nullopt, QStringLiteral("payment_method"));
  }
  if (const auto day = binder.extractValue(QStringLiteral("offering_date"), keys({"date", "event_date", "data"}))) {
    const DictationDate read = DictationFormBinder::parseFlexibleDate(*day);
    // The limits are those of the typed date. A day outside them is not bound, and the date in the
    // field stays.
    if (read.date && kFirstOfferingDay <= *read.date && *read.date <= lastOfferingDay())
      binder.bindCustom(keys({"date", "event_date", "data"}), QStringLiteral("offering_date"),
                        [this, d = *read.date](const QString &) { dateEdit_->applyDate(d); },
                        !edited_ && !dateTouched_ && !dictated_.contains(QStringLiteral("offering_date")), std::nullopt,
                        QStringLiteral("offering_date"));
  }
  if (const auto name = binder.extractValue(QStringLiteral("category"), keys({"kategoria"}))) {
    // The match covers the whole name and ignores case, so "tace" finds "Tace".
    const int index = category_->findText(name->trimmed(), Qt::MatchFixedString);
    // Above 0 excludes both a name that was not found (-1) and the entry "—" (0).
    if (index > 0)
      binder.bindCustom(keys({"kategoria"}), QStringLiteral("category"),
                        [this, index](const QString &) { category_->setCurrentIndex(index); },
                        category_->currentIndex() == 0, std::nullopt, QStringLiteral("category"));
  }
  // All highlights are set again from dictated_, so a field that is not in it goes dark as well.
  for (auto it = highlights_.cbegin(); it != highlights_.cend(); ++it) it.value()->setLit(dictated_.contains(it.key()));
  const FieldMergeReport report = binder.finish();
  // The message also appears when nothing changed but some values were retained, so the user
  // learns why a spoken value is not in the form.
  if (report.changedAnything() || report.retained > 0)
    SarvelToast::info(this, report.generateUserMessage(languageCodeOf(QLocale())));
}

// Puts the whole form back to the snapshot, including fields edited by hand since the first
// dictation.
void OfferingFormDialog::undoDictation() {
  if (!beforeDictation_) return;
  // The snapshot is taken out and cleared in one step: a second undo does nothing, and the next
  // dictation starts from a fresh snapshot.
  const QVariantMap s = *std::exchange(beforeDictation_, std::nullopt);
  category_->setCurrentIndex(std::max(0, category_->findData(s.value(QStringLiteral("categoryId")))));
  amount_->setText(s.value(QStringLiteral("amount")).toString());
  method_->setCurrentIndex(std::max(0, method_->findData(s.value(QStringLiteral("paymentMethod")))));
  const QString dayText = s.value(QStringLiteral("offeringDate")).toString();
  // A readable day goes through applyDate(), as a dictated one does; anything else is put back as
  // raw text.
  if (const auto day = ValidatedDateField::readDay(dayText)) dateEdit_->applyDate(*day);
  else dateEdit_->input()->setText(dayText);
  description_->setText(s.value(QStringLiteral("description")).toString());
  donor_->setText(s.value(QStringLiteral("donorName")).toString());
  // Without this, the next dictation would still count the date as dictated, and the old
  // highlights would light up again.
  dictated_.clear();
  for (auto *h : highlights_) h->setLit(false);
}

// Checks the form, builds the gift and starts the save. The checks all run before the common
// return, so the user sees every error at once.
void OfferingFormDialog::save() {
  // A second call while the first save is still running would store a new gift twice, each time
  // under its own identifier.
  if (saving_) return;
  bool valid = true;
  // With no active category to pick, a gift may be saved without one; otherwise the choice is
  // required.
  const bool haveCategories = category_->count() > 1;
  const QString categoryId = category_->currentData().toString();
  categoryError_->setVisible(haveCategories && categoryId.isEmpty());
  categoryError_->setText(QCoreApplication::translate("OfferingFormDialog", "Wybierz kategorię"));
  valid = valid && !(haveCategories && categoryId.isEmpty());
  const auto amount = amountOf(amount_->text());
  // Two messages for one failed check: an empty field asks for an amount, while unreadable, zero
  // or negative input says it must be above 0.
  amountError_->setText(amount_->text().trimmed().isEmpty()
                            ? QCoreApplication::translate("OfferingFormDialog", "Podaj kwotę")
                            : QCoreApplication::translate("OfferingFormDialog", "Kwota musi być > 0"));
  amountError_->setVisible(!amount);
  const bool dateRead = !dateEdit_->validate();
  if (!valid || !amount || !dateRead) return;
  // What the field shows is what is stored, whichever way it was set.
  if (const auto day = ValidatedDateField::readDay(dateEdit_->input()->text()); day && *day != date_.toLocalTime().date())
    date_ = QDateTime(*day, QTime(0, 0), Qt::LocalTime);

  const QDateTime now = platform::system::nowUtc().toUTC();
  // Editing starts from a copy of the stored gift, so values without a field here, such as its
  // identifier, creation time and revision, are carried over.
  OfferingEntity o = edited_ ? *edited_ : OfferingEntity{};
  if (!edited_) {
    o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    o.createdAt = now;
    o.revision = 0;
  }
  // An edited gift keeps its old category when none is selected, which can get this far only when
  // the list offers no categories.
  if (!categoryId.isEmpty()) o.categoryId = categoryId;
  else if (!edited_) o.categoryId.reset();
  o.amount = *amount;
  o.currency = QStringLiteral("PLN");
  o.paymentMethod = method_->currentData().toString();
  o.description = offeringTrimmedOrNone(description_->text());
  o.donorName = offeringTrimmedOrNone(donor_->text());
  o.offeringDate = date_;
  o.updatedAt = now;
  // Changed content counts as not yet synchronised, even if the stored gift was.
  o.isSynced = false;
  o.isDeleted = false;

  // Set before the coroutine starts, since its first part may run at once, and it clears the flag
  // itself when the save ends.
  saving_ = true;
  saveButton_->setEnabled(false);
  QPointer<OfferingFormDialog> self(this);
  // A pointer to the container is taken now, because the coroutine may go on after the dialog and
  // its members are gone. The container itself has to outlive the save.
  auto *container = &container_;
  const bool update = edited_.has_value();
  // The lambda captures nothing and gets everything as parameters by value. Parameters are copied
  // into the coroutine's frame, while captures would die with the temporary lambda at the first
  // suspension.
  platform::state::detach([](QPointer<OfferingFormDialog> self, platform::state::ProviderContainer *container,
                             OfferingEntity o, bool update) -> QCoro::Task<> {
    auto saving = update ? undoableUpdateOffering(*container, o) : undoableAddOffering(*container, o);
    const auto failure = co_await saving;
    // The dialog may have been destroyed during the wait, so no member is touched before this
    // test.
    if (!self) co_return;
    self->saving_ = false;
    // Unlocked before the result is examined, so that after a failure the user can correct the
    // form and try again.
    self->saveButton_->setEnabled(true);
    if (failure) {
      self->saveError_->setText(QCoreApplication::translate("OfferingFormDialog", "Błąd: %1").arg(failure->message()));
      self->saveError_->show();
      co_return;
    }
    self->accept();
  }(self, container, o, update));
}

void OfferingFormDialog::scanIntoForm() {
  QPointer<OfferingFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> fill = [self](const ParishRecordDto &record) {
    if (!self) return;
    // The mapper fills gaps with defaults of its own, so the values below are tested against the
    // raw record or against those defaults before they reach the form. What passes replaces the
    // field's content, even if the user had typed something.
    const OfferingEntity read = ParishRecordMapper::toOffering(record, QString());
    // Only what the scan holds: the mapper's stand-ins (100 zł, today) are not shown as read.
    if (record.notes || record.placeOrParish || record.actNumber)
      if (const auto amount = self->amountOf(QString::number(read.amount)); amount && read.amount != 100.0)
        self->amount_->setText(QString::number(*amount, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    // A method that is not in the list gives -1 and leaves the current choice.
    const int method = self->method_->findData(read.paymentMethod);
    if (method >= 0 && record.notes) self->method_->setCurrentIndex(method);
    // The date is taken only if the record itself held one, so the mapper's default of today does
    // not replace the day in the field.
    if (record.dateOfSacrament && read.offeringDate.isValid()) self->dateEdit_->applyDate(read.offeringDate.date());
    // This text is the mapper's default description and tells nothing about the gift, so it is not
    // copied.
    if (read.description && read.description != QStringLiteral("Ofiara ze zdjęcia")) self->description_->setText(*read.description);
    if (read.donorName) self->donor_->setText(*read.donorName);
  };
  // The scan runs detached and calls fill when it has a record; by then the dialog may be closed,
  // which fill checks first.
  platform::state::detach(pickAndProcessSingleRecordOcr(this, container_, fill, QStringLiteral("ofiara")));
}

}  // namespace sarvel
