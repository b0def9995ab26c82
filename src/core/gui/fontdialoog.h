#pragma once
// The font dialogs, asked for the way the file dialogs are: windows call fontdialoog, a
// responder answers. Without a responder the real dialog is shown; a test installs a script.
#include <QFont>
#include <functional>

class QWidget;

namespace pm {

// True and the chosen font for OK; false for Cancel. `font` holds the start font.
using tfontresponder = std::function<bool(QFont& font)>;

// Returns the responder that was installed before.
tfontresponder zetfontresponder(tfontresponder r);

// `font` holds the start font and, after OK, the chosen one; it is unchanged after Cancel.
bool fontdialoog(QFont& font, QWidget* ouder = nullptr);

} // namespace pm
