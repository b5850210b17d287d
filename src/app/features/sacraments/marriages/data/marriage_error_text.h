#pragma once

// The text of a caught error in the marriage register's messages: the
// carried message of data-source and back-end errors, else its text form.

#include <QString>
#include <exception>

namespace sarvel::marriage_errors {

QString textOf(const std::exception_ptr &error);
// True for an error answer of the back end (as opposed to no answer at all).
bool isBackendAnswer(const std::exception_ptr &error);

}  // namespace sarvel::marriage_errors
