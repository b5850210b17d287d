#pragma once

#include <QString>

namespace sarvel {

// The product's public web address quoted by error texts and dialog footers.
inline QString productWebsite() { return QStringLiteral("https://sarvel.pl"); }

}  // namespace sarvel
