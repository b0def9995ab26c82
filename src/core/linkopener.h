#pragma once
// What following a link in a document does, for every document the program shows. Web and
// mail addresses open at once. A local file opens with the desktop's program for its type only
// after the user agrees, and never when it is a program, a script or a desktop entry: an
// assignment text from the web must not start anything with one click. Anything else is refused.
// Reading or showing a document opens nothing; only a followed link comes here.
#include <QString>
#include <functional>

#include "platform/desktop/desktop.h"

namespace pm {

enum class LinkOutcome {
    OpenedAddress,
    OpenedDocument,
    Declined, // the user said No
    Refused,  // not a target the program opens; the user was told
    Failed,   // the desktop could not open it; the user was told
};

// base: where the document that holds the link lies, for relative targets: the folder of its
// file, or its own http(s) address (a relative target then becomes a web link). Empty: relative
// targets are refused.
LinkOutcome openLink(const QString& target, const QString& base);

// The desktop calls, so tests can see what would be opened. Returns the ones installed before;
// an empty function means the desktop layer's own.
struct LinkDesktop {
    std::function<OpenResult(const QString& address)> openAddress;
    std::function<OpenResult(const QString& path)> openDocument;
};
LinkDesktop setLinkDesktop(LinkDesktop desktop);

// True for a local file the opener would offer to open: an existing regular file, not
// executable, whose type is no program, script or desktop entry.
bool isOpenableDocument(const QString& path);

} // namespace pm
