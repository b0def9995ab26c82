#pragma once
// Where what the user saves and what the program writes goes. The program's folder holds its own
// read-only files; once installed a user cannot write there, so saving falls back to the user's
// own-files folder.
#include <QString>

namespace pm {

// The desktop's documents folder (XDG_DOCUMENTS_DIR, else ~/Documents), made when missing; the
// home folder when it cannot be made.
QString ownFilesFolder();

// True when a file can be made in `folder` (tried, not guessed from its permission bits).
bool folderWritable(const QString& folder);

// `folder` when a file can be made in it, otherwise ownFilesFolder().
QString writableFolder(const QString& folder);

} // namespace pm
