// File access of the suite: names matched without regard to case, text files with CR LF lines,
// and whole-file writes that never leave a partial file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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

/// The same for every one of names, with one listing of the folder.
bool DeleteEverySpelling(const std::string& folder, const std::vector<std::string>& names);

/// No bound on the size of a file that is read.
inline constexpr size_t kAnyFileSize = std::numeric_limits<size_t>::max();

/// Reads the whole contents of a regular file (a link: of the file it leads to) from one opening
/// of it; false (bytes untouched) when it cannot be read or holds more than maxBytes. Never waits:
/// a FIFO, a device or a folder is refused at once, and a file beyond maxBytes is refused without
/// being read. Every reader below reads through it.
bool ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes = kAnyFileSize);

/// Reads the lines of a text file; accepts CR LF and LF; false (lines untouched) when it cannot be
/// read as ReadWholeFile reads it.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, size_t maxBytes = kAnyFileSize);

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
