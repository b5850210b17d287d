/*
 * Lets the user check records read from a photo in a table, correct them, and take over only the
 * ticked ones. A shared ReviewState holds the records and the dialog's widgets, and row i of the
 * table stands for record i throughout. Typed cells flow into the records through
 * reviewCellEdited(), while changes made to the records directly flow back through reviewFill().
 * The bulk and CSV actions run as coroutines that keep the state alive and check that the dialog
 * still exists after each wait.
 */
#include "core/scan/batch_ocr_review_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/presentation/widgets/app_dialog.h"
#include "core/ui/app_icons.h"
#include "core/utils/csv_sanitizer.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/sarvel_toast.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// The order must match the header labels set in review(), and colCount, being last, gives the
// number of columns.
enum ReviewColumn { colPick, colAct, colFirst, colLast, colDate, colConfidence, colCount };

QString reviewText(const std::optional<QString> &v) { return v.value_or(QString()); }

// Blank text becomes no value, so clearing a cell removes the field instead of storing an empty
// string, and " 1950 " is kept as "1950".
std::optional<QString> reviewOptional(const QString &text) {
  const QString t = text.trimmed();
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// The limits are inclusive: 0.9 is green, 0.75 is amber and 0.74 is red. The amber band also spans
// the 0.85 limit of the button that ticks sure entries, so a row at 0.87 is amber and can still be
// ticked by it.
QColor reviewConfidenceColour(double c) {
  if (c >= 0.9) return QColor(46, 125, 50);
  if (c >= 0.75) return QColor(176, 133, 20);
  return QColor(164, 38, 44);
}

// Shared by the dialog's slots and the coroutines. The widget pointers own nothing: they are set
// while the dialog is built and are valid only as long as its content lives.
struct ReviewState {
  std::vector<ParishRecordDto> records;
  QString code;
  QTableWidget *table = nullptr;
  QLabel *summary = nullptr;
  QPushButton *save = nullptr;
  // True while reviewFill() writes cells, so that the change signals it causes are not taken for
  // the user's typing.
  bool filling = false;
};

// Returns row numbers in ascending order, which serve directly as indexes into the records. Every
// row must already have its tick item, so this can't be called on a half-filled table.
std::vector<int> reviewSelected(const ReviewState &s) {
  std::vector<int> out;
  for (int row = 0; row < s.table->rowCount(); ++row)
    if (s.table->item(row, colPick)->checkState() == Qt::Checked) out.push_back(row);
  return out;
}

void reviewRefreshSummary(ReviewState &s) {
  const std::size_t kept = reviewSelected(s).size();
  double sum = 0;
  for (const auto &r : s.records) sum += r.confidence;
  // The average covers all records, ticked or not: 0.9 and 0.8 give 85%. An empty list shows 0
  // instead of dividing by zero.
  const int average = s.records.empty() ? 0 : qRound(sum / double(s.records.size()) * 100);
  s.summary->setText(QStringLiteral("Pewność: %1% · Zaznaczono %2 z %3").arg(average).arg(kept).arg(s.records.size()));
  s.save->setText(QStringLiteral("Zapisz (%1)").arg(kept));
  // With nothing ticked there is nothing to save, so the dialog can't return an empty selection
  // through this button.
  s.save->setEnabled(kept > 0);
}

void reviewFill(ReviewState &s) {
  // Inserting an item, or changing one already in the table, emits itemChanged. Without the flag
  // the handler would recount ticks while later rows still have no items.
  s.filling = true;
  s.table->setRowCount(int(s.records.size()));
  for (int row = 0; row < int(s.records.size()); ++row) {
    const ParishRecordDto &r = s.records[std::size_t(row)];
    // Read before setItem() replaces and deletes the old item. Ticks therefore survive a refill,
    // and rows filled for the first time start ticked.
    const Qt::CheckState previous =
        s.table->item(row, colPick) ? s.table->item(row, colPick)->checkState() : Qt::Checked;
    auto *pick = new QTableWidgetItem;
    // Leaving out the editable flag lets the cell be ticked but not typed into.
    pick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    pick->setCheckState(previous);
    s.table->setItem(row, colPick, pick);
    const auto cell = [&](int column, const QString &text) {
      auto *item = new QTableWidgetItem(text);
      s.table->setItem(row, column, item);
      return item;
    };
    QTableWidgetItem *act = cell(colAct, reviewText(r.actNumber));
    // Warnings colour the act number and are listed in its tooltip, one per line. The items are
    // new on each fill, so no colour or tooltip lingers from before.
    if (!r.validationWarnings.isEmpty()) {
      act->setToolTip(r.validationWarnings.join(QLatin1Char('\n')));
      act->setForeground(QColor(196, 110, 0));
    }
    cell(colFirst, reviewText(r.firstName));
    cell(colLast, reviewText(r.lastName));
    cell(colDate, reviewText(r.dateOfSacrament));
    QTableWidgetItem *confidence = cell(colConfidence, QStringLiteral("%1%").arg(qRound(r.confidence * 100)));
    // Read-only, since the confidence is never written back to the record. The text cells keep the
    // default flags and stay editable.
    confidence->setFlags(Qt::ItemIsEnabled);
    confidence->setForeground(reviewConfidenceColour(r.confidence));
  }
  // Cleared before the summary is refreshed, when every row has its tick item again.
  s.filling = false;
  reviewRefreshSummary(s);
}

// A typed cell goes back into its record.
void reviewCellEdited(ReviewState &s, QTableWidgetItem *item) {
  // A tick changes only the counts, so it refreshes the summary and leaves the record alone. Typed
  // text does the reverse, as the summary depends on ticks and confidence only.
  if (s.filling || !item || item->column() == colPick || item->column() == colConfidence) {
    if (!s.filling) reviewRefreshSummary(s);
    return;
  }
  ParishRecordDto &r = s.records[std::size_t(item->row())];
  const auto value = reviewOptional(item->text());
  switch (item->column()) {
    case colAct: r.actNumber = value; break;
    case colFirst: r.firstName = value; break;
    case colLast: r.lastName = value; break;
    case colDate: r.dateOfSacrament = value; break;
    default: break;
  }
}

QCoro::Task<std::optional<BulkFormulaResult>> reviewAskFormula(QWidget *context, int selected) {
  std::function<QWidget *(ModalRoute *)> builder = [selected](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *form = new QFormLayout(content);
    const auto field = [&](const char *name, const QString &label, const QString &hint) {
      auto *edit = new QLineEdit(content);
      edit->setObjectName(QLatin1String(name));
      edit->setPlaceholderText(hint);
      form->addRow(label, edit);
      return edit;
    };
    auto *intro = new QLabel(QStringLiteral("Wspólne wartości dla %1 zaznaczonych pozycji.").arg(selected), content);
    form->addRow(intro);
    QLineEdit *celebrant = field("bulkCelebrant", QStringLiteral("Szafarz"), QStringLiteral("np. ks. Jan Kowalski"));
    QLineEdit *parish = field("bulkParish", QStringLiteral("Parafia / miejsce"), QString());
    QLineEdit *year = field("bulkYear", QStringLiteral("Rok"), QStringLiteral("np. 1950"));
    QLineEdit *formula = field("bulkFormula", QStringLiteral("Formuła"), QString());
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("bulkCancel"));
    auto *apply = new QPushButton(QStringLiteral("Zastosuj"), content);
    apply->setObjectName(QStringLiteral("bulkApply"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    // Fields left blank travel as no value, which applyBulkFormula() takes as "leave this field as
    // it is". Cancel pops without a result, and reviewBulk() then changes nothing.
    QObject::connect(apply, &QPushButton::clicked, route, [=] {
      BulkFormulaResult r{reviewOptional(celebrant->text()), reviewOptional(parish->text()), reviewOptional(year->text()),
                          reviewOptional(formula->text())};
      route->pop(r);
    });
    AppDialog::Params p;
    p.title = QStringLiteral("Hurtowe formuły");
    p.icon = WidgetIcon::scanner;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, apply};
    p.width = 460;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("bulkFormulaDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<BulkFormulaResult>(context, builder);
  co_return co_await showing;
}

QCoro::Task<> reviewBulk(QPointer<QWidget> dialog, std::shared_ptr<ReviewState> s) {
  // These indexes are used after the wait below. They stay valid because the records are edited in
  // place but never removed or reordered while the dialog is open.
  const std::vector<int> selected = reviewSelected(*s);
  if (selected.empty()) co_return;
  auto asking = reviewAskFormula(dialog, int(selected.size()));
  const std::optional<BulkFormulaResult> values = co_await asking;
  // The dialog may have closed during the wait, taking the table with it, so this check has to
  // come before reviewFill().
  if (!values || !dialog) co_return;
  for (int i : selected)
    s->records[std::size_t(i)] = BatchOcrReviewDialog::applyBulkFormula(s->records[std::size_t(i)], *values);
  // The records were changed behind the table's back, so the cells are written anew. The user's
  // ticks are kept.
  reviewFill(*s);
  SarvelToast::info(dialog, QStringLiteral("Zastosowano hurtowe formuły dla %1 pozycji.").arg(selected.size()));
}

QCoro::Task<> reviewCsv(QPointer<QWidget> dialog, std::shared_ptr<ReviewState> s) {
  std::vector<ParishRecordDto> chosen;
  // Copied before the file dialog opens, so the file holds the values as they were when the button
  // was pressed.
  for (int i : reviewSelected(*s)) chosen.push_back(s->records[std::size_t(i)]);
  if (chosen.empty()) {
    SarvelToast::info(dialog, QStringLiteral("Zaznacz co najmniej jedną pozycję do eksportu."), 4000);
    co_return;
  }
  const QString name = BatchOcrReviewDialog::csvFileName(s->code, platform::system::nowUtc().toLocalTime());
  auto picking = FileDialogs::instance().pickSavePath(name, QStringLiteral("CSV"), {QStringLiteral("csv")});
  const std::optional<QString> path = co_await picking;
  // A cancelled file dialog ends the export silently, and so does a review dialog that closed
  // meanwhile. The toasts below need the dialog to exist.
  if (!path || !dialog) co_return;
  QFile out(*path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    SarvelToast::error(dialog, QStringLiteral("Nie udało się zapisać pliku CSV: ") + out.errorString());
    co_return;
  }
  out.write(CsvSanitizer::toCsv(BatchOcrReviewDialog::csvRows(chosen), QLatin1Char(';')).toUtf8());
  out.close();
  SarvelToast::info(dialog, QStringLiteral("Pobrano plik CSV z rozpoznanymi aktami: ") + *path);
}

}  // namespace

bool BatchOcrReviewDialog::needsChecking(const ParishRecordDto &r) {
  // The limit itself passes: a record at 0.75 without warnings needs no checking, one at 0.74
  // does, and any warning is enough on its own.
  return !r.validationWarnings.isEmpty() || r.confidence < 0.75;
}

QString BatchOcrReviewDialog::sacramentTitle(const QString &code) {
  // Codes are compared in lower case, some books answer to two codes, and an unknown code gets the
  // general title instead of an error.
  const QString c = code.toLower();
  if (c == QLatin1String("chrzest")) return QStringLiteral("Księga Chrztów (Liber Baptisatorum)");
  if (c == QLatin1String("slub")) return QStringLiteral("Księga Małżeństw (Liber Matrimoniorum)");
  if (c == QLatin1String("zgon")) return QStringLiteral("Księga Zmarłych (Liber Defunctorum)");
  if (c == QLatin1String("bierzmowanie")) return QStringLiteral("Księga Bierzmowanych");
  if (c == QLatin1String("komunia") || c == QLatin1String("pierwsza_komunia"))
    return QStringLiteral("Księga I Komunii Świętej (Liber Primocommunicantium)");
  if (c == QLatin1String("intencja")) return QStringLiteral("Księga Intencji Mszalnych");
  if (c == QLatin1String("rodzina")) return QStringLiteral("Kartoteka Rodzin (Kolędowa)");
  if (c == QLatin1String("ofiara") || c == QLatin1String("ofiary")) return QStringLiteral("Księga Ofiar i Wpływów");
  return QStringLiteral("Księga Parafialna");
}

ParishRecordDto BatchOcrReviewDialog::applyBulkFormula(const ParishRecordDto &record, const BulkFormulaResult &v) {
  // Works on a copy and changes only the fields for which a value was given; the caller's record
  // stays as it was.
  ParishRecordDto r = record;
  QString notes = reviewText(record.notes);
  if (v.celebrant)
    notes = (notes.isEmpty() ? QString() : notes + QStringLiteral("; ")) + QStringLiteral("Szafarz: ") + *v.celebrant;
  // New text is appended to the notes, never put in their place: notes "A", celebrant "B" and
  // formula "C" give "A; Szafarz: B; C".
  if (v.formula) notes = notes.isEmpty() ? *v.formula : notes + QStringLiteral("; ") + *v.formula;
  // Guarded so that a record without notes keeps having none, rather than an empty text, when
  // neither value was given.
  if (v.celebrant || v.formula) r.notes = notes;
  if (v.celebrant) r.priestOrBishop = v.celebrant;
  // Completes a date that lacks its year. With 1950, an empty date becomes "1950", both "12.05"
  // and "12.05." become "12.05.1950", and "12.05.1948" is unchanged. Any four digits in a row
  // count as a year.
  if (v.year) {
    static const QRegularExpression fourDigits(QStringLiteral("\\d{4}"));
    const QString old = reviewText(record.dateOfSacrament).trimmed();
    if (old.isEmpty())
      r.dateOfSacrament = v.year;
    else if (old.contains(fourDigits))
      r.dateOfSacrament = record.dateOfSacrament;  // a date with its own year keeps it
    else if (old.endsWith(QLatin1Char('.')))
      r.dateOfSacrament = old + *v.year;
    else
      r.dateOfSacrament = old + QLatin1Char('.') + *v.year;
  }
  if (v.parish) r.placeOrParish = v.parish;
  return r;
}

QList<QVariantList> BatchOcrReviewDialog::csvRows(const std::vector<ParishRecordDto> &records) {
  QList<QVariantList> rows;
  // The header and the rows below list the same 13 columns in the same order, so a new column has
  // to be added to both at the same place. Missing values become empty cells, and several
  // godparents or witnesses share one cell, joined by commas.
  rows << QVariantList{QStringLiteral("Nr aktu"),       QStringLiteral("Imię"),          QStringLiteral("Nazwisko"),
                       QStringLiteral("Data sakramentu"), QStringLiteral("Data urodzenia"), QStringLiteral("Data zgonu"),
                       QStringLiteral("Ojciec"),        QStringLiteral("Matka"),         QStringLiteral("Chrzestni/Świadkowie"),
                       QStringLiteral("Miejsce/Parafia"), QStringLiteral("Szafarz"),     QStringLiteral("Uwagi"),
                       QStringLiteral("Pewność")};
  for (const ParishRecordDto &r : records)
    rows << QVariantList{reviewText(r.actNumber),       reviewText(r.firstName),      reviewText(r.lastName),
                         reviewText(r.dateOfSacrament), reviewText(r.dateOfBirth),    reviewText(r.dateOfDeath),
                         reviewText(r.fatherName),      reviewText(r.motherName),     r.godparentsOrWitnesses.join(QStringLiteral(", ")),
                         reviewText(r.placeOrParish),   reviewText(r.priestOrBishop), reviewText(r.notes),
                         QStringLiteral("%1%").arg(qRound(r.confidence * 100))};
  return rows;
}

QString BatchOcrReviewDialog::csvFileName(const QString &code, const QDateTime &localNow) {
  // In the pattern MM is the month and mm the minutes. The name is only as fine as a minute, so
  // two exports of one register within the same minute are offered the same name.
  return QStringLiteral("skan_ocr_") + code + QLatin1Char('_') + localNow.toString(QStringLiteral("yyyyMMdd_HHmm")) +
         QStringLiteral(".csv");
}

QCoro::Task<std::optional<std::vector<ParishRecordDto>>> BatchOcrReviewDialog::review(QWidget *context,
                                                                                      std::vector<ParishRecordDto> records,
                                                                                      QString registerCode) {
  // Shared ownership is needed because the slots and the coroutines go on using the state after
  // the builder has returned.
  auto state = std::make_shared<ReviewState>();
  state->records = std::move(records);
  state->code = registerCode;
  std::function<QWidget *(ModalRoute *)> builder = [state](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(BatchOcrReviewDialog::sacramentTitle(state->code), content);
    title->setObjectName(QStringLiteral("scanReviewRegister"));
    title->setStyleSheet(QStringLiteral("font-weight: 600;"));
    column->addWidget(title);
    auto *notice = new QLabel(QStringLiteral("Odczytano %1 osób ze zdjęcia. Sprawdź i zatwierdź każdy wpis. Nic nie zapisze "
                                             "się w księdze bez Twojej zgody.")
                                  .arg(state->records.size()),
                              content);
    notice->setWordWrap(true);
    column->addWidget(notice);
    state->summary = new QLabel(content);
    state->summary->setObjectName(QStringLiteral("scanReviewSummary"));
    column->addWidget(state->summary);
    state->table = new QTableWidget(0, colCount, content);
    state->table->setObjectName(QStringLiteral("scanReviewTable"));
    state->table->setHorizontalHeaderLabels({QStringLiteral("Wybór"), QStringLiteral("Nr aktu"), QStringLiteral("Imię"),
                                             QStringLiteral("Nazwisko"), QStringLiteral("Data sakramentu"),
                                             QStringLiteral("Pewność")});
    state->table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    state->table->horizontalHeader()->setSectionResizeMode(colPick, QHeaderView::ResizeToContents);
    state->table->verticalHeader()->hide();
    state->table->setMinimumHeight(320);
    column->addWidget(state->table, 1);
    auto *sure = new QPushButton(QStringLiteral("Zatwierdź pewne"), content);
    sure->setObjectName(QStringLiteral("scanReviewSure"));
    sure->setToolTip(QStringLiteral("Zaznacz tylko pozycje z wysoką pewnością (≥85%) bez uwag"));
    auto *bulk = new QPushButton(QStringLiteral("Hurtowe formuły"), content);
    bulk->setObjectName(QStringLiteral("scanReviewBulk"));
    auto *csv = new QPushButton(QStringLiteral("Pobierz CSV"), content);
    csv->setObjectName(QStringLiteral("scanReviewCsv"));
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("scanReviewCancel"));
    state->save = new QPushButton(content);
    state->save->setObjectName(QStringLiteral("scanReviewSave"));
    // The summary label and the save button must exist by now, because filling ends by updating
    // both. The change signal is connected only afterwards.
    reviewFill(*state);
    QObject::connect(state->table, &QTableWidget::itemChanged, content,
                     [state](QTableWidgetItem *item) { reviewCellEdited(*state, item); });
    QObject::connect(sure, &QPushButton::clicked, content, [state, content] {
      int count = 0;
      for (int row = 0; row < int(state->records.size()); ++row) {
        const ParishRecordDto &r = state->records[std::size_t(row)];
        // Decides every row afresh, so ticks set by hand are overridden both ways. Each tick that
        // changes emits itemChanged, which updates the summary and the save button.
        const bool keep = r.confidence >= 0.85 && r.validationWarnings.isEmpty();
        count += keep ? 1 : 0;
        state->table->item(row, colPick)->setCheckState(keep ? Qt::Checked : Qt::Unchecked);
      }
      SarvelToast::info(content,
                        QStringLiteral("Zaznaczono %1 pozycji zweryfikowanych z wysoką pewnością (≥85%).").arg(count), 2000);
    });
    // A slot can't wait for a coroutine, so it is started detached. It gets a guarded pointer to
    // the content, which turns null if the dialog is destroyed meanwhile.
    QObject::connect(bulk, &QPushButton::clicked, content,
                     [state, content] { platform::state::detach(reviewBulk(QPointer<QWidget>(content), state)); });
    QObject::connect(csv, &QPushButton::clicked, content,
                     [state, content] { platform::state::detach(reviewCsv(QPointer<QWidget>(content), state)); });
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    // The kept records are read from the state at the moment of the click, so they include typed
    // corrections and bulk values, in table order.
    QObject::connect(state->save, &QPushButton::clicked, route, [route, state] {
      std::vector<ParishRecordDto> kept;
      for (int i : reviewSelected(*state)) kept.push_back(state->records[std::size_t(i)]);
      route->pop(kept);
    });
    AppDialog::Params p;
    p.title = QStringLiteral("Wczytaj ze zdjęcia lub skanu");
    p.icon = WidgetIcon::scanner;
    p.content = content;
    p.actions = std::vector<QWidget *>{sure, bulk, csv, cancel, state->save};
    p.width = 980;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("scanReviewDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<std::vector<ParishRecordDto>>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
