#pragma once

#include <memory>
#include <string>

#include "account_kit/screens/VelnorBaseController.h"

class VelnorTimer;

// The user centre's personal page ("Kerrowan个人中心"): who is logged in, the
// phone and e-mail bindings, the password change and the log-out. Without a
// login token it opens the kit's login a second after it appears.
class VelnorPersonalController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "Kerrowan个人中心";
  static constexpr double kLoginDelay = 1.0;

  VelnorPersonalController() : VelnorBaseController("VelnorPersonalController") {}
  ~VelnorPersonalController() override;

  // The table: three sections of 1, 3 and 1 rows.
  static int numberOfRows(int section) { return section == 1 ? 3 : 1; }
  static float rowHeight(int section) { return section == 0 ? 140.0f : 50.0f; }
  // The texts of a row: the account cell's button, greeting and account
  // lines; a binding row's title and value; the log-out's "注 销".
  std::string buttonTitle() const;
  std::string greeting() const;
  std::string accountLine() const;
  std::string rowTitle(int section, int row) const;
  std::string rowValue(int section, int row) const;
  void didSelectRow(int section, int row);
  // Opens the kit's login over this page, with no delegate.
  void goLogin();

 protected:
  void viewDidLoad() override;

 private:
  std::shared_ptr<VelnorTimer> m_loginTimer;
};
