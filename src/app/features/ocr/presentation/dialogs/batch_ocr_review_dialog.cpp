/*
 * Shows the records read from scanned register pages so that a person can check, correct, select
 * and then store them. The working state is one list of records plus a list of selected indices
 * into it; filter, search and view choice decide just what is drawn. Handlers change that state
 * and then call rebuild(), which redraws counters, buttons and the current view from it. Editing,
 * bulk changes, adding pages, export, saving and closing are coroutines, so after a wait they test
 * whether the dialog still exists before touching it. show() wraps the whole in a modal and yields
 * whether something was saved.
 */
#include "features/ocr/presentation/dialogs/batch_ocr_review_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/utils/register_form_support.h"
#include "features/ocr/presentation/dialogs/inline_edit_record_dialog.h"
#include "features/ocr/data/parish_ocr_import_history_service.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/csv_sanitizer.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Treats a missing value and an empty string alike. A non-empty result proves that the optional
// holds a value, and the dereferences further down (*r.dateOfBirth and the like) rely on such a
// test having been made first.
QString reviewText(const std::optional<QString> &v) { return v.value_or(QString()); }

// Lower bounds are inclusive: 0.9 is green, 0.75 up to just under 0.9 is gold, the rest is red.
// The red limit is the same 0.75 that needsChecking() uses, so change both together or colour and
// filter will disagree.
QColor reviewConfidenceColour(double c) {
  if (c >= 0.9) return QColor(0x10, 0xB9, 0x81);
  if (c >= 0.75) return QColor(0xD4, 0xAF, 0x37);
  return QColor(0xE5, 0x39, 0x35);
}

// Rounds to a whole percent for display, while the thresholds compare the raw value: 0.748 is
// shown as 75% but is still coloured red and still counted among the records to check.
QString reviewPercent(double c) { return QString::number(qRound(c * 100)) + QLatin1Char('%'); }

// Derives text, border and fill from one colour: text and border use a darker shade, the fill uses
// the same colour at alpha 36 of 255. HexArgb is needed for the fill, since the plain name() would
// drop the alpha and paint it opaque.
QLabel *reviewBadge(const QString &text, const QColor &colour, const QString &name, QWidget *parent) {
  auto *badge = new QLabel(text, parent);
  badge->setObjectName(name);
  badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %1; border-radius: 10px; "
                                      "padding: 2px 10px; font-weight: 600; }")
                           .arg(colour.darker(130).name(), QColor(colour.red(), colour.green(), colour.blue(), 36).name(QColor::HexArgb)));
  return badge;
}

// Drops empty parts before joining, so a gap leaves no stray separator: {"", "Kos"} joined with a
// space gives "Kos", and a list of empty parts gives an empty string that callers test for.
QString reviewJoin(const QStringList &parts, const QString &separator) {
  QStringList kept;
  for (const QString &p : parts)
    if (!p.isEmpty()) kept << p;
  return kept.join(separator);
}

// Empty when both names are missing; the table and the cards then fall back to the notes, and
// after that to a substitute text.
QString reviewName(const ParishRecordDto &r) {
  return reviewJoin({reviewText(r.firstName), reviewText(r.lastName)}, QStringLiteral(" "));
}

// Needs a book or a page; an entry number alone gives an empty result. A missing half is shown as
// a dash: book "4", no page, entry "12" gives "Ks. 4/str. - poz. 12". buildCards() cuts off the
// first four characters, "Ks. ", so that prefix must keep its length.
QString reviewBookReference(const ParishRecordDto &r) {
  const QString book = reviewText(r.bookNumber);
  const QString page = reviewText(r.pageNumber);
  if (book.isEmpty() && page.isEmpty()) return {};
  QString ref = QStringLiteral("Ks. ") + (book.isEmpty() ? QStringLiteral("-") : book) + QStringLiteral("/str. ") +
                (page.isEmpty() ? QStringLiteral("-") : page);
  if (!reviewText(r.entryNumberInBook).isEmpty()) ref += QStringLiteral(" poz. ") + *r.entryNumberInBook;
  return ref;
}

// The maiden name is added just to a known first name: "Anna" and "Kos" give "Anna (z d. Kos)",
// while a maiden name alone gives an empty string and so no mother entry in the views.
QString reviewMother(const ParishRecordDto &r) {
  QString m = reviewText(r.motherName);
  if (!m.isEmpty() && !reviewText(r.motherMaidenName).isEmpty())
    m += QStringLiteral(" (z d. ") + *r.motherMaidenName + QLatin1Char(')');
  return m;
}

// The button shows a bare glyph, so the tooltip is what tells the user the action. The caller
// connects the click.
QToolButton *reviewIconButton(const QString &text, const QString &tooltip, const QString &name, QWidget *parent) {
  auto *b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(tooltip);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// The act's date, or for a death the day of death, which the funeral then takes.
bool hasReadableDate(const ParishRecordDto &r, const QString &registerCode) {
  // The constructor uses this test to add a warning, handleSave() to refuse the save. The second
  // date counts for "zgon" alone, in upper or lower case; in other registers a readable day of
  // death does not replace the date of the act.
  if (registers::RegisterFormSupport::parseFlexibleDate(reviewText(r.dateOfSacrament)).date) return true;
  return registerCode.toLower() == QLatin1String("zgon") &&
         registers::RegisterFormSupport::parseFlexibleDate(reviewText(r.dateOfDeath)).date;
}

}  // namespace

