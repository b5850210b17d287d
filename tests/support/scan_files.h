#pragma once

// Small but real scan files for the tests that pick scans: the batch checks
// read a file's leading bytes and refuse what is not of the format its name
// claims, so a test's page must be a real PNG, JPEG or PDF.

#include <QByteArray>
#include <QString>

namespace sarvel::test {

// A blank page in the format of the name's extension (png, jpg, jpeg, pdf).
QByteArray scanFileBytes(const QString &fileName);

// Writes such a page to path and gives path back (empty when it cannot be written).
QString writeScanFile(const QString &path);

}  // namespace sarvel::test
