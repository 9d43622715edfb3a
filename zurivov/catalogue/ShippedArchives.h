// The section archives of the installation media, written into a folder.
#pragma once

#include <string>
#include <vector>

namespace zurivov::catalogue {

/// Gives `cartella` (ending with its separator) the shipped "ZURIVOV.ACC" and
/// "ZURIVOV.CAP". An archive whose first line is longer than its header was
/// customised by the user and stays, as the installer keeps it; any other
/// (missing, empty, older) is replaced, and only when its content differs.
/// Returns the file names written. Throws suite::ErroreIO when a file cannot
/// be written.
std::vector<std::string> InstallShippedArchives(const std::string& cartella);

}  // namespace zurivov::catalogue