// Builds the fixed widgets once and leaves texts, counts and rows to rebuild(). alive_ is the
// marker that the coroutines watch through weak pointers to learn that the dialog has been
// destroyed during a wait.
BatchOcrReviewDialog::BatchOcrReviewDialog(BatchReviewInputs inputs, std::function<void(bool)> close, QWidget *parent)
    : QWidget(parent), in_(std::move(inputs)), close_(std::move(close)), alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("scanReview"));
  // A working copy: edits, deletions and added warnings change records_, while in_.records keeps
  // what was handed in. Warnings added here also move a record to the group to check, whatever its
  // confidence.
  records_ = in_.records;
  // A register that needs the date of its act says so when it cannot be read.
  if (needsReadableDate(in_.registerCode))
    for (ParishRecordDto &r : records_)
      if (!hasReadableDate(r, in_.registerCode))
        r.validationWarnings << QCoreApplication::translate("BatchOcrReviewDialog", "Nieczytelna data sakramentu – uzupełnij ją przed zapisem.");
  // An offering's amount is never made up: one that cannot be read is asked for.
  if (in_.registerCode.toLower() == QLatin1String("ofiara")) {
    // The test is loose on purpose of being simple to satisfy: one digit in the notes, the place
    // or the act number counts as an amount. Notes such as "ofiara 50" pass, while a record with
    // no digit in these three fields gets the warning.
    static const QRegularExpression number(QStringLiteral("\\d"));
    for (ParishRecordDto &r : records_)
      if (!reviewText(r.notes).contains(number) && !reviewText(r.placeOrParish).contains(number) &&
          !reviewText(r.actNumber).contains(number))
        r.validationWarnings << QCoreApplication::translate("BatchOcrReviewDialog", "Nieczytelna kwota – uzupełnij ją przed zapisem.");
  }
  // Everything starts selected, doubtful records included, so the reviewer unticks what should
  // stay out. The list holds positions in records_, which is why removing a record must also
  // renumber it, as removeIndices() does.
  for (int i = 0; i < int(records_.size()); ++i) selected_ << i;

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  auto *head = new QHBoxLayout;
  head->setSpacing(8);
  head->addWidget(new SarvelCircleLogo(34, std::nullopt, 1.2, this));
  auto *titles = new QVBoxLayout;
  auto *chips = new QHBoxLayout;
  // The trailing underscore is needed because "register" is a reserved word in C++.
  auto *register_ = reviewBadge(sacramentTitle(in_.registerCode), QColor(0x3F, 0x51, 0xB5),
                                QStringLiteral("scanReviewRegister"), this);
  chips->addWidget(register_);
  const QString parishName = in_.parishName.value_or(QString());
  // Without a parish name there is no chip, even when a code is known; the code is just an
  // addition in brackets after the name.
  if (!parishName.isEmpty()) {
    const QString code = in_.parishCode.value_or(QString());
    chips->addWidget(reviewBadge(code.isEmpty() ? parishName : parishName + QStringLiteral(" (") + code + QLatin1Char(')'),
                                 QColor(0x10, 0xB9, 0x81), QStringLiteral("scanReviewParish"), this));
  }
  chips->addStretch(1);
  titles->addLayout(chips);
  // Left without text here, like the average and selection badges below; rebuild() fills them in
  // at the end of the constructor.
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("scanReviewCount"));
  titles->addWidget(count_);
  head->addLayout(titles, 1);
  column->addLayout(head);

  auto *notice = new QLabel(QCoreApplication::translate("BatchOcrReviewDialog", "<b>Sprawdź dane przed zapisaniem</b><br>Sprawdź i zatwierdź każdy wpis. Nic nie "
                                "zapisze się w księdze bez Twojej zgody."),
                            this);
  notice->setObjectName(QStringLiteral("scanReviewNotice"));
  notice->setWordWrap(true);
  notice->setStyleSheet(QStringLiteral("QLabel { background: rgba(63,81,181,0.08); border: 1px solid rgba(63,81,181,0.35); "
                                       "border-radius: 8px; padding: 8px 12px; }"));
  column->addWidget(notice);

  auto *tools = new QHBoxLayout;
  tools->setSpacing(8);
  average_ = new QLabel(this);
  average_->setObjectName(QStringLiteral("scanReviewAverage"));
  tools->addWidget(average_);
  selectedBadge_ = new QLabel(this);
  selectedBadge_->setObjectName(QStringLiteral("scanReviewSelected"));
  tools->addWidget(selectedBadge_);
  filters_ = new QButtonGroup(this);
  filters_->setExclusive(true);
  // The loop number becomes the button's id, which is cast to Filter on a click and used again by
  // rebuild() to label the buttons. Ids, labels and the enum's values must stay in step: 0 shows
  // all, 1 those to check, 2 the sure ones.
  for (int f = 0; f < 3; ++f) {
    auto *b = new QPushButton(this);
    b->setCheckable(true);
    b->setChecked(f == 0);
    b->setObjectName(QStringLiteral("scanReviewFilter%1").arg(f));
    filters_->addButton(b, f);
    tools->addWidget(b);
  }
  // idClicked is sent for clicks, not for setChecked(), so setFilter() can tick the button itself
  // without being called again.
  connect(filters_, &QButtonGroup::idClicked, this, [this](int id) { setFilter(Filter(id)); });
  auto *search = new QLineEdit(this);
  search->setObjectName(QStringLiteral("scanReviewSearch"));
  search->setPlaceholderText(QCoreApplication::translate("BatchOcrReviewDialog", "Szukaj w wynikach..."));
  search->setClearButtonEnabled(true);
  // Runs on each change of the text, so the view narrows while the user types and widens again
  // when the field is cleared.
  connect(search, &QLineEdit::textChanged, this, [this](const QString &t) { setSearch(t); });
  tools->addWidget(search, 1);
  auto *tableSwitch = reviewIconButton(QStringLiteral("▤"), QCoreApplication::translate("BatchOcrReviewDialog", "Tabela"), QStringLiteral("scanReviewTableView"), this);
  auto *cardSwitch = reviewIconButton(QStringLiteral("▦"), QCoreApplication::translate("BatchOcrReviewDialog", "Karty"), QStringLiteral("scanReviewCardsView"), this);
  connect(tableSwitch, &QToolButton::clicked, this, [this] { setTableView(true); });
  connect(cardSwitch, &QToolButton::clicked, this, [this] { setTableView(false); });
  tools->addWidget(tableSwitch);
  tools->addWidget(cardSwitch);
  column->addLayout(tools);

  body_ = new QStackedWidget(this);
  body_->setObjectName(QStringLiteral("scanReviewBody"));
  empty_ = new QLabel(QCoreApplication::translate("BatchOcrReviewDialog", "Brak pozycji do wyświetlenia. Dodaj skan księgi."), body_);
  empty_->setObjectName(QStringLiteral("scanReviewEmpty"));
  empty_->setAlignment(Qt::AlignCenter);
  // The column count has to match the headings, the widths array and the column numbers used in
  // buildTable(). Columns 0 and 7 hold widgets, the others hold text items.
  table_ = new QTableWidget(0, 8, body_);
  table_->setObjectName(QStringLiteral("scanReviewTable"));
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("BatchOcrReviewDialog", "Wybór"), QCoreApplication::translate("BatchOcrReviewDialog", "Nr aktu"),
                                     QCoreApplication::translate("BatchOcrReviewDialog", "Imię i nazwisko / Podmiot"), QCoreApplication::translate("BatchOcrReviewDialog", "Data sakramentu"),
                                     QCoreApplication::translate("BatchOcrReviewDialog", "Urodzenie / Zgon"), QCoreApplication::translate("BatchOcrReviewDialog", "Osoby powiązane"),
                                     QCoreApplication::translate("BatchOcrReviewDialog", "Pewność"), QCoreApplication::translate("BatchOcrReviewDialog", "Akcje")});
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setFixedHeight(44);
  table_->verticalHeader()->setDefaultSectionSize(56);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(true);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table_->horizontalHeader()->setStretchLastSection(false);
  // Pixels in heading order, 1050 together. Each is a lower bound: a heading that asks for 95 in
  // the 80-wide confidence column gets 95.
  const int widths[] = {60, 110, 220, 120, 150, 220, 80, 90};
  // A heading longer in another language widens its column rather than being cut.
  for (int c = 0; c < 8; ++c)
    table_->setColumnWidth(c, std::max(widths[c], table_->horizontalHeader()->sectionSizeHint(c)));
  table_->setMinimumWidth(640);
  // A click on a row's text flips its selection. Under a filter the row number is not the record's
  // position, so the position is read from the item in column 1, where buildTable() stored it; a
  // row without that item yields -1 and is ignored. Column 7 is left out so that a click beside
  // its buttons does not change the selection.
  connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column == 7) return;
    const int index = table_->item(row, 1) ? table_->item(row, 1)->data(Qt::UserRole).toInt() : -1;
    if (index >= 0) toggleSelected(index, !selected_.contains(index));
  });
  // The scroll area is not kept in a member, so rebuild() reaches it by its place in the stack.
  // cards_ is just the inner widget that buildCards() fills.
  auto *cardsScroll = new QScrollArea(body_);
  cardsScroll->setObjectName(QStringLiteral("scanReviewCards"));
  cardsScroll->setWidgetResizable(true);
  cards_ = new QWidget(cardsScroll);
  cardsColumn_ = new QVBoxLayout(cards_);
  cardsColumn_->setSpacing(10);
  cardsScroll->setWidget(cards_);
  // The order matters: the table is page 0, the cards are page 1 and the empty notice is page 2.
  // rebuild() switches to the cards by the number 1, so a page put in between would be shown in
  // their place.
  body_->addWidget(table_);
  body_->addWidget(cardsScroll);
  body_->addWidget(empty_);
  body_->setMinimumHeight(360);
  column->addWidget(body_, 1);

  auto *actions = new QHBoxLayout;
  actions->setSpacing(12);
  all_ = new QCheckBox(QCoreApplication::translate("BatchOcrReviewDialog", "Wszystkie"), this);
  all_->setObjectName(QStringLiteral("scanReviewAll"));
  // Connected to clicked rather than toggled, because rebuild() sets this box from the selection
  // and a toggled signal would then run toggleAll() again.
  connect(all_, &QCheckBox::clicked, this, [this] { toggleAll(); });
  actions->addWidget(all_);
  // Used by the actions that start coroutines: the pointer turns null when the dialog is
  // destroyed, so a late call does nothing.
  QPointer<BatchOcrReviewDialog> self(this);
  // Captures by reference, which holds because it is called just within this constructor. The
  // action itself is moved into the button, so what it captures must stay valid for the button's
  // lifetime.
  const auto pill = [&](UiIcon icon, const QString &label, const QString &tooltip, const char *name,
                        std::function<void()> action, bool primary = false) {
    auto *b = new LiquidHoverExpandButton(icon, label, std::move(action),
                                          LiquidHoverExpandButton::Options{.tooltip = tooltip, .isPrimary = primary,
                                                                           .alwaysExpanded = true},
                                          this);
    b->setObjectName(QLatin1String(name));
    actions->addWidget(b);
    return b;
  };
  pill(WidgetIcon::checkCircle, QCoreApplication::translate("BatchOcrReviewDialog", "Zatwierdź pewne"),
       QCoreApplication::translate("BatchOcrReviewDialog", "Zaznacz tylko pozycje z wysoką pewnością (≥85%) bez uwag"), "scanReviewSure",
       [this] { selectHighConfidence(); });
  // Kept in a member because rebuild() disables it while nothing is selected;
  // openBulkFormulaWizard() makes the same test once more.
  bulk_ = pill(WidgetIcon::sparkle, QCoreApplication::translate("BatchOcrReviewDialog", "Hurtowe formuły"),
               QCoreApplication::translate("BatchOcrReviewDialog", "Zastosuj wspólnego szafarza, parafię, rok lub formułę do zaznaczonych pozycji"),
               "scanReviewBulk", [self] { if (self) platform::state::detach(self->openBulkFormulaWizard()); });
  pill(WidgetIcon::add, QCoreApplication::translate("BatchOcrReviewDialog", "Kolejny skan"), QCoreApplication::translate("BatchOcrReviewDialog", "Dodaj kolejną stronę A4 do tej samej partii"),
       "scanReviewMore", [self] { if (self) platform::state::detach(self->addScans()); });
  // Offered just when there is text to show; a raw text of nothing but blanks counts as none.
  if (!in_.rawText.value_or(QString()).trimmed().isEmpty())
    pill(WidgetIcon::document, QCoreApplication::translate("BatchOcrReviewDialog", "Tekst źródłowy"), QCoreApplication::translate("BatchOcrReviewDialog", "Podgląd surowego tekstu ze skanu (Ground Truth)"),
         "scanReviewRaw", [this] { showRawTranscription(); });
  pill(WidgetIcon::download, QCoreApplication::translate("BatchOcrReviewDialog", "Pobierz CSV"), QCoreApplication::translate("BatchOcrReviewDialog", "Eksportuj zweryfikowaną listę do pliku CSV"),
       "scanReviewCsv", [self] { if (self) platform::state::detach(self->exportToCsv()); });
  actions->addStretch(1);
  // The zero in the label is a placeholder that rebuild() replaces with the number selected, or
  // with the saving text while a save runs.
  save_ = pill(WidgetIcon::save, QCoreApplication::translate("BatchOcrReviewDialog", "Zapisz (0)"),
               QCoreApplication::translate("BatchOcrReviewDialog", "Zapisz zaznaczone pozycje bezpośrednio w księdze parafialnej"), "scanReviewSave",
               [self] { if (self) platform::state::detach(self->handleSave()); }, true);
  column->addLayout(actions);
  // Must come last: it dereferences the labels, filter buttons, pages and action buttons created
  // above.
  rebuild();
}

