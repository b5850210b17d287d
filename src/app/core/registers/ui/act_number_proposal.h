#pragma once

// The act number a new entry is offered follows the year of the sacrament's
// date: "1/2026" becomes "4/2005" when the date is set to 22.05.2005 and the
// book holds 3/2005. Once the user types a number of their own it is theirs
// and the date no longer changes it.

#include <QObject>
#include <QStringList>

namespace sarvel {

class TextEditingController;

namespace registers {

class ActNumberProposal : public QObject {
 public:
  // `stored`: the parish's act numbers. Proposes at once when the number is empty.
  ActNumberProposal(TextEditingController *number, TextEditingController *date, QStringList stored, QObject *parent);

  // The next number of the year (the date's year; this year when the date does not read).
  QString proposalFor(const QString &dateText) const;

 private:
  void dateChanged(const QString &dateText);

  TextEditingController *number_;
  QStringList stored_;
  QString proposed_;
};

}  // namespace registers
}  // namespace sarvel
