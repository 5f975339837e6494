// File access of the suite: names matched without regard to case, text files with CR LF lines,
// and whole-file writes that never leave a partial file behind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt {

/// folder + the name of the entry in folder whose name equals name ignoring case;
/// folder + name as given when there is none (or when it matches exactly).
std::string ResolveInFolder(const std::string& folder, const std::string& name);

/// The same for a full path: its last component is resolved in its folder.
std::string ResolvePath(const std::string& path);

/// A file of the program folder, resolved ignoring case.
std::string AppFile(const std::string& name);

bool FileExists(const std::string& path);

/// Deletes a file; true when it is gone afterwards.
bool DeleteFile(const std::string& path);

/// Deletes every file of folder whose name equals name ignoring case ("r.tmp" and "R.TMP"), so
/// that no stale spelling of a file can be read in its place (folders are left alone). True when
/// every one of them is gone.
bool DeleteEverySpelling(const std::string& folder, const std::string& name);

/// True when path names a regular file (a link: when it leads to one) that can be opened for
/// reading. Never waits: a FIFO, a device or a folder is refused at once. Every reader below asks
/// this first.
bool IsRegularFileToRead(const std::string& path);
/// The same for every one of names, with one listing of the folder.
bool DeleteEverySpelling(const std::string& folder, const std::vector<std::string>& names);

/// Reads the lines of a text file; accepts CR LF and LF; false when it cannot be read.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);

/// Reads a whole file; false when it cannot be read.
bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes);

/// Writes the lines, each ended by CR LF, into a temporary file beside path and renames it over
/// path; false (and nothing changed) when that fails.
bool WriteTextLinesAtomic(const std::string& path, const std::vector<std::string>& lines);

/// Writes the bytes the same way.
bool WriteBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

/// Scratch files that the program writes and deletes within one action (solver input): written
/// like the writers above, file for file the same bytes, but without waiting for the disk. Files
/// the user chose, and anything that must outlive the action, use the writers above.
bool WriteScratchText(const std::string& path, std::string_view text);
bool WriteScratchBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace kovalt