// The coroutines test expired(), which becomes true once this object's alive_ member is released.
// That works as long as they hold weak pointers: a strong copy kept across a wait would make a
// destroyed dialog look present.
BatchOcrReviewDialog::~BatchOcrReviewDialog() { *alive_ = false; }

bool BatchOcrReviewDialog::needsChecking(const ParishRecordDto &r) {
  return !r.validationWarnings.isEmpty() || r.confidence < 0.75;
}

// Names the exception, not the cases: an unknown or empty code also demands a date, so a new
// register without dates has to be added here.
bool BatchOcrReviewDialog::needsReadableDate(const QString &registerCode) {
  const QString c = registerCode.toLower();
  // Every register's act has its date; a family card has none.
  return c != QLatin1String("rodzina");
}

// Matches without regard to case. Two spellings each are accepted for communion and offerings, and
// an unknown code gets the general title rather than an empty chip.
QString BatchOcrReviewDialog::sacramentTitle(const QString &code) {
  const QString c = code.toLower();
  if (c == QLatin1String("chrzest")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Chrztów (Liber Baptisatorum)");
  if (c == QLatin1String("slub")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Małżeństw (Liber Matrimoniorum)");
  if (c == QLatin1String("zgon")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Zmarłych (Liber Defunctorum)");
  if (c == QLatin1String("bierzmowanie")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Bierzmowanych");
  if (c == QLatin1String("komunia") || c == QLatin1String("pierwsza_komunia"))
    return QCoreApplication::translate("BatchOcrReviewDialog", "Księga I Komunii Świętej (Liber Primocommunicantium)");
  if (c == QLatin1String("intencja")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Intencji Mszalnych");
  if (c == QLatin1String("rodzina")) return QCoreApplication::translate("BatchOcrReviewDialog", "Kartoteka Rodzin (Kolędowa)");
  if (c == QLatin1String("ofiara") || c == QLatin1String("ofiary")) return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Ofiar i Wpływów");
  return QCoreApplication::translate("BatchOcrReviewDialog", "Księga Parafialna");
}

// Works on a copy and overwrites just what the wizard supplied; an absent value leaves its field
// alone. The celebrant goes both into priestOrBishop and into the notes: notes "z wody" with
// celebrant "ks. Adam" become "z wody; Szafarz: ks. Adam". handleSave() later searches the notes
// for that label, so its spelling and the "; " separator are a contract between the two.
ParishRecordDto BatchOcrReviewDialog::applyBulkFormula(const ParishRecordDto &record, const BulkFormulaResult &v) {
  ParishRecordDto r = record;
  QString notes = reviewText(record.notes);
  if (v.celebrant)
    notes = (notes.isEmpty() ? QString() : notes + QStringLiteral("; ")) + QStringLiteral("Szafarz: ") + *v.celebrant;
  // Appended after the celebrant, so both may end up in the notes, in this order.
  if (v.formula) notes = notes.isEmpty() ? *v.formula : notes + QStringLiteral("; ") + *v.formula;
  if (v.celebrant || v.formula) r.notes = notes;
  if (v.celebrant) r.priestOrBishop = v.celebrant;
  if (v.year) {
    // A date that already holds a four-digit year keeps it: the year fills gaps, it never makes a second one.
    static const QRegularExpression fourDigits(QStringLiteral("\\d{4}"));
    // Worked cases for the year 1924: an empty date becomes "1924", "12.05." becomes "12.05.1924",
    // and "12.05" gets the missing dot and also becomes "12.05.1924". "12.05.1923" stays as it
    // was, since it already has four digits in a row.
    const QString old = reviewText(record.dateOfSacrament).trimmed();
    if (old.isEmpty())
      r.dateOfSacrament = v.year;
    else if (old.contains(*v.year) || old.contains(fourDigits))
      r.dateOfSacrament = record.dateOfSacrament;
    else if (old.endsWith(QLatin1Char('.')))
      r.dateOfSacrament = old + *v.year;
    else
      r.dateOfSacrament = old + QLatin1Char('.') + *v.year;
  }
  // Unlike the year, the parish replaces whatever was read before.
  if (v.parish) r.placeOrParish = v.parish;
  return r;
}

// Static and free of widget state, so it depends on its argument alone. The heading row comes
// first even for an empty list.
QList<QVariantList> BatchOcrReviewDialog::csvRows(const std::vector<ParishRecordDto> &records) {
  // Twenty-six headings, and each record below must supply its twenty-six cells in the same order.
  // Nothing checks this: a cell added in one place alone would shift the columns that follow it.
  QList<QVariantList> rows;
  rows << QVariantList{QStringLiteral("Nr aktu"),
                       QStringLiteral("Rodzaj księgi"),
                       QStringLiteral("Imię"),
                       QStringLiteral("Nazwisko"),
                       QStringLiteral("Imię bierzmowania / Patrona"),
                       QStringLiteral("Nazwisko rodowe"),
                       QStringLiteral("Data sakramentu"),
                       QStringLiteral("Data urodzenia"),
                       QStringLiteral("Data zgonu"),
                       QStringLiteral("Przyczyna zgonu"),
                       QStringLiteral("Ojciec / Mąż"),
                       QStringLiteral("Matka / Żona"),
                       QStringLiteral("Data ur. męża"),
                       QStringLiteral("Data ur. żony"),
                       QStringLiteral("Świadkowie / Chrzestni"),
                       QStringLiteral("Parafia świadków"),
                       QStringLiteral("Szafarz / Kapłan"),
                       QStringLiteral("Parafia / Miejsce"),
                       QStringLiteral("Szkoła"),
                       QStringLiteral("Klasa"),
                       QStringLiteral("Nr księgi"),
                       QStringLiteral("Nr strony"),
                       QStringLiteral("Nr pozycji w księdze"),
                       QStringLiteral("Uwagi i formuły"),
                       QStringLiteral("Pewność odczytu"),
                       QStringLiteral("Ostrzeżenia weryfikacji")};
  // Missing values become empty cells, so the columns stay aligned. Several witnesses share one
  // cell with ", " between them, and several warnings share one with "; ", the character that also
  // separates the file's columns, so the quoting is left to CsvSanitizer.
  for (const ParishRecordDto &r : records)
    rows << QVariantList{reviewText(r.actNumber),          r.sacramentType,
                         reviewText(r.firstName),          reviewText(r.lastName),
                         reviewText(r.confirmationName),   reviewText(r.motherMaidenName),
                         reviewText(r.dateOfSacrament),    reviewText(r.dateOfBirth),
                         reviewText(r.dateOfDeath),        reviewText(r.causeOfDeath),
                         reviewText(r.fatherName),         reviewText(r.motherName),
                         reviewText(r.husbandBirthDate),   reviewText(r.wifeBirthDate),
                         r.godparentsOrWitnesses.join(QStringLiteral(", ")), reviewText(r.witnessOriginParish),
                         reviewText(r.priestOrBishop),     reviewText(r.placeOrParish),
                         reviewText(r.schoolName),         reviewText(r.className),
                         reviewText(r.bookNumber),         reviewText(r.pageNumber),
                         reviewText(r.entryNumberInBook),  reviewText(r.notes),
                         reviewPercent(r.confidence),      r.validationWarnings.join(QStringLiteral("; "))};
  return rows;
}

// The time goes down to the minute, so two exports of one register within the same minute propose
// the same name. The caller must pass local time; no conversion is made here.
QString BatchOcrReviewDialog::csvFileName(const QString &code, const QDateTime &localNow) {
  return QStringLiteral("skan_ocr_") + code + QLatin1Char('_') + localNow.toString(QStringLiteral("yyyyMMdd_HHmm")) +
         QStringLiteral(".csv");
}

// Returns positions in records_, in ascending order, not row numbers. If records 1 and 3 of five
// need checking, that filter gives {1, 3}, and the table's second row stands for record 3. Filter
// and search must both let a record through.
std::vector<int> BatchOcrReviewDialog::visibleIndices() const {
  std::vector<int> out;
  // Both sides are lowercased, so case does not matter. A match anywhere in one of the five fields
  // below is enough; dates, parents and witnesses are not searched.
  const QString needle = search_.toLower();
  for (int i = 0; i < int(records_.size()); ++i) {
    const ParishRecordDto &r = records_[std::size_t(i)];
    if (filter_ == toCheck && !needsChecking(r)) continue;
    if (filter_ == sure && needsChecking(r)) continue;
    if (!needle.isEmpty()) {
      const QStringList texts = {reviewText(r.firstName), reviewText(r.lastName), reviewText(r.actNumber),
                                 reviewText(r.notes), reviewText(r.placeOrParish)};
      if (std::none_of(texts.begin(), texts.end(), [&](const QString &t) { return t.toLower().contains(needle); }))
        continue;
    }
    out.push_back(i);
  }
  return out;
}

// Counts over the whole list, regardless of filter and search, so the numbers on the filter
// buttons do not change while the user types.
int BatchOcrReviewDialog::warningsCount() const {
  return int(std::count_if(records_.begin(), records_.end(), [](const ParishRecordDto &r) { return needsChecking(r); }));
}

// The empty list is handled first because the division below would otherwise be by zero. Scores of
// 0.9 and 0.6 give 0.75, shown as 75%.
double BatchOcrReviewDialog::averageConfidence() const {
  if (records_.empty()) return 0;
  double sum = 0;
  for (const auto &r : records_) sum += r.confidence;
  return sum / double(records_.size());
}

// Ticks the matching button too, so a call from code leaves buttons and list in agreement. The
// selection is untouched: records hidden by a filter stay selected and are still exported and
// saved.
void BatchOcrReviewDialog::setFilter(Filter filter) {
  filter_ = filter;
  if (auto *b = filters_->button(int(filter))) b->setChecked(true);
  rebuild();
}

// Trimmed here, so a search of blanks alone counts as no search and shows everything.
void BatchOcrReviewDialog::setSearch(const QString &text) {
  search_ = text.trimmed();
  rebuild();
}

void BatchOcrReviewDialog::setTableView(bool table) {
  tableView_ = table;
  rebuild();
}

// Removing first keeps each position in the list once, which the comparisons of selected_.size()
// with the record count rely on. A newly ticked record goes to the end: from {0, 1, 2}, unticking
// and ticking 0 gives {1, 2, 0}, and saving and export follow that order. The index is not checked
// here, so callers must pass a valid one.
void BatchOcrReviewDialog::toggleSelected(int index, bool selected) {
  selected_.removeAll(index);
  if (selected) selected_ << index;
  rebuild();
}

// Decides by the selection, not by the state of the box: a full selection is cleared, a partial or
// empty one becomes full. It covers the records that the filter hides as well.
void BatchOcrReviewDialog::toggleAll() {
  const bool everything = !records_.empty() && selected_.size() == int(records_.size());
  selected_.clear();
  if (!everything)
    for (int i = 0; i < int(records_.size()); ++i) selected_ << i;
  rebuild();
}

void BatchOcrReviewDialog::selectHighConfidence() {
  selected_.clear();
  for (int i = 0; i < int(records_.size()); ++i)
    if (records_[std::size_t(i)].confidence >= 0.85 && records_[std::size_t(i)].validationWarnings.isEmpty()) selected_ << i;
  rebuild();
  SarvelToast::success(this, QCoreApplication::translate("BatchOcrReviewDialog",
                                                   "Zaznaczono %1 pozycji zweryfikowanych z wysoką pewnością (≥85%).")
                           .arg(QString::number(selected_.size())),
                       2000);
}

// Removes records and keeps the selection pointing at the same people. It does not redraw, so the
// caller must follow with rebuild().
void BatchOcrReviewDialog::removeIndices(QList<int> indices) {
  // Highest first, so that an erase does not move the positions still to be removed. With
  // selection {1, 3, 4}, removing 3 and 1 first gives {1, 3} and then {2}: the former record 4,
  // now in place 2, stays selected.
  std::sort(indices.begin(), indices.end(), std::greater<int>());
  // Duplicates stand side by side after the sort. Left in, a repeated position would delete the
  // record that had just moved into the gap.
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (int index : indices) {
    // Positions outside the list are skipped, not reported.
    if (index < 0 || index >= int(records_.size())) continue;
    records_.erase(records_.begin() + index);
    // Drops the removed position and moves each higher one down by one, keeping the order in which
    // records were ticked.
    QList<int> kept;
    for (int s : selected_)
      if (s != index) kept << (s > index ? s - 1 : s);
    selected_ = kept;
  }
}

// Takes the record off the review list alone; nothing is written to or removed from the register.
// Rows and cards call it queued, because the redraw replaces the very button that was clicked.
void BatchOcrReviewDialog::deleteRecord(int index) {
  removeIndices({index});
  rebuild();
}

QCoro::Task<> BatchOcrReviewDialog::editRecord(int index) {
  if (index < 0 || index >= int(records_.size())) co_return;
  // A weak pointer on the coroutine's own frame can still be read after the dialog is gone,
  // whereas a member could not.
  std::weak_ptr<bool> alive = alive_;
  auto editing = InlineEditRecordDialog::show(this, records_[std::size_t(index)], in_.registerCode);
  const std::optional<ParishRecordDto> corrected = co_await editing;
  // Nothing changes when the dialog was destroyed meanwhile, the edit was cancelled or the list
  // has become too short for this position. The expired test stands first because the last one
  // reads a member.
  if (alive.expired() || !corrected || index >= int(records_.size())) co_return;
  records_[std::size_t(index)] = *corrected;
  rebuild();
}

QCoro::Task<> BatchOcrReviewDialog::openBulkFormulaWizard() {
  if (selected_.isEmpty()) co_return;
  std::weak_ptr<bool> alive = alive_;
  // The remembered names are suggestions for the wizard; without a preference store the list is
  // simply empty.
  const QStringList priests =
      in_.preferences ? ParishOcrImportHistoryService::getRememberedPriests(*in_.preferences, in_.parishId) : QStringList();
  auto asking = BulkFormulaDialog::show(this, int(selected_.size()), in_.registerCode, priests);
  const std::optional<BulkFormulaResult> values = co_await asking;
  if (!values || alive.expired()) co_return;
  // A celebrant typed in is stored for later suggestions before the values are applied. This is a
  // second wait, so the existence test has to be repeated after it.
  if (values->celebrant && in_.preferences) {
    auto remembering = ParishOcrImportHistoryService::rememberPriest(*in_.preferences, in_.parishId, *values->celebrant);
    co_await remembering;
    if (alive.expired()) co_return;
  }
  // Reads the selection after the waits, so the values go to what is ticked at this moment, and
  // the message below counts the same records.
  for (int i : selected_) records_[std::size_t(i)] = applyBulkFormula(records_[std::size_t(i)], *values);
  rebuild();
  SarvelToast::success(this, QCoreApplication::translate("BatchOcrReviewDialog", "Zastosowano hurtowe formuły dla %1 pozycji.").arg(QString::number(selected_.size())));
}

// Does nothing when the caller gave no way to add pages. An empty or missing result leaves the
// list as it was.
QCoro::Task<> BatchOcrReviewDialog::addScans() {
  if (!in_.addMore) co_return;
  std::weak_ptr<bool> alive = alive_;
  auto adding = in_.addMore();
  const std::optional<std::vector<ParishRecordDto>> more = co_await adding;
  if (alive.expired() || !more || more->empty()) co_return;
  // Appending leaves the existing positions valid, so the selection needs no renumbering. With
  // three records present, two new ones get positions 3 and 4 and are ticked like the first batch.
  for (const ParishRecordDto &r : *more) {
    records_.push_back(r);
    selected_ << int(records_.size()) - 1;
  }
  rebuild();
}

// Element k of the result is the record at selected_[k]. handleSave() depends on this pairing to
// find out which records were stored before a failure.
std::vector<ParishRecordDto> BatchOcrReviewDialog::selectedRecords() const {
  std::vector<ParishRecordDto> out;
  for (int i : selected_) out.push_back(records_[std::size_t(i)]);
  return out;
}

QCoro::Task<> BatchOcrReviewDialog::exportToCsv() {
  // Copied before the wait, so changes made while the file is being saved do not affect what is
  // written.
  const std::vector<ParishRecordDto> chosen = selectedRecords();
  if (chosen.empty()) {
    SarvelToast::info(this, QCoreApplication::translate("BatchOcrReviewDialog", "Zaznacz co najmniej jedną pozycję do eksportu."), 4000);
    co_return;
  }
  std::weak_ptr<bool> alive = alive_;
  const QString name = csvFileName(in_.registerCode, platform::system::nowUtc().toLocalTime());
  std::optional<QString> path;
  // The message is carried out of the try block, because the toast needs the dialog and its
  // existence must be tested first.
  QString error;
  try {
    auto saving = CrossPlatformFileSaver::saveCsv(CsvSanitizer::toCsv(csvRows(chosen), QLatin1Char(';')), name);
    path = co_await saving;
  } catch (const std::exception &e) {
    error = QString::fromUtf8(e.what());
  }
  if (alive.expired()) co_return;
  if (!error.isEmpty()) {
    SarvelToast::error(this, QCoreApplication::translate("BatchOcrReviewDialog", "Nie udało się zapisać pliku CSV: %1").arg(error));
    co_return;
  }
  // If the saver returns no path and raises nothing, the export ends without a message.
  if (path) SarvelToast::success(this, QCoreApplication::translate("BatchOcrReviewDialog", "Pobrano plik CSV z rozpoznanymi aktami: %1").arg(*path));
}

// Runs in fixed stages: refuse an empty or undated selection, lock the button, hand the records to
// onSave, then either take off the list what was stored or remember the import and close with
// true.
QCoro::Task<> BatchOcrReviewDialog::handleSave() {
  // Stops a second click from storing the same records twice; the disabled button is just the
  // visible side of this flag.
  if (saving_) co_return;
  const std::vector<ParishRecordDto> chosen = selectedRecords();
  if (chosen.empty()) {
    SarvelToast::info(this, QCoreApplication::translate("BatchOcrReviewDialog", "Zaznacz co najmniej jedną pozycję do zapisania."), 4000);
    co_return;
  }
  // A date the register needs is never made up: the reviewer gives it first.
  if (needsReadableDate(in_.registerCode)) {
    // One record without a readable date stops the whole save, so nothing is stored in part for
    // this reason. The message counts from 1: positions 0 and 4 are reported as "1, 5", matching
    // the "Pozycja" numbers in the views. The test looks at the current records, so it also covers
    // those edited or added later.
    QStringList missing;
    for (int i : selected_)
      if (!hasReadableDate(records_[std::size_t(i)], in_.registerCode))
        missing << QString::number(i + 1);
    if (!missing.isEmpty()) {
      SarvelToast::error(this, QCoreApplication::translate("BatchOcrReviewDialog", "Uzupełnij datę sakramentu przed zapisem (pozycje: %1").arg(missing.join(QStringLiteral(", "))) + QStringLiteral(")."));
      co_return;
    }
  }
  std::weak_ptr<bool> alive = alive_;
  // The positions belonging to chosen, in the same order. Ticks changed during the wait alter
  // selected_ but not this copy.
  const QList<int> sent = selected_;
  saving_ = true;
  // Redrawn before the wait, so that the button shows the saving text and is disabled while the
  // records are being stored.
  rebuild();
  // An optional rather than an empty string, so that an exception without a message still counts
  // as a failure.
  std::optional<QString> failure;
  QList<int> stored;
  try {
    if (in_.onSave) {
      auto saving = in_.onSave(chosen);
      co_await saving;
    }
  } catch (const ScanSaveFailure &e) {
    // Handled apart from the other exceptions because it says which positions had already been
    // stored; after the others that list stays empty and the records remain for another try.
    failure = QString::fromUtf8(e.what());
    stored = e.storedPositions();
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  } catch (...) {
    failure = QCoreApplication::translate("BatchOcrReviewDialog", "nieznany błąd");
  }
  if (alive.expired()) co_return;
  if (failure) {
    // Released first, so that the redraw below offers the save button again.
    saving_ = false;
    // What was stored before the failure is in the register now: it leaves the list.
    QList<int> storedIndices;
    // The reported positions count within chosen, so they are translated through sent. With sent
    // {4, 0, 2} and stored positions 0 and 1, records 4 and 0 leave the list; the former record 2
    // moves to place 1 and stays selected. A retry therefore does not send the stored ones again.
    // Positions out of range are ignored.
    for (int position : stored)
      if (position >= 0 && position < sent.size()) storedIndices << sent[position];
    removeIndices(storedIndices);
    rebuild();
    SarvelToast::error(this, QCoreApplication::translate("BatchOcrReviewDialog", "Błąd zapisu do księgi: %1").arg(*failure));
    co_return;
  }
  if (in_.preferences) {
    auto recording = ParishOcrImportHistoryService::recordImport(*in_.preferences, in_.parishCode, in_.parishId, chosen,
                                                                 in_.registerCode);
    co_await recording;
    // Picks up the name after the label that applyBulkFormula() writes, or that the scan itself
    // contained. It ends at a semicolon, comma or line break: "z wody; Szafarz: ks. Adam, wikary"
    // gives "ks. Adam".
    static const QRegularExpression celebrant(QStringLiteral("Szafarz:\\s*([^;,\\n]+)"));
    for (const ParishRecordDto &r : chosen) {
      const QString notes = reviewText(r.notes);
      if (!notes.contains(QStringLiteral("Szafarz:"))) continue;
      const QString name = celebrant.match(notes).captured(1).trimmed();
      // Covers a label with nothing usable behind it: in "Szafarz: ;" the pattern matches a single
      // blank, which the trimming turns into an empty name.
      if (name.isEmpty()) continue;
      auto remembering = ParishOcrImportHistoryService::rememberPriest(*in_.preferences, in_.parishId, name);
      co_await remembering;
    }
  }
  if (alive.expired()) co_return;
  saving_ = false;
  // Kept as the last step, since closing pops the route that shows this dialog; no member should
  // be touched after it.
  if (close_) close_(true);
}

// The way out for a dismissal: show() sends the route's dismiss request here. With an empty list
// there is nothing to lose, so it closes at once; otherwise the user must confirm.
QCoro::Task<> BatchOcrReviewDialog::requestClose() {
  // A repeated dismissal while the question is open would put a second question on top of the
  // first.
  if (asking_) co_return;
  if (records_.empty()) {
    if (close_) close_(false);
    co_return;
  }
  std::weak_ptr<bool> alive = alive_;
  asking_ = true;
  ConfirmDialogOptions options;
  // %n lets the translation choose the plural form that fits the number of records.
  options.content = QCoreApplication::translate("BatchOcrReviewDialog", "Odczytane pozycje (%n) nie zostaną zapisane w księdze.", nullptr,
                                                int(records_.size()));
  options.confirmText = QCoreApplication::translate("BatchOcrReviewDialog", "Zamknij bez zapisu");
  options.cancelText = QCoreApplication::translate("BatchOcrReviewDialog", "Wróć do przeglądu");
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("BatchOcrReviewDialog", "Zamknąć bez zapisu?"), options);
  const std::optional<bool> answer = co_await asking;
  if (alive.expired()) co_return;
  asking_ = false;
  // A question closed without an answer counts as "no", so the review stays open and the list is
  // kept.
  if (answer.value_or(false) && close_) close_(false);
}

void BatchOcrReviewDialog::showRawTranscription() {
  // Copied into the dialog builder and from there into the copy button, so neither has to reach
  // back into this dialog for the text.
  const QString text = in_.rawText.value_or(QString());
  QPointer<BatchOcrReviewDialog> self(this);
  openPremiumDialog(this, [text, self](ModalRoute *route) -> QWidget * {
    auto *view = new QPlainTextEdit(text);
    view->setObjectName(QStringLiteral("scanRawText"));
    view->setReadOnly(true);
    view->setFont(QFont(QStringLiteral("monospace")));
    view->setFixedSize(640, 420);
    auto *copy = new LiquidHoverExpandButton(
        WidgetIcon::copy, QCoreApplication::translate("BatchOcrReviewDialog", "Kopiuj tekst"),
        [text, view] {
          // Copies the text captured at opening, whole and independent of any selection made in
          // the view.
          if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
          SarvelToast::success(view, QCoreApplication::translate("BatchOcrReviewDialog", "Skopiowano tekst źródłowy do schowka."), 2000);
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("BatchOcrReviewDialog", "Skopiuj cały surowy tekst do schowka systemowego"),
                                         .alwaysExpanded = true});
    copy->setObjectName(QStringLiteral("scanRawCopy"));
    auto *close = new LiquidHoverExpandButton(
        WidgetIcon::check, QCoreApplication::translate("BatchOcrReviewDialog", "Zamknij"), [route] { route->pop(); },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("BatchOcrReviewDialog", "Zamknij podgląd tekstu"), .isPrimary = true,
                                         .alwaysExpanded = true});
    close->setObjectName(QStringLiteral("scanRawClose"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("BatchOcrReviewDialog", "Tekst źródłowy ze skanu (Ground Truth)");
    p.subtitle = QCoreApplication::translate("BatchOcrReviewDialog", "Surowy odczyt tekstu ze stron przed podziałem na pozycje księgi");
    p.icon = WidgetIcon::document;
    p.content = view;
    p.actions = std::vector<QWidget *>{copy, close};
    p.width = 720;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanRawDialog"));
    return dialog;
  });
}

// The one place where state becomes visible. The counters describe the whole list, while the table
// or the cards show just what filter and search let through. Code that changes records_,
// selected_, saving_ or the view settings has to call it afterwards.
void BatchOcrReviewDialog::rebuild() {
  const int n = int(records_.size());
  const int doubtful = warningsCount();
  count_->setText(QCoreApplication::translate("BatchOcrReviewDialog",
                                              "Odczytano %n osób ze zdjęcia. Sprawdź dane przed zapisaniem do księgi.", nullptr, n));
  const double average = averageConfidence();
  average_->setText(QCoreApplication::translate("BatchOcrReviewDialog", "Pewność: %1").arg(reviewPercent(average)));
  average_->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: 700; border: 1px solid %1; border-radius: 10px; "
                                         "padding: 2px 10px; }")
                              .arg(reviewConfidenceColour(average).darker(130).name()));
  // Both values go in with one arg() call, so the second is not affected by anything in the first.
  selectedBadge_->setText(QCoreApplication::translate("BatchOcrReviewDialog", "Zaznaczono %1 z %2").arg(QString::number(selected_.size()), QString::number(n)));
  filters_->button(0)->setText(QCoreApplication::translate("BatchOcrReviewDialog", "Wszystkie (") + QString::number(n) + QLatin1Char(')'));
  filters_->button(1)->setText((doubtful > 0 ? QStringLiteral("⚠ ") : QString()) + QCoreApplication::translate("BatchOcrReviewDialog", "Do weryfikacji (") +
                               QString::number(doubtful) + QLatin1Char(')'));
  // A plain subtraction suffices because needsChecking() puts each record in exactly one of the
  // two groups.
  filters_->button(2)->setText(QCoreApplication::translate("BatchOcrReviewDialog", "✓ Pewne (") + QString::number(n - doubtful) + QLatin1Char(')'));
  // An empty list leaves the box unticked, although zero of zero would otherwise count as
  // everything.
  all_->setChecked(n > 0 && selected_.size() == n);
  bulk_->setEnabled(!selected_.isEmpty());
  save_->setLabel(saving_ ? QCoreApplication::translate("BatchOcrReviewDialog", "Zapisywanie...") : QCoreApplication::translate("BatchOcrReviewDialog", "Zapisz (") + QString::number(selected_.size()) + QLatin1Char(')'));
  save_->setEnabled(!saving_);
  const std::vector<int> visible = visibleIndices();
  // The empty notice stands for a list without records. If records exist but the filter hides
  // them, an empty table or card area is shown instead.
  if (records_.empty()) {
    body_->setCurrentWidget(empty_);
  } else if (tableView_) {
    buildTable(visible);
    body_->setCurrentWidget(table_);
  } else {
    buildCards(visible);
    body_->setCurrentIndex(1);
  }
}

// Redraws the rows in place: items and cell widgets set below replace those of the previous build,
// and rows beyond the new count are dropped.
void BatchOcrReviewDialog::buildTable(const std::vector<int> &visible) {
  table_->setRowCount(int(visible.size()));
  QPointer<BatchOcrReviewDialog> self(this);
  for (int row = 0; row < int(visible.size()); ++row) {
    // The position in records_, not the row. Names, ticks and buttons below are bound to it, and
    // since deletions shift positions, the rows must be rebuilt after each change of the list.
    const int index = visible[std::size_t(row)];
    const ParishRecordDto &r = records_[std::size_t(index)];
    auto *pick = new QCheckBox(table_);
    pick->setObjectName(QStringLiteral("scanReviewPick%1").arg(index));
    pick->setChecked(selected_.contains(index));
    connect(pick, &QCheckBox::clicked, this, [this, index](bool on) { toggleSelected(index, on); });
    table_->setCellWidget(row, 0, pick);
    const auto cell = [&](int column, const QString &text) {
      auto *item = new QTableWidgetItem(text);
      // Stored in each text cell; the click handler reads it back from column 1 to find the record
      // behind the row.
      item->setData(Qt::UserRole, index);
      if (selected_.contains(index)) item->setBackground(QColor(63, 81, 181, 28));
      table_->setItem(row, column, item);
      return item;
    };
    const QString act = reviewText(r.actNumber);
    QTableWidgetItem *actItem = cell(1, act.isEmpty() ? QCoreApplication::translate("BatchOcrReviewDialog", "Brak nr") : act);
    if (act.isEmpty()) actItem->setForeground(QColor(0xE6, 0x7E, 0x00));
    if (!r.validationWarnings.isEmpty()) {
      // The mark tells that there are warnings; their full text is in the tooltip, one per line.
      actItem->setText(actItem->text() + QStringLiteral("  ⚠"));
      actItem->setToolTip(r.validationWarnings.join(QLatin1Char('\n')));
    }
    QString first = reviewName(r);
    // Something has to identify the row: first the name, with the confirmation name in brackets,
    // then the notes, and last the record's number counted from 1.
    if (!first.isEmpty() && !reviewText(r.confirmationName).isEmpty())
      first += QStringLiteral(" (") + *r.confirmationName + QLatin1Char(')');
    if (first.isEmpty())
      first = reviewText(r.notes).isEmpty() ? QCoreApplication::translate("BatchOcrReviewDialog", "Pozycja %1").arg(QString::number(index + 1)) : *r.notes;
    // Trimmed when joined below, so a class without a school reads "kl. 3b" with no blank in
    // front.
    const QString school =
        reviewText(r.schoolName) + (r.className ? QStringLiteral(" kl. ") + *r.className : QString());
    // Place, school and book reference share the second line of the cell; empty ones vanish
    // together with their separator.
    const QString second = reviewJoin({reviewText(r.placeOrParish), school.trimmed(), reviewBookReference(r)},
                                      QStringLiteral(" · "));
    cell(2, second.isEmpty() ? first : first + QLatin1Char('\n') + second);
    cell(3, reviewText(r.dateOfSacrament).isEmpty() ? QStringLiteral("—") : *r.dateOfSacrament);
    QStringList lives;
    if (!reviewText(r.dateOfBirth).isEmpty()) lives << QStringLiteral("ur. ") + *r.dateOfBirth;
    if (!reviewText(r.dateOfDeath).isEmpty())
      lives << QStringLiteral("zm. ") + *r.dateOfDeath +
                   (reviewText(r.causeOfDeath).isEmpty() ? QString() : QStringLiteral(" (") + *r.causeOfDeath + QLatin1Char(')'));
    cell(4, lives.isEmpty() ? QStringLiteral("—") : lives.join(QLatin1Char('\n')));
    const QString people = reviewJoin(
        {reviewText(r.fatherName).isEmpty() ? QString() : QCoreApplication::translate("BatchOcrReviewDialog", "O: %1").arg(*r.fatherName),
         reviewMother(r).isEmpty() ? QString() : QCoreApplication::translate("BatchOcrReviewDialog", "M: %1").arg(reviewMother(r)),
         r.godparentsOrWitnesses.isEmpty() ? QString() : QCoreApplication::translate("BatchOcrReviewDialog", "Św/Chrz: %1").arg(r.godparentsOrWitnesses.join(QStringLiteral(", "))),
         reviewText(r.priestOrBishop).isEmpty() ? QString() : QCoreApplication::translate("BatchOcrReviewDialog", "Szafarz: %1").arg(*r.priestOrBishop)},
        QStringLiteral(" · "));
    // The tooltip repeats the full text, because the limited row height can cut off a long list of
    // people.
    cell(5, people.isEmpty() ? QStringLiteral("—") : people)->setToolTip(people);
    QTableWidgetItem *confidence = cell(6, reviewPercent(r.confidence));
    confidence->setForeground(reviewConfidenceColour(r.confidence).darker(130));
    auto *rowActions = new QWidget(table_);
    auto *line = new QHBoxLayout(rowActions);
    line->setContentsMargins(2, 0, 2, 0);
    auto *edit = reviewIconButton(QStringLiteral("✎"), QCoreApplication::translate("BatchOcrReviewDialog", "Edytuj wpis"), QStringLiteral("scanReviewEdit%1").arg(index), rowActions);
    auto *reject = reviewIconButton(QStringLiteral("✕"), QCoreApplication::translate("BatchOcrReviewDialog", "Odrzuć z listy"), QStringLiteral("scanReviewReject%1").arg(index), rowActions);
    // The guarded pointer makes the click harmless once the dialog is gone; the coroutine itself
    // checks the position before using it.
    connect(edit, &QToolButton::clicked, this, [self, index] { if (self) platform::state::detach(self->editRecord(index)); });
    connect(reject, &QToolButton::clicked, this, [self, index] {
      // Later: the table is rebuilt inside, and this button goes with it.
      QMetaObject::invokeMethod(self, [self, index] { if (self) self->deleteRecord(index); }, Qt::QueuedConnection);
    });
    line->addWidget(edit);
    line->addWidget(reject);
    table_->setCellWidget(row, 7, rowActions);
  }
  // Rows are first sized to their content and then held between 52 and 60 pixels: a row wanting 90
  // gets 60, one wanting 30 gets 52. The second step must follow, since the first overwrites the
  // heights.
  table_->resizeRowsToContents();
  for (int row = 0; row < table_->rowCount(); ++row)
    table_->setRowHeight(row, std::clamp(table_->rowHeight(row), 52, 60));
}

void BatchOcrReviewDialog::buildCards(const std::vector<int> &visible) {
  // Empties the column, including the stretch at its end, which has no widget. The layout item is
  // deleted at once because takeAt() hands over its ownership; the card is deleted later, when
  // pending events have been handled.
  while (QLayoutItem *item = cardsColumn_->takeAt(0)) {
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  QPointer<BatchOcrReviewDialog> self(this);
  for (int index : visible) {
    const ParishRecordDto &r = records_[std::size_t(index)];
    const bool on = selected_.contains(index);
    auto *card = new QFrame(cards_);
    card->setObjectName(QStringLiteral("scanReviewCard%1").arg(index));
    card->setStyleSheet(QStringLiteral("QFrame#%1 { border: %2; border-radius: 10px; background: palette(base); }")
                            .arg(card->objectName(), on ? QStringLiteral("2px solid palette(highlight)")
                                                        : QStringLiteral("1px solid palette(mid)")));
    auto *column = new QVBoxLayout(card);
    auto *top = new QHBoxLayout;
    auto *pick = new QCheckBox(card);
    pick->setObjectName(QStringLiteral("scanReviewCardPick%1").arg(index));
    pick->setChecked(on);
    // Queued, because toggling rebuilds the cards and so discards the box that is still sending
    // its signal. The pointer is tested again inside, as the dialog may close before the queued
    // call runs.
    connect(pick, &QCheckBox::clicked, this, [self, index](bool checked) {
      QMetaObject::invokeMethod(self, [self, index, checked] { if (self) self->toggleSelected(index, checked); },
                                Qt::QueuedConnection);
    });
    top->addWidget(pick);
    // Without an act number the card shows the record's place counted from 1, the number that
    // handleSave() uses in its message about missing dates.
    auto *title = new QLabel(reviewText(r.actNumber).isEmpty() ? QCoreApplication::translate("BatchOcrReviewDialog", "Pozycja %1").arg(QString::number(index + 1))
                                                               : QCoreApplication::translate("BatchOcrReviewDialog", "Akt nr %1").arg(*r.actNumber),
                             card);
    title->setStyleSheet(QStringLiteral("font-weight: 700;"));
    top->addWidget(title);
    top->addWidget(reviewBadge(QCoreApplication::translate("BatchOcrReviewDialog", "Pewność %1").arg(reviewPercent(r.confidence)), reviewConfidenceColour(r.confidence),
                               QStringLiteral("scanReviewCardConfidence%1").arg(index), card));
    top->addStretch(1);
    auto *edit = reviewIconButton(QStringLiteral("✎"), QCoreApplication::translate("BatchOcrReviewDialog", "Edytuj wpis"), QStringLiteral("scanReviewCardEdit%1").arg(index), card);
    auto *reject = reviewIconButton(QStringLiteral("✕"), QCoreApplication::translate("BatchOcrReviewDialog", "Odrzuć"), QStringLiteral("scanReviewCardReject%1").arg(index), card);
    connect(edit, &QToolButton::clicked, this, [self, index] { if (self) platform::state::detach(self->editRecord(index)); });
    connect(reject, &QToolButton::clicked, this, [self, index] {
      QMetaObject::invokeMethod(self, [self, index] { if (self) self->deleteRecord(index); }, Qt::QueuedConnection);
    });
    top->addWidget(edit);
    top->addWidget(reject);
    column->addLayout(top);
    QString name = reviewName(r);
    // Remembers that the notes already serve as the heading, so that the annotation line at the
    // bottom does not show them a second time.
    const bool nameIsNotes = name.isEmpty() && !reviewText(r.notes).isEmpty();
    if (name.isEmpty()) name = r.notes ? *r.notes : QCoreApplication::translate("BatchOcrReviewDialog", "Brak danych osoby");
    auto *nameLine = new QLabel(name, card);
    nameLine->setObjectName(QStringLiteral("scanReviewCardName%1").arg(index));
    nameLine->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 600;"));
    nameLine->setWordWrap(true);
    column->addWidget(nameLine);
    QStringList details;
    // The label is a translated pattern with a %1 for the value. An empty value adds no line,
    // which lets the calls below pass each field without testing it.
    const auto detail = [&](const QString &label, const QString &value) {
      if (!value.isEmpty()) details << QString(label).arg(value);
    };
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Data sakramentu: %1"), reviewText(r.dateOfSacrament));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Urodzenie: %1"), reviewText(r.dateOfBirth));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Zgon: %1"), reviewText(r.dateOfDeath).isEmpty() ? QString()
                                     : *r.dateOfDeath + (reviewText(r.causeOfDeath).isEmpty() ? QString()
                                                         : QStringLiteral(" (") + *r.causeOfDeath + QLatin1Char(')')));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Patron (bierzm.): %1"), reviewText(r.confirmationName));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Miejsce: %1"), reviewText(r.placeOrParish));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Ojciec: %1"), reviewText(r.fatherName));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Matka: %1"), reviewMother(r));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Świadkowie/Chrzestni: %1"), r.godparentsOrWitnesses.join(QStringLiteral(", ")));
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Szafarz: %1"), reviewText(r.priestOrBishop));
    // With both fields empty the joining blank is trimmed away, leaving an empty value and
    // therefore no line.
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Szkoła/klasa: %1"), (reviewText(r.schoolName) + QLatin1Char(' ') + reviewText(r.className)).trimmed());
    const QString book = reviewBookReference(r);
    // Cuts off the leading "Ks. ", since the label already names the book: "Ks. 4/str. 17" is
    // shown as "4/str. 17".
    detail(QCoreApplication::translate("BatchOcrReviewDialog", "Księga: %1"), book.isEmpty() ? QString() : book.mid(4));
    if (!details.isEmpty()) {
      auto *lines = new QLabel(details.join(QLatin1Char('\n')), card);
      lines->setObjectName(QStringLiteral("scanReviewCardDetails%1").arg(index));
      lines->setWordWrap(true);
      column->addWidget(lines);
    }
    if (!reviewText(r.notes).isEmpty() && !nameIsNotes) {
      auto *notes = new QLabel(QCoreApplication::translate("BatchOcrReviewDialog", "Adnotacje: %1").arg(*r.notes), card);
      notes->setStyleSheet(QStringLiteral("font-style: italic;"));
      notes->setWordWrap(true);
      column->addWidget(notes);
    }
    cardsColumn_->addWidget(card);
  }
  // Takes up the spare height, so that a few cards stay at the top instead of being spread out.
  // The loop above removes it at the next build.
  cardsColumn_->addStretch(1);
}

