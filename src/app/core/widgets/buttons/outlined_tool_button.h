#pragma once

// The look of a text tool button on a page: outlined in the page's ink. A
// plain tool button takes the palette's filled button colour (navy) under the
// application's dark text colour, which reads black on dark blue.

#include <QString>

namespace sarvel {

QString outlinedToolButtonSheet();

}  // namespace sarvel
