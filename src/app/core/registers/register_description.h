#pragma once

// A register described once, as data: its table, its act-number column, its
// texts, its columns with the payloads that carry each, and the few write
// rules in which registers really differ. The generic store works from it.

#include <QString>
#include <QStringList>
#include <vector>

namespace sarvel::registers {

// Which payloads carry a column.
enum Carries : unsigned {
  // The back end's row: what a received copy writes locally.
  InBackendRow = 1u << 0,
  InOutbox = 1u << 1,
  InBulkUpload = 1u << 2,
  // What an import overwrites in a stored record.
  InImport = 1u << 3,
  InAudit = 1u << 4,
  InEverything = InBackendRow | InOutbox | InBulkUpload | InImport,
};

struct RegisterColumn {
  QString field;   // the entity's field; the audit key
  QString local;   // the local column
  QString remote;  // the back end's key
  QStringList olderRemoteNames;
  unsigned carries = InEverything;
};

struct WritePolicy {
  // An add of an id whose row is deleted brings the row back.
  bool reviveDeletedOnAdd = true;
  // An add of an id already stored updates it.
  bool upsertOnAdd = false;
  // The back end gets a record right after its local write.
  bool sendAfterWrite = false;
  // The back end stays untouched while the process is a test run.
  bool backendOffUnderTests = false;
  // A single add, update or deletion leaves an audit entry, and so does each
  // record of a bulk deletion.
  bool auditSingleWrites = true;
  // An add first mirrors the record's parish; without it an unknown parish
  // fails the add.
  bool mirrorParishOnAdd = true;
  // The column a deletion stamps with its time ("updated_at" keeps
  // deleted_at as it was).
  QString deletionTimeColumn = QStringLiteral("deleted_at");
  // The kind has a back-end source of its own. A local-only kind is never
  // sent, fetched or followed by its repository (the outbox still carries its
  // changes where the sync engine synchronises its table).
  bool backendSource = true;
  // An add stores the moment of the write as the row's change time, not
  // the record's own (a received copy always keeps its own).
  bool addStampsChangeTime = false;
  // The audit action of a single add and update; empty: "create" and "update".
  QString singleWriteAuditAction;
  // A single add or update queues its outbox entry; off where the kind
  // reaches the back end by its own push and the backfill of unsynchronised rows.
  bool queueSingleWrites = true;
};

// A text of the kit's failures and refusals: its Polish source, marked for the
// catalogues in the context "RegisterTexts", translated into the interface
// language each time it is read, so a description made once follows a change
// of language.
class RegisterText {
 public:
  constexpr RegisterText() = default;
  constexpr RegisterText(const char *source) : source_(source) {}
  QString text() const;
  operator QString() const { return text(); }
  // The text with its %1 filled in.
  QString arg(const QString &value) const;
  const char *source() const { return source_; }

 private:
  const char *source_ = "";
};

struct RegisterTexts {
  RegisterText readFailed;
  RegisterText addFailed;
  RegisterText updateFailed;
  RegisterText deleteFailed;
  RegisterText bulkDeleteFailed;
  RegisterText importFailed;
  // The refusal of a number in use, its %1 the number.
  RegisterText duplicateNumberText;

  QString duplicateNumber(const QString &number) const { return duplicateNumberText.arg(number); }
};

struct RegisterDescription {
  QString table;
  QString logTag;
  // Empty for a kind without act numbers: nothing is refused, listed or
  // matched by number.
  QString actNumberColumn;
  // Where a kind without act numbers meets a file's record with a stored one
  // by another column (the offerings' payment reference; the record's key
  // carries its value as its act number): the import matches by it, nothing
  // else refuses or lists it. Empty: by act number only.
  QString importMatchColumn;
  // The columns an import's overwrite of a stored record changes; empty:
  // every column the import carries.
  QStringList importOverwrites;
  // The column lists are ordered by, newest first.
  QString dateColumn;
  RegisterTexts texts;
  std::vector<RegisterColumn> columns;
  WritePolicy policy;

  // The local columns of the columns that a payload carries.
  QStringList localColumns(unsigned carries) const {
    QStringList out;
    for (const auto &c : columns)
      if (c.carries & carries) out << c.local;
    return out;
  }
  const RegisterColumn *column(const QString &field) const {
    for (const auto &c : columns)
      if (c.field == field) return &c;
    return nullptr;
  }
};

}  // namespace sarvel::registers
