#pragma once

// Shorthands for writing a register's description: its identity, its write
// rules, and columns that keep one name locally and on the back end.

#include <initializer_list>

#include "core/registers/record_kind.h"
#include "core/registers/register_description.h"

namespace sarvel::registers {

// A description with its identity: the table, the log tag, the act-number
// column, the date its lists are ordered by, and its texts.
inline RegisterDescription describedRegister(const char *table, const char *logTag, const char *actNumberColumn,
                                             const char *dateColumn, RegisterTexts texts) {
  RegisterDescription r;
  r.table = QString::fromLatin1(table);
  r.logTag = QString::fromLatin1(logTag);
  r.actNumberColumn = QString::fromLatin1(actNumberColumn);
  r.dateColumn = QString::fromLatin1(dateColumn);
  r.texts = std::move(texts);
  return r;
}

// A sacrament register's description made from its kind: the identity, its
// texts, the kind's columns and the write rules.
template <typename Kind>
RegisterDescription sacramentRegister(const char *table, const char *logTag, const char *actNumberColumn,
                                      const char *dateColumn, RegisterTexts texts, WritePolicy policy = {}) {
  RegisterDescription r = describedRegister(table, logTag, actNumberColumn, dateColumn, std::move(texts));
  r.columns = Kind::registerColumns();
  r.policy = std::move(policy);
  return r;
}

// The same with the act-number column and the lists' date column of the
// kind's description (act=, main_date=).
template <typename Kind>
RegisterDescription sacramentRegister(const char *table, const char *logTag, RegisterTexts texts,
                                      WritePolicy policy = {}) {
  RegisterDescription r = sacramentRegister<Kind>(table, logTag, "", "", std::move(texts), std::move(policy));
  for (const auto &f : Kind::fields().fields) {
    if (f.presentation.role == FieldRole::ActNumber) r.actNumberColumn = QString::fromLatin1(f.column);
    if (f.presentation.role == FieldRole::MainDate) r.dateColumn = QString::fromLatin1(f.column);
  }
  return r;
}

// The write rules of a register whose single writes go straight up to the
// back end (outside a test run): an add refuses a stored id, deleted or not,
// and stamps its own change time; a deletion leaves deleted_at as it was.
inline WritePolicy sentAfterWritePolicy() {
  WritePolicy p;
  p.reviveDeletedOnAdd = false;
  p.sendAfterWrite = true;
  p.backendOffUnderTests = true;
  p.deletionTimeColumn = QStringLiteral("updated_at");
  p.addStampsChangeTime = true;
  return p;
}

// Columns named alike in the entity, the local table and the back end, in
// every payload; the audited ones in the audit values too, and those the
// back end does not keep left out of its row (storing its copy keeps them).
inline void addColumnsNamedAlike(std::vector<RegisterColumn> &columns, std::initializer_list<const char *> names,
                                 const QStringList &audited = {}, const QStringList &notFromBackend = {}) {
  for (const char *name : names) {
    const QString column = QString::fromLatin1(name);
    unsigned carries = InEverything;
    if (notFromBackend.contains(column)) carries &= ~unsigned(InBackendRow);
    if (audited.contains(column)) carries |= InAudit;
    columns.push_back(RegisterColumn{column, column, column, {}, carries});
  }
}

}  // namespace sarvel::registers
