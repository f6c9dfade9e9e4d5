#pragma once

#include <string>

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleTree.h"

// The account kit in the sample world: the kit view's layout and imageset,
// and a second resource folder whose configuration names the local kit
// service, for the road's stop "kit login" only. The default resources name
// no account service, so the default road signs in with the game account.
namespace sample::kit {
inline constexpr char kImagesetFile[] = "ui_kit.imageset";
// Beside kSampleResources: the same files, with the kit's configuration.
inline constexpr char kResources[] = "kit-resources/";
// The local kit service's account.
inline constexpr char kAccount[] = "orlyx";
inline constexpr char kPassword[] = "orlyx1";
// The game at the kit service and the sample deployment's test keys.
inline constexpr char kGameId[] = "964";
inline constexpr char kRemark[] = "0";
inline constexpr char kAppKey[] = "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw";
inline constexpr char kAesIv[] = "Vq3Hs8Jd2Kf6Lp1Z";
inline constexpr char kTripleDesKey[] = "Kx7Pq2Lm9Nz4Rt6Wv8Yb3Dc5";
inline constexpr char kSignKey[] = "Qa1Ws2Ed3Rf4Tg5Yh6Uj7Ik8Ol9Pz0Xc";
inline constexpr char kPlatformKey[] = "Lm3Nb5Vc7Xz9As2Df4Gh6Jk8Qw1Er3Ty";
inline constexpr char kServiceEmail[] = "service@orlyx.test";

// The kit service's base address ("http://127.0.0.1:<kit port>/").
std::string ServiceUrl(const SSamplePorts& ports);
}  // namespace sample::kit

// The kit views' layouts (the login "ui_kit_login.layout", the quick
// registration "ui_kit_regist.layout", the web pages "ui_kit_pay.layout", the
// password recovery "ui_kit_find.layout", the binding pop-up
// "ui_kit_binding.layout", the text box "ui_kit_info.layout") and their
// imageset of the kit's pictures (backgrounds, logos, fields, icons,
// drop-down, ticks, tabs, buttons, boxes).
void WriteSampleKitView(CSampleWriter& resources);
// The second resource folder under root (ending in "/"): the files of the
// resources already written there, linked, and a configuration of its own
// that adds the kit's service addresses, keys and IV. False, after a line on
// stderr, when it cannot be written.
bool WriteSampleKitResources(const std::string& root, const SSamplePorts& ports);
