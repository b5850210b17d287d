#pragma once

// The dialogs a register page opens, written once from what its Traits type
// names: `FilterDialog` (its `show(context, filter)`), `FormDialog` with the
// members of its `Input` that hold the entry (`formEntry`) and that start the
// dictation (`formDictation`) beside the `parishId` every form has, and
// `PreviewDialog` (its `show(context, container, record, onEdit)`, with an
// `onPrint` after it where the preview prints).
//
// A Traits function `showFilter`, `showAdd`, `showDictatedAdd`, `showEdit` or
// `showPreview` replaces that default. Optional settings: `recordOf(entry)`
// (the record the dialogs take, where the list holds a wrapper of it),
// `editParish(container, entry)` (the parish handed to the edit form; none by
// default), `editReload` (which answers of the edit form reload the list;
// any answer by default) and `dictationPassesParish` (constexpr bool, true by
// default: the dictated add opens for the page's parish).

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

// Which answers of the edit form reload the list: any answer, every closing, or a saved entry only.
enum class RegisterEditReload { answered, always, saved };

// The edit form's answer as the list reads it (register_page_description.cpp):
// compiled once, so that no register awaits its form in a coroutine of its own.
QCoro::Task<std::optional<bool>> registerEditAnswer(QCoro::Task<std::optional<bool>> showing,
                                                    RegisterEditReload reload);

template <typename P>
struct RegisterPageDialogs {
  using Entity = typename P::Entity;
  using Container = platform::state::ProviderContainer;

  static constexpr RegisterEditReload editReload() {
    if constexpr (requires { P::editReload; }) return P::editReload;
    else return RegisterEditReload::answered;
  }
  static constexpr bool dictationPassesParish() {
    if constexpr (requires { P::dictationPassesParish; }) return P::dictationPassesParish;
    else return true;
  }
  // Whether the page's dictation opens a dictating form.
  static constexpr bool dictates() {
    return requires(QWidget *w, Container &c, QString p) { P::showDictatedAdd(w, c, p); } ||
           requires { P::formDictation; };
  }

  static decltype(auto) recordOf(const Entity &e) {
    if constexpr (requires { P::recordOf(e); }) return P::recordOf(e);
    else return (e);
  }

  template <typename Filter>
  static auto showFilter(QWidget *context, Filter current) {
    if constexpr (requires { P::showFilter(context, std::move(current)); })
      return P::showFilter(context, std::move(current));
    else
      return P::FilterDialog::show(context, std::move(current));
  }

  static QCoro::Task<std::optional<bool>> showAdd(QWidget *context, Container &c, QString parish) {
    if constexpr (requires { P::showAdd(context, c, parish); }) {
      return P::showAdd(context, c, std::move(parish));
    } else {
      typename P::FormDialog::Input input;
      input.parishId = std::move(parish);
      return P::FormDialog::show(context, c, std::move(input));
    }
  }

  static QCoro::Task<std::optional<bool>> showDictatedAdd(QWidget *context, Container &c, QString parish) {
    if constexpr (requires { P::showDictatedAdd(context, c, parish); }) {
      return P::showDictatedAdd(context, c, std::move(parish));
    } else {
      typename P::FormDialog::Input input;
      if (dictationPassesParish()) input.parishId = std::move(parish);
      input.*P::formDictation = true;
      return P::FormDialog::show(context, c, std::move(input));
    }
  }

  static QCoro::Task<std::optional<bool>> showEdit(QWidget *context, Container &c, Entity e) {
    if constexpr (requires { P::showEdit(context, c, e); }) return P::showEdit(context, c, std::move(e));
    else return editInForm(context, c, std::move(e));
  }

  static QCoro::Task<> showPreview(QWidget *context, Container &c, const Entity &e, std::function<void()> onEdit,
                                   std::function<void()> onPrint) {
    if constexpr (requires { P::showPreview(context, c, e, onEdit, onPrint); })
      return P::showPreview(context, c, e, std::move(onEdit), std::move(onPrint));
    else if constexpr (requires { P::showPreview(context, c, e, onEdit); })
      return P::showPreview(context, c, e, std::move(onEdit));
    else if constexpr (requires { P::PreviewDialog::show(context, c, recordOf(e), onEdit, onPrint); })
      return P::PreviewDialog::show(context, c, recordOf(e), std::move(onEdit), std::move(onPrint));
    else
      return P::PreviewDialog::show(context, c, recordOf(e), std::move(onEdit));
  }

 private:
  // The form holds its own copy of the input.
  static QCoro::Task<std::optional<bool>> editInForm(QWidget *context, Container &c, Entity e) {
    typename P::FormDialog::Input input;
    if constexpr (requires { P::editParish(c, e); }) input.parishId = P::editParish(c, e);
    input.*P::formEntry = recordOf(e);
    return registerEditAnswer(P::FormDialog::show(context, c, std::move(input)), editReload());
  }
};

}  // namespace sarvel
