/*
 * Dismisses stacks until none is presented, then waits for requests before pumping, since a
 * request may still queue work until it ends.
 */
#include "account_kit/tests/support/KitSettle.h"

#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/screens/VelnorNavigationController.h"

namespace kittest {

void SettleKit() {
  while (!VelnorNavigationController::presented().empty())
    VelnorNavigationController::presented().back()->dismissViewControllerAnimated(false);
  VelnorHttpClient::shared().waitForRequests();
  VelnorMainQueue::shared().pump();
}

}  // namespace kittest
