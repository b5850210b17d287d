/*
 * Fills an empty act number field and keeps that proposal in step with the date field. The
 * constructor writes the first proposal, and later edits of the date run through dateChanged,
 * which recomputes the number only while the field still holds exactly the text last proposed.
 */
#include "core/registers/ui/act_number_proposal.h"

#include "core/widgets/forms/text_editing_controller.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/typed_date.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

ActNumberProposal::ActNumberProposal(TextEditingController *number, TextEditingController *date, QStringList stored,
                                     QObject *parent)
    : QObject(parent), number_(number), stored_(std::move(stored)) {
  // A number that is already present leaves proposed_ empty, and dateChanged then never touches
  // the field.
  if (number_->text().trimmed().isEmpty()) {
    proposed_ = proposalFor(date ? date->text() : QString());
    number_->setText(proposed_);
  }
  if (date) connect(date, &TextEditingController::textChanged, this, &ActNumberProposal::dateChanged);
}

QString ActNumberProposal::proposalFor(const QString &dateText) const {
  QString day = dateText.trimmed();
  // A time after the day ("22.05.2005 11:00") does not change the year.
  if (const qsizetype space = day.indexOf(QLatin1Char(' ')); space > 0) day = day.left(space);
  const TypedDate typed = readTypedDate(day);
  const int year = typed.ok() ? typed.day->year() : platform::system::nowUtc().toLocalTime().date().year();
  const quint64 next = quint64(SacramentNumberUtils::findMaxNumberForYear(stored_, year)) + 1;
  return QString::number(next) + QLatin1Char('/') + QString::number(year);
}

void ActNumberProposal::dateChanged(const QString &dateText) {
  // A number the user typed (or cleared) is left alone.
  if (proposed_.isEmpty() || number_->text() != proposed_) {
    // Forgetting the proposal is final: typing the same number back later does not make it follow
    // the date again.
    proposed_.clear();
    return;
  }
  const QString next = proposalFor(dateText);
  // A date edit within the same year yields the same text, so the field is not rewritten.
  if (next == proposed_) return;
  proposed_ = next;
  number_->setText(next);
}

}  // namespace sarvel::registers
