#pragma once
// Who the program is to the desktop: its application ID (the name of its desktop file, icon and
// metainfo), the names Qt files its folders under, and where its settings live.

#include <QIcon>
#include <QString>

#include "platform/locations.h"

namespace lumvex::ui {

inline constexpr char application_id[] = "io.github.lumvex.Lumvex";
// The type of categorised statement files, as the shared MIME database knows it.
inline constexpr char categorised_mime_type[] = "application/x-lumvex-categorised-statement";

// The application's name, display name, version and desktop file name. The name is the core's
// user folder name, so that Qt's configuration folder is the one lumvex-report uses too.
void set_application_identity();

// The location rule for this program: its own folder, the working folder and Qt's configuration
// folder of the application.
[[nodiscard]] settings_locations program_settings_locations();

// The program's icon: the desktop's theme first, then the pictures the build places beside the
// program (share/icons/hicolor under the program's parent folder, as an install does).
[[nodiscard]] QIcon application_icon();

// One line for the about box: which settings file is in use and why.
[[nodiscard]] QString settings_file_description();

}  // namespace lumvex::ui
