#pragma once

// The process's peak resident memory since the last reset (Linux VmHWM).
// Writing 5 to clear_refs starts the peak again from the current size, so a
// stage's peak is its own and not the largest of the whole run.

#include <QFile>
#include <QString>

namespace sarvel::bench {

inline void resetPeakMemory() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

inline double peakMemoryMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
  return 0;
}

}  // namespace sarvel::bench
