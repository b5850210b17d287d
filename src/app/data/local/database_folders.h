#pragma once

// Where the database file of a scope lives:
// <documents>/databases/<scope>/sarvel.sqlite

#include <QString>
#include <qcoro/qcorotask.h>

namespace sarvel::data::local {

// The application documents folder; empty when the platform gives none.
QString documentsFolder();
// Points documentsFolder() elsewhere (tests); an empty text restores the platform's.
void setDocumentsFolderOverride(const QString &path);

// The scope's folder, created with its missing parents (owner-only access
// for the folders made here). Throws platform::sql::DatabaseError when there
// is no documents folder, the scope is not a valid folder name or the folder
// cannot be made. Runs wherever it is called: the worker calls it on open.
QString resolveScopedDirectory(const QString &scope);
// The file of the scope (its folder is created, the file is not).
QString databaseFilePath(const QString &scope);
// The same off the caller's thread.
QCoro::Task<QString> getDatabasePath(const QString &scope);

}  // namespace sarvel::data::local
