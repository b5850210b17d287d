#pragma once

// Readable QString values in failure messages (one definition for every
// suite: executables of several rooms compile their headers together).

#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