// Yields true just when the review closed after a completed save; closing without saving, or
// without any result, yields false.
QCoro::Task<bool> BatchOcrReviewDialog::show(QWidget *context, BatchReviewInputs inputs) {
  // Shared because a std::function must be copyable and its copies should not each carry the
  // records. The dialog then gets its own copy from it.
  auto shared = std::make_shared<BatchReviewInputs>(std::move(inputs));
  std::function<QWidget *(ModalRoute *)> builder = [shared](ModalRoute *route) -> QWidget * {
    // A click beside the dialog must not throw away the reviewer's work.
    route->setBarrierDismissible(false);
    auto *review = new BatchOcrReviewDialog(*shared, [route](bool saved) { route->pop(saved); });
    QPointer<BatchOcrReviewDialog> guard(review);
    // Sends a dismissal through requestClose(), so unsaved records prompt a question first. The
    // route holds this handler and not the dialog itself, hence the guarded pointer.
    route->setDismissHandler([guard] {
      if (guard) platform::state::detach(guard->requestClose());
    });
    review->setMinimumSize(1000, 600);
    AppDialog::Params p;
    p.title = QCoreApplication::translate("BatchOcrReviewDialog", "Wczytaj ze zdjęcia lub skanu");
    p.icon = WidgetIcon::scanner;
    p.content = review;
    p.width = 1100;
    p.height = 820;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanReviewDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  const std::optional<bool> saved = co_await showing;
  co_return saved.value_or(false);
}

}  // namespace sarvel
