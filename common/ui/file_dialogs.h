// The save and open dialogs of the helper family, with their result convention: the chosen path
// followed by one NUL character, or the empty text when the user cancels.
#pragma once

#include <QString>

class QWidget;

namespace kovalt {

/// filter is given as "description|pattern" and left in the caller's variable as
/// "description", NUL, "pattern", NUL.
QString SaveFileDialog(QWidget* owner, QString& filter, const QString& title, const QString& initialFolder);

/// The same for a file that must exist.
QString OpenFileDialog(QWidget* owner, QString& filter, const QString& title, const QString& initialFolder);

/// The path a caller takes from a dialog result: empty when cancelled (shorter than 2 characters),
/// else the result without its last character.
QString DialogPath(const QString& result);

/// name with a final extension (".RTF", ".CAL", ...) cut when it is there in any case of letters
/// and the name is longer than it, then appended again in capitals.
QString WithUpperExtension(const QString& name, const QString& extension);

/// The file a save replaces: WithUpperExtension of name, resolved in its folder ignoring case, so
/// that saving "träger1" beside "träger1.cal" replaces (and asks about) that file instead of
/// making a second one that differs only in case.
QString SaveTarget(const QString& name, const QString& extension);

/// The folder of a path, up to and including its last separator; empty when it has none.
QString FolderOfPath(const QString& path);

} // namespace kovalt
