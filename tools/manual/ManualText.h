#pragma once

#include <string>

// The manual's source serves both systems. Parts for one system only stand
// between <!--linux--> and <!--/linux--> or <!--windows--> and <!--/windows-->
// (within a sentence too); the other system's parts are dropped. Sample paths
// are written as placeholders, relative to a sample home folder, with '/'
// between their parts:
//
//   @PATH:Downloads/setup.exe@     the path as the system writes it
//   @SHOWN:Downloads/setup.exe@    that path as lbl_FILE shows it, shortened
//                                  after a choice in the dialog
//   @MD5FILE:Downloads/setup.exe@  the checksum file a save writes to
//   @ELLIPSIS@                     what a shortened path shows for the dropped folders
//   @QUARVEL_VERSION@              the version as the program shows it
//
// The shortening and the checksum file's name come from the program's own
// functions, so the manual shows what the program shows.
enum class TManualSystem { Linux, Windows };

// The source of the manual for one system, every placeholder filled.
// Throws std::runtime_error on a part or placeholder left open.
std::string ManualForSystem(const std::string& source, TManualSystem system);

// A path below the sample home folder, written as the system writes it.
std::string SamplePath(const std::string& relative, TManualSystem system);

// A path of that system shortened to maxLen characters as the program built
// for that system shortens it.
std::string ShortenedPath(const std::string& path, int maxLen, TManualSystem system);
