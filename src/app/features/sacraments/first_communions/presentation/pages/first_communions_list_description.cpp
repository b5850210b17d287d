// The page's run-time description, made from its traits in a file of its own:
// it is the costliest part of the page to compile, and an edit of the page
// does not change it.

#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/presentation/register_list/register_list_page_impl.h"

namespace sarvel {

template RegisterListDescription describeRegisterList<FirstCommunionPageTraits>();

}  // namespace sarvel
