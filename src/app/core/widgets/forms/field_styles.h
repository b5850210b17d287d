#pragma once

// The look of the shared form fields: the label above the input and the
// dense outlined (or filled) input, from the theme's field colours.

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace sarvel::field_styles {

int labelGap();
QLabel *floatingLabel(const QString &text, QWidget *parent);
// Dense outlined inputs (line edits, text edits, combo boxes).
void applyOutlined(QWidget *input);
// Filled and outlined (the dropdown of dialogs).
void applyFilled(QWidget *input);

// The column of a field: the label above the input; the caller adds the input.
struct FieldColumn {
  QWidget *field;
  QVBoxLayout *column;
};
FieldColumn fieldColumn(const QString &label, QWidget *owner);
// Marks the field's label as required (" *") when its rule refuses an empty text.
void markRequiredWhen(QWidget *field, const std::function<std::optional<QString>(const std::optional<QString> &)> &rule);
// The validator's message under a field, hidden until the form validates.
QLabel *validationLabel(const QString &fieldKey, QWidget *parent);
void showValidation(QLabel *label, const std::optional<QString> &message);
// Puts the field inside the error display of its key, filling the owner.
void placeInErrorDisplay(QWidget *owner, const QString &fieldKey, QWidget *field);

}  // namespace sarvel::field_styles
