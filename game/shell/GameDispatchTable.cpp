/*
 * Sorts a message id into a route by testing fixed id ranges first and then searching a sorted
 * table built at compile time. An id in neither gets eNone, which the dispatcher accepts without
 * acting on it. Nothing here changes at run time, so the answer depends on the id alone.
 */
#include "game/shell/GameDispatchTable.h"

#include <algorithm>
#include <array>

#include "game/protocol/MsgIds.h"

namespace {

// Every id with a case of its own, ascending.
constexpr std::array<uint16_t, 164> kCaseIds = {
    35002, 35003, 35004, 35153, 35154, 35158, 35159, 35170, 35171, 35172, 35173, 35174, 35177, 35178, 35179,
    35182, 35183, 35184, 35185, 35202, 35203, 35204, 35205, 35206, 35210, 35212, 35215, 35216, 35217, 35218,
    35219, 35221, 35222, 35223, 35225, 35226, 35227, 35228, 35229, 35230, 35231, 35232, 35254, 35302, 35303,
    35311, 35330, 35331, 35332, 35333, 35352, 35353, 35354, 35358, 35367, 35368, 35369, 35370, 35371, 35372,
    35373, 35374, 35375, 35376, 35377, 35712, 35721, 35752, 35802, 35803, 35913, 35991, 36012, 36013, 36014,
    36015, 36024, 36025, 36063, 36095, 36231, 36972, 36981, 36982, 37003, 37004, 37005, 37012, 37013, 37014,
    37015, 37016, 37017, 37018, 37019, 37024, 37025, 37026, 37027, 37028, 37029, 37032, 37041, 37042, 37043,
    37044, 37045, 37092, 37093, 37094, 37095, 37096, 37097, 37101, 37106, 37110, 37111, 37112, 37113, 37130,
    37135, 37136, 37137, 37138, 37139, 37140, 37141, 37142, 37143, 37160, 37161, 37162, 37163, 37164, 37165,
    37166, 37167, 37168, 37169, 37170, 37171, 37181, 37182, 37183, 37184, 37185, 37186, 37187, 37188, 37189,
    37190, 37191, 37192, 37193, 37231, 37232, 37233, 37234, 37235, 37236, 37237, 45030, 45102, 45221,
};
// The binary search below needs ascending ids, so a misplaced one stops the build. An array size
// larger than the list fails here too, because the unfilled places are zeros at the end. Equal
// neighbours pass, and GetGameMessageCaseCount would count both.
static_assert(std::is_sorted(kCaseIds.begin(), kCaseIds.end()));

}  // namespace

EGameMessageRoute GetGameMessageRoute(uint16_t id) {
  // The ranges are tested before the table, so an id added to the table from inside one of them
  // would still take the range's route.
  if (MsgIdInRange(id, 35050, 35099) || MsgIdInRange(id, 45250, 45260)) {
    return EGameMessageRoute::eTeam;
  }
  if (MsgIdInRange(id, 35101, 35105) || MsgIdInRange(id, 35109, 35112) || MsgIdInRange(id, 45052, 45057)) {
    return EGameMessageRoute::eMail;
  }
  if (MsgIdInRange(id, 35501, 35511)) {
    return EGameMessageRoute::eSkill;
  }
  // For example, 35107 lies between the two mail ranges and is not in the table, so it ends as
  // eNone, while 35153 is found and becomes eCase.
  return std::binary_search(kCaseIds.begin(), kCaseIds.end(), id) ? EGameMessageRoute::eCase
                                                                   : EGameMessageRoute::eNone;
}

int GetGameMessageCaseCount() { return static_cast<int>(kCaseIds.size()); }
