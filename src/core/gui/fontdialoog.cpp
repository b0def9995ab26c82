#include "core/gui/fontdialoog.h"

#include <QFontDialog>

namespace pm {

namespace {
tfontresponder& responder()
{
    static tfontresponder r;
    return r;
}
} // namespace

tfontresponder zetfontresponder(tfontresponder r)
{
    std::swap(responder(), r);
    return r;
}

bool fontdialoog(QFont& font, QWidget* ouder)
{
    if (responder()) {
        QFont gekozen = font;
        if (!responder()(gekozen))
            return false;
        font = gekozen;
        return true;
    }
    bool ok = false;
    const QFont gekozen = QFontDialog::getFont(&ok, font, ouder, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = gekozen;
    return ok;
}

} // namespace pm
