#pragma once

#include <string>

#include "tools/sample/tree/CSampleWriter.h"
#include "tools/sample/tree/SampleTree.h"

// The account kit in the sample world: the kit views' layouts and imageset,
// and the local kit service the client's configuration names
// (SampleClientConfig), where the road signs in.
namespace sample::kit {
inline constexpr char kImagesetFile[] = "ui_kit.imageset";
// The local kit service's account.
inline constexpr char kAccount[] = "orlyx";
inline constexpr char kPassword[] = "orlyx1";
// The phone bound to it, where the service sends its text messages.
inline constexpr char kPhone[] = "13800138000";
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
// password recovery "ui_kit_find.layout", its reset "ui_kit_reset.layout",
// the binding pop-up
// "ui_kit_binding.layout", the text box "ui_kit_info.layout", the
// window-wide waiting box "ui_kit_waiting.layout") and their
// imageset of the kit's pictures (backgrounds, logos, fields, icons,
// drop-down, ticks, tabs, buttons, boxes).
void WriteSampleKitView(CSampleWriter& resources);
