// Control identifiers of the program's dialog templates, for the templates,
// the dialogs that drive them and their tests. OK and Cancel are IDOK and
// IDCANCEL; controls nobody addresses have none (-1).
#pragma once

namespace ctl {

// The Help button of every dialog that has one.
inline constexpr int kHelpButton = 9;

namespace version {
inline constexpr int kUserLine = 101;
inline constexpr int kNotice = 103;
inline constexpr int kHeading = 104;
inline constexpr int kMailButton = 105;
inline constexpr int kWebButton = 106;
}  // namespace version

namespace internet {
inline constexpr int kMessage = 101;
}  // namespace internet

namespace information {
inline constexpr int kMessage = 101;
inline constexpr int kIcon = 102;
}  // namespace information

namespace user_name {
inline constexpr int kNameEdit = 101;
}  // namespace user_name

namespace settings {
// Level L's percentage edit in the 10-level row (101–110) and in the 5-level
// row (111–115).
constexpr int TenLevelEdit(int level) { return 100 + level; }
constexpr int FiveLevelEdit(int level) { return 110 + level; }
inline constexpr int kAverage = 116;
inline constexpr int kLevelList = 117;
inline constexpr int kApplyButton = 118;
inline constexpr int kWidthEdit = 119;
}  // namespace settings

}  // namespace ctl
