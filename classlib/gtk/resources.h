#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace classlib::gtk {

// The program's resources are a GResource bundle linked in (see
// forms/callforms.gresource.xml); each is reached by its name under this folder.
inline constexpr std::string_view kResourceFolder = "/callforms/";

std::optional<std::string> FindResource(std::string_view name);

// Makes the named icon the default icon of every window created afterwards: every
// picture in the resource folder of that name (one per size, so that the desktop
// picks the size it shows), smallest first; or else the one picture of that name. A
// missing or unreadable icon leaves GTK's default.
void LoadDefaultIcon(std::string_view name);

}  // namespace classlib::gtk
