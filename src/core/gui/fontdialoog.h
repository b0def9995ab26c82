#pragma once
// The font dialogs, asked for the way the file dialogs are: windows call fontdialoog, a
// responder answers. Without a responder the real dialog is shown; a test installs a script.
#include <QColor>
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

// The colour dialogs, in the same way: true and the chosen colour for OK; false for Cancel.
using tkleurresponder = std::function<bool(QColor& kleur)>;
tkleurresponder zetkleurresponder(tkleurresponder r);
// `kleur` holds the start colour and, after OK, the chosen one; it is unchanged after Cancel.
bool kleurdialoog(QColor& kleur, QWidget* ouder = nullptr);

} // namespace pm
