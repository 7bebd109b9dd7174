#pragma once
// The main window's measures: its first size and the parts it is cut into.

namespace lumvex::ui::main_layout {

inline constexpr int window_width = 999;
inline constexpr int window_height = 682;
// The white border around the three panels, and inside each panel around its header and body.
inline constexpr int client_margin = 10;
inline constexpr int panel_margin = 10;
// "My Statement" on the left; the advisor and the visualiser share the rest.
inline constexpr int statement_panel_width = 591;
inline constexpr int sides_handle = 3;
inline constexpr int right_handle = 2;
inline constexpr int charts_handle = 3;
inline constexpr int visualiser_height = 410;
// What the menu bar takes off the window's height.
inline constexpr int menu_height = 22;
inline constexpr int header_height = 64;
inline constexpr int budget_chart_height = 172;
inline constexpr int tree_indentation = 19;
inline constexpr int text_point_size = 9;
inline constexpr int chart_title_point_size = 8;
inline constexpr int axis_point_size = 7;
inline constexpr int axis_label_angle = -45;
inline constexpr int budget_label_angle = -90;
// The smallest the window and its panels get, at which nothing overlaps.
inline constexpr int window_minimum_width = 900;
inline constexpr int window_minimum_height = 600;
inline constexpr int statement_panel_minimum_width = 480;
inline constexpr int right_side_minimum_width = 380;
inline constexpr int advisor_minimum_height = 150;
inline constexpr int visualiser_minimum_height = 330;
// A budget bar's name is cut to this many characters below its bar.
inline constexpr int budget_label_length = 8;

}  // namespace lumvex::ui::main_layout
