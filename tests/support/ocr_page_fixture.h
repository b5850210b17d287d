#pragma once

// Register pages rendered from known text with a scanned look (200 dpi, a
// slight rotation, speckle noise), and the local OCR server started once per
// test process.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace sarvel::test {

// A PNG of the lines, one per row, at 200 dpi.
QByteArray renderRegisterPage(const QStringList &lines, double rotationDegrees = 0.6, int noiseDots = 2500);

// The baptism page of the fixtures: two acts.
QStringList baptismPageLines();

// The address of the one local OCR server of this process; empty when it cannot start.
QUrl localOcrServer();

}  // namespace sarvel::test
